/*
 * Shows one employee's record for entry, change and deletion, and moves it between the controls
 * and EmployeeStore. A picked number passes through afterChoice, loadEmployee and ShowSawon onto
 * the screen; entry() gathers the screen again for btnSaveClick, which checks it and hands it to
 * the store. The enabled state of btnSave_ doubles as the flag that the row was read whole, and a
 * failed read switches it off. typed_, nameTyped_ and picChanged_ record unsaved work; settleTyped
 * consults them before the fields are replaced or the dialog is dismissed, so they are reset after
 * the controls have been filled or emptied.
 */
#include "personnel/forms/TEmployeeFM.h"

#include "personnel/JobDefaults.h"

#include "data/DbError.h"
#include "data/TdmZeze.h"
#include "personnel/EmployeePhoto.h"
#include "personnel/forms/Search.h"
#include "ui/ImageFile.h"
#include "ui/CheckList.h"
#include "ui/ColumnLimit.h"
#include "ui/CurrencyEdit.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/ListFillers.h"
#include "ui/MaskedEdit.h"
#include "ui/ModalRunner.h"
#include "ui/OtherWindows.h"
#include "ui/PendingEdits.h"
#include "ui/Prompter.h"
#include "ui/TypedPickList.h"
#include "ui/WindowContext.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QValidator>
#include <QVBoxLayout>

namespace {

const QString kChooseJob = QStringLiteral("먼저 직종을 선택해 주세요.");
// The pay type of jobs paid by step. It is compared as text with what the store returns, so the
// leading zero counts.
const QString kPayStepForm = QStringLiteral("03");
const QString kEmployeeUnread = QStringLiteral("사원 기록을 읽을 수 없습니다.");
const QString kJobUnread = QStringLiteral("직종의 급여형태를 읽을 수 없습니다. 저장할 수 없습니다.");
// Told when any read inside cbJikChange fails, the pay type and the step list included, since one
// loadOrReport covers them together.
const QString kItemFlagsUnread =
    QStringLiteral("사원의 급여항목 선택을 읽을 수 없습니다. 저장할 수 없습니다.");
const QString kJobFlagsUnread =
    QStringLiteral("직종의 급여항목 선택을 읽을 수 없습니다. 저장할 수 없습니다.");
const QString kStepPayUnread = QStringLiteral("호봉의 금액을 읽을 수 없습니다.");
const QString kDeleteFailed = QStringLiteral("사원 기록을 삭제하지 못했습니다.");
// The tax table counts dependants and children up to twenty.
constexpr int kMaxFamily = 20;
const QString kBadEmpNo =
    QStringLiteral("사원번호에는 / \\ .. 와 제어문자를 쓸 수 없습니다.");
const QString kBadFamily = QStringLiteral("가족수는 0 ~ 20 명까지 입력할 수 있습니다.");
const QString kUnknownPosition =
    QStringLiteral("직급 목록에 없는 직급입니다. 목록에서 고르거나 직급 이름을 바르게 입력하세요.");

// Stops unsafe characters while the number is being typed. btnSaveClick tests isSafeEmpNo again
// before the number reaches the store.
class SafeEmpNoValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // A blank number has to be Intermediate: Invalid would make the line edit refuse the
        // keystroke that empties it, while Acceptable would let a blank pass as a finished entry.
        if (input.trimmed().isEmpty())
            return Intermediate;
        return EmployeePhoto::isSafeEmpNo(input) ? Acceptable : Invalid;
    }
};

// Hands back the pointer it was given, with its own type, so that a control can be created, named
// and assigned in one expression.
template <typename W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// A maxLength of zero or less leaves Qt's own limit in place.
QLineEdit *lineEdit(const QString &name, int maxLength, QWidget *parent)
{
    auto *e = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// The width suits a won amount; buildFields narrows the percentage and the head counts afterwards.
CurrencyEdit *amountEdit(const QString &name, const QString &format, QWidget *parent)
{
    auto *e = named(new CurrencyEdit(format, parent), name);
    e->setFixedWidth(110);
    return e;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    return named(new QPushButton(text, parent), name);
}

// A caption, its field and what follows the field on one line.
QWidget *row(QWidget *parent, const QList<QWidget *> &widgets, bool stretch = true)
{
    auto *w = new QWidget(parent);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *x : widgets)
        l->addWidget(x);
    if (stretch)
        l->addStretch();
    return w;
}

// The list position of a trimmed stored code in a cache; -1 for a blank or unknown one.
template <typename Cache>
int positionOf(const Cache &cache, const QString &code)
{
    const QString c = code.trimmed();
    return c.isEmpty() ? -1 : cache.indexOf(c);
}

}  // namespace

// buildFields has to come first, because connectHandlers uses the controls it creates. The job,
// department and position lists are still empty after construction; FormShow fills them when the
// dialog is first shown.
TEmployeeFM::TEmployeeFM(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), store_(ctx.dm, ctx.programFolder),
      typed_(new TypedFields(this))
{
    setObjectName(QStringLiteral("EmployeeFM"));
    setWindowTitle(QStringLiteral("인사 기록"));
    buildFields();
    connectHandlers();
    DateGuard::watch(ctx_.prompter, this);
}

// Creates the controls first, then arranges them, and sets the tab order last. The arranging works
// on finished members, so a new control needs its creation, a place in a layout and a place in the
// order list below.
void TEmployeeFM::buildFields()
{
    const auto caption = [this](const QString &text) { return new QLabel(text, this); };

    edEmpName_ = lineEdit(QStringLiteral("edEmpName"), 20, this);
    btnEmpName_ = button(QStringLiteral("btnEmpName"), QStringLiteral("..."), this);
    btnEmpName_->setFixedWidth(30);
    edEmpNo_ = lineEdit(QStringLiteral("edEmpNo"), 4, this);
    edEmpNo_->setFixedWidth(60);
    // The number names the photo file: nothing that would lead out of the pictures folder.
    edEmpNo_->setValidator(new SafeEmpNoValidator(edEmpNo_));
    btnSear_ = button(QStringLiteral("btnSear"), QStringLiteral("불러오기(F1)"), this);
    medJumin_ = named(new MaskedEdit(QStringLiteral("999999-9999999;1; "), this),
                      QStringLiteral("medJumin"));
    medJumin_->setFixedWidth(130);
    dedIndate_ = named(new DateEdit(this), QStringLiteral("dedIndate"));
    dedOutdate_ = named(new DateEdit(this), QStringLiteral("dedOutdate"));
    for (DateEdit *d : {dedIndate_, dedOutdate_})
        d->setFixedWidth(100);
    cbJik_ = named(new QComboBox(this), QStringLiteral("cbJik"));
    cbDept_ = named(new QComboBox(this), QStringLiteral("cbDept"));
    cbPosi_ = named(new QComboBox(this), QStringLiteral("cbPosi"));
    cbHobong_ = named(new QComboBox(this), QStringLiteral("cbHobong"));
    for (QComboBox *c : {cbJik_, cbDept_, cbPosi_, cbHobong_})
        c->setMinimumWidth(130);
    edPost_ = named(new MaskedEdit(QStringLiteral("999-999;1; "), this), QStringLiteral("edPost"));
    edPost_->setFixedWidth(80);
    edAddr1_ = lineEdit(QStringLiteral("edAddr1"), 80, this);
    edAddr2_ = lineEdit(QStringLiteral("edAddr2"), 50, this);
    edTel_ = lineEdit(QStringLiteral("edTel"), 14, this);
    edHandNo_ = lineEdit(QStringLiteral("edHandNo"), 14, this);
    edLastEdu_ = lineEdit(QStringLiteral("edLastEdu"), 20, this);
    edBankName_ = lineEdit(QStringLiteral("edBankName"), 20, this);
    edBankNo_ = lineEdit(QStringLiteral("edBankNo"), 20, this);
    // Pairs the text fields with the SaWon columns they are stored in. It has to agree with
    // ShowSawon and entry(), which move the same fields to and from the record; a wrong pair would
    // take a field's limit from another column.
    const QList<QPair<QLineEdit *, const char *>> stored = {
        {edEmpName_, "EmpName"}, {edEmpNo_, "EmpNo"},       {edAddr1_, "Addr1"},
        {edAddr2_, "Addr2"},     {edTel_, "TelNo"},         {edHandNo_, "HandNo"},
        {edLastEdu_, "LastEdu"}, {edBankName_, "BankName"}, {edBankNo_, "BankNo"}};
    for (const auto &[field, column] : stored)
        limitToColumn(field, QStringLiteral("SaWon"), QLatin1String(column));

    cedmYearGub_ = amountEdit(QStringLiteral("cedmYearGub"), QStringLiteral("###,##0"), this);
    cedGibon_ = amountEdit(QStringLiteral("cedGibon"), QStringLiteral("###,##0"), this);
    cedBonus_ = amountEdit(QStringLiteral("cedBonus"), QStringLiteral("##0"), this);
    cedBonus_->setFixedWidth(50);
    cedGoFamNo_ = amountEdit(QStringLiteral("cedGoFamNo"), QStringLiteral("##"), this);
    cedChildFamNo_ = amountEdit(QStringLiteral("cedChildFamNo"), QStringLiteral("##0"), this);
    cedFamNo_ = amountEdit(QStringLiteral("cedFamNo"), QStringLiteral("##0"), this);
    // Two characters still admit 21 to 99, so the two counts that are typed get a maximum below as
    // well. The third is read-only and needs none.
    for (CurrencyEdit *c : {cedGoFamNo_, cedChildFamNo_, cedFamNo_}) {
        c->setFixedWidth(40);
        c->setMaxLength(2);
    }
    for (CurrencyEdit *c : {cedGoFamNo_, cedChildFamNo_})
        c->setMaximum(kMaxFamily);
    cedFamNo_->setReadOnly(true);
    // Without this a click on the box would take the focus from cedGoFamNo_, and the FocusOut
    // handling in eventFilter would hide the box under the mouse.
    cedFamNo_->setFocusPolicy(Qt::NoFocus);
    cedKuk_ = amountEdit(QStringLiteral("cedKuk"), QStringLiteral("###,##0"), this);
    cedGo_ = amountEdit(QStringLiteral("cedGo"), QStringLiteral("###,##0"), this);
    cedGun_ = amountEdit(QStringLiteral("cedGun"), QStringLiteral("###,##0"), this);
    btnChKuk_ = button(QStringLiteral("btnChKuk"), QStringLiteral("국민연금료 갱신"), this);
    btnChGo_ = button(QStringLiteral("btnChGo"), QStringLiteral("고용보험료 갱신"), this);
    btnChGun_ = button(QStringLiteral("btnChGun"), QStringLiteral("건강보험료 갱신"), this);

    Image1_ = named(new QLabel(this), QStringLiteral("Image1"));
    Image1_->setFixedSize(120, 150);
    Image1_->setFrameShape(QFrame::Box);
    Image1_->setScaledContents(true);  // the photo is stretched to the box
    // QLabel emits customContextMenuRequested under this policy alone; the photo menu in
    // connectHandlers depends on it.
    Image1_->setContextMenuPolicy(Qt::CustomContextMenu);

    clbSu_ = named(new CheckList(this), QStringLiteral("clbSu"));
    clbGong_ = named(new CheckList(this), QStringLiteral("clbGong"));
    cbBonus_ = named(new QCheckBox(QStringLiteral("상여금도 함께"), this), QStringLiteral("cbBonus"));
    cbBonus_->setChecked(true);
    btnReadJikSuGong_ = button(QStringLiteral("btnReadJikSuGong"),
                               QStringLiteral("직종별 기본설정된 수당/공제 가져오기"), this);
    btnInit_ = button(QStringLiteral("btnInit"), QStringLiteral("내용 지우기"), this);
    btnSave_ = button(QStringLiteral("btnSave"), QStringLiteral("저장(F3)"), this);
    btnDel_ = button(QStringLiteral("btnDel"), QStringLiteral("삭제(F5)"), this);
    btnClose_ = button(QStringLiteral("btnClose"), QStringLiteral("닫기(F9)"), this);

    // Identity and personal particulars beside the photo.
    auto *person = new QGridLayout;
    int r = 0;
    // Puts a caption at column col and its field at col + 1 of the current row. r is captured by
    // reference, so each ++r moves the next pair down; a second pair on the same row passes 2 and
    // lands in columns 2 and 3.
    const auto add = [&](const QString &text, QWidget *field, int col = 0) {
        person->addWidget(caption(text), r, col);
        person->addWidget(field, r, col + 1);
    };
    add(QStringLiteral("사 원 이 름"), row(this, {edEmpName_, btnEmpName_}));
    add(QStringLiteral("사 원 번 호"), row(this, {edEmpNo_, btnSear_}), 2);
    ++r;
    add(QStringLiteral("주 민 등 록 번 호"), row(this, {medJumin_}));
    add(QStringLiteral("직 종"), row(this, {cbJik_}), 2);
    ++r;
    add(QStringLiteral("입 사 년 월 일"), row(this, {dedIndate_}));
    add(QStringLiteral("부 서"), row(this, {cbDept_}), 2);
    ++r;
    add(QStringLiteral("퇴 사 년 월 일"), row(this, {dedOutdate_}));
    add(QStringLiteral("직 급"), row(this, {cbPosi_}), 2);
    ++r;
    add(QStringLiteral("우 편 번 호"), row(this, {edPost_}));
    ++r;
    person->addWidget(caption(QStringLiteral("주소")), r, 0);
    // Spans columns 1 to 3, the width of a field plus the whole second pair.
    person->addWidget(edAddr1_, r, 1, 1, 3);
    ++r;
    person->addWidget(caption(QStringLiteral("나머지주소")), r, 0);
    person->addWidget(edAddr2_, r, 1, 1, 3);
    ++r;
    add(QStringLiteral("자 택 전 화"), edTel_);
    add(QStringLiteral("핸드폰 번호"), edHandNo_, 2);
    ++r;
    add(QStringLiteral("최 종 학 력"), edLastEdu_);
    add(QStringLiteral("급여지급 은행"), edBankName_, 2);
    ++r;
    add(QStringLiteral("계 좌 번 호"), edBankNo_);
    person->setColumnStretch(1, 1);
    person->setColumnStretch(3, 1);
    // r is 9 here, the account number's row, so the empty row 10 takes the spare height and the
    // ten filled rows stay together at the top.
    person->setRowStretch(r + 1, 1);

    auto *top = new QHBoxLayout;
    auto *photoColumn = new QVBoxLayout;
    photoColumn->addWidget(Image1_);
    auto *photoHint = new QLabel(QStringLiteral("(사진: 오른쪽 클릭)"), this);
    photoHint->setStyleSheet(QStringLiteral("color: #606060;"));
    photoColumn->addWidget(photoHint);
    photoColumn->addStretch();
    top->addLayout(photoColumn);
    top->addLayout(person, 1);

    // Pay basis, dependants and premiums.
    auto *pay = new QGroupBox(QStringLiteral("급여 기준"), this);
    auto *payGrid = new QGridLayout(pay);
    payGrid->addWidget(caption(QStringLiteral("월 연봉")), 0, 0);
    payGrid->addWidget(cedmYearGub_, 0, 1);
    payGrid->addWidget(caption(QStringLiteral("기본급")), 0, 2);
    payGrid->addWidget(cedGibon_, 0, 3);
    payGrid->addWidget(caption(QStringLiteral("상여금")), 1, 0);
    payGrid->addWidget(row(pay, {cedBonus_, caption(QStringLiteral("%"))}), 1, 1);
    payGrid->addWidget(caption(QStringLiteral("호   봉")), 1, 2);
    payGrid->addWidget(cbHobong_, 1, 3);
    payGrid->addWidget(caption(QStringLiteral("공제대상 가족수")), 2, 0);
    payGrid->addWidget(row(pay, {cedGoFamNo_, caption(QStringLiteral("명")), cedFamNo_}), 2, 1);
    payGrid->addWidget(caption(QStringLiteral("20세이하 자녀수")), 2, 2);
    payGrid->addWidget(row(pay, {cedChildFamNo_, caption(QStringLiteral("명"))}), 2, 3);
    payGrid->setColumnStretch(4, 1);

    auto *insurance = new QGroupBox(QStringLiteral("4대 보험료 (월)"), this);
    auto *insuGrid = new QGridLayout(insurance);
    const QList<std::tuple<QString, CurrencyEdit *, QPushButton *>> premiums = {
        {QStringLiteral("국민연금액"), cedKuk_, btnChKuk_},
        {QStringLiteral("고용보험료"), cedGo_, btnChGo_},
        {QStringLiteral("건강보험료"), cedGun_, btnChGun_}};
    for (int i = 0; i < premiums.size(); ++i) {
        const auto &[text, box, btn] = premiums.at(i);
        insuGrid->addWidget(caption(text), i, 0);
        insuGrid->addWidget(box, i, 1);
        insuGrid->addWidget(btn, i, 2);
    }

    auto *lower = new QHBoxLayout;
    lower->addWidget(pay, 1);
    lower->addWidget(insurance);

    auto *left = new QVBoxLayout;
    left->addLayout(top);
    left->addLayout(lower);

    // The items that apply to the employee.
    auto *items = new QVBoxLayout;
    const QList<QPair<QString, CheckList *>> lists = {{QStringLiteral("수당 항목"), clbSu_},
                                                      {QStringLiteral("공제 항목"), clbGong_}};
    for (const auto &[title, list] : lists) {
        auto *group = new QGroupBox(title, this);
        auto *inner = new QVBoxLayout(group);
        inner->addWidget(list);
        list->setMinimumWidth(190);
        // Spare height is shared 3 to 2 between the allowance and the deduction list.
        items->addWidget(group, list == clbSu_ ? 3 : 2);
    }
    items->addWidget(cbBonus_);
    items->addWidget(btnReadJikSuGong_);

    auto *body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(items);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnInit_);
    buttons->addStretch();
    buttons->addWidget(btnSave_);
    buttons->addWidget(btnDel_);
    buttons->addWidget(btnClose_);

    auto *main = new QVBoxLayout(this);
    main->addLayout(body, 1);
    main->addLayout(buttons);
    StatusBar1_ = named(new QStatusBar(this), QStringLiteral("StatusBar1"));
    StatusBar1_->setSizeGripEnabled(false);
    main->addWidget(StatusBar1_);
    resize(1000, 600);

    // The loop links neighbours from front to back, which is the order setTabOrder needs to form
    // one chain. cedFamNo_ is left out because it does not accept the focus.
    const QList<QWidget *> order = {
        edEmpName_,   btnEmpName_, edEmpNo_,     btnSear_,     medJumin_,      dedIndate_,
        dedOutdate_,  cbJik_,      cbDept_,      cbPosi_,      edPost_,        edAddr1_,
        edAddr2_,     edTel_,      edHandNo_,    edLastEdu_,   edBankName_,    edBankNo_,
        cedmYearGub_, cedGibon_,   cedBonus_,    cbHobong_,    cedGoFamNo_,    cedChildFamNo_,
        cedKuk_,      btnChKuk_,   cedGo_,       btnChGo_,     cedGun_,        btnChGun_,
        clbSu_,       clbGong_,    cbBonus_,     btnReadJikSuGong_, btnInit_,  btnSave_,
        btnDel_,      btnClose_};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

// Buttons and function keys lead to the same handlers. A key does not go through the button, so it
// still arrives when the button is disabled; btnSaveClick and btnDelClick therefore look at the
// enabled state themselves.
void TEmployeeFM::connectHandlers()
{
    // Activation by the operator only: loading a row sets the lists without running these.
    connect(cbJik_, &QComboBox::activated, this, [this] { cbJikChange(); });
    connect(cbHobong_, &QComboBox::activated, this, [this] { cbHobongChange(); });
    connect(btnReadJikSuGong_, &QPushButton::clicked, this, [this] { btnReadJikSuGongClick(); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(btnInit_, &QPushButton::clicked, this, [this] { btnInitClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnSear_, &QPushButton::clicked, this, [this] { btnSearClick(); });
    connect(btnEmpName_, &QPushButton::clicked, this, [this] { btnEmpNameClick(); });
    // One handler serves the three premium buttons; the InsuKind tells it which was pressed.
    connect(btnChKuk_, &QPushButton::clicked, this, [this] { btnChKukClick(InsuKind::Kuk); });
    connect(btnChGo_, &QPushButton::clicked, this, [this] { btnChKukClick(InsuKind::Go); });
    connect(btnChGun_, &QPushButton::clicked, this, [this] { btnChKukClick(InsuKind::Gun); });
    // The menu lives on the stack, which is enough because exec() returns after it has closed. The
    // position arrives in the label's coordinates and has to be mapped to the screen.
    connect(Image1_, &QLabel::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("파일로부터 읽기"), this, [this] { PicFromFileClick(); });
        menu.addAction(QStringLiteral("클립보드로부터 읽기"), this,
                       [this] { PicFromClipboardClick(); });
        menu.addAction(QStringLiteral("       삭     제"), this, [this] { PicDeleteClick(); });
        menu.exec(Image1_->mapToGlobal(at));
    });

    // These filters feed eventFilter: the buttons for the hover colour, cedGoFamNo_ for showing
    // and hiding the family count.
    for (QPushButton *b : {btnChKuk_, btnChGo_, btnChGun_})
        b->installEventFilter(this);
    cedGoFamNo_->installEventFilter(this);

    keys().onKey(Qt::Key_F1, [this] { btnSearClick(); });
    keys().onKey(Qt::Key_F2, [this] { btnEmpNameClick(); });
    keys().onKey(Qt::Key_F3, [this] { btnSaveClick(); });
    keys().onKey(Qt::Key_F5, [this] { btnDelClick(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    // These keep their own keys: Enter presses the button, in the post code it goes on to the
    // address.
    for (QWidget *w : QList<QWidget *>{edPost_, btnDel_, btnClose_})
        keys().passThrough(w);
    // Works together with passThrough above: the navigator leaves Enter in the post code alone,
    // and eventFilter turns it into a move to edAddr1_.
    edPost_->installEventFilter(this);
    // Enter walks on over the other buttons instead of pressing them; on 저장 it saves, and
    // the walk passes over 삭제 (KeyNavigator).
    for (QPushButton *b : {btnEmpName_, btnSear_, btnChKuk_, btnChGo_, btnChGun_,
                           btnReadJikSuGong_, btnInit_})
        keys().onEnter(b, [this] { keys().focusNext(); });
}


// FormShow runs before the watching starts, so the defaults it puts into the fields are not taken
// for typing. The name has a flag of its own, set from textEdited, which fires when the operator
// edits the text but not on setText; loading a row therefore leaves it alone.
void TEmployeeFM::firstShow()
{
    FormShow();
    typed_->watch({edEmpName_});
    connect(edEmpName_, &QLineEdit::textEdited, this, [this] { nameTyped_ = true; });
}

// Tells whether leaving now would lose work. A typed name sets nameTyped_, but that flag counts
// only beside an employee number: a name without a number may be no more than the search text for
// btnEmpNameClick, while the same name beside a number is a change to that entry.
bool TEmployeeFM::unsaved() const
{
    // With a row that did not load whole nothing can be saved (that was said): leaving is free.
    if (!btnSave_->isEnabled())
        return false;
    return typed_->typed() || picChanged_
           || (nameTyped_ && !edEmpNo_->text().trimmed().isEmpty());
}

// Returns true when the caller may go on and replace or close the entry. reject and afterChoice
// both stop on false and leave the screen as it is.
bool TEmployeeFM::settleTyped()
{
    PendingEdits::Handling entry;
    entry.unsaved = [this] { return unsaved(); };
    entry.save = [this] {
        btnSaveClick();
        // btnSaveClick returns nothing, so its success is read from the marks: a completed save
        // ends in ClearAll, which resets them, while a failed check, a refusal or a database error
        // leaves them standing.
        return !unsaved();
    };
    // Discarding resets the marks and leaves the fields as they are; the caller overwrites them
    // with another employee or closes the dialog.
    entry.discard = [this] {
        typed_->clear();
        nameTyped_ = false;
        picChanged_ = false;
    };
    return PendingEdits::settle(ctx_.prompter, this, {}, entry);
}

// Skipping the base call is what keeps the dialog open when the operator decides to stay.
void TEmployeeFM::reject()
{
    if (settleTyped())
        ZezeDialog::reject();
}

// Fills the lists and sets up an empty entry. It has to run before an employee is loaded, because
// ShowSawon selects lines in the lists filled here.
void TEmployeeFM::FormShow()
{
    cbAdd(ctx_.dm, cbJik_);
    cbAddDept(ctx_.dm, cbDept_);
    cbAddPosi(ctx_.dm, cbPosi_);
    makeTypedPickList(cbPosi_);
    // A combo box selects its first line by itself when an empty list is filled. Without this
    // reset a new employee would silently get the first job, department and position.
    for (QComboBox *c : {cbJik_, cbDept_, cbPosi_})
        c->setCurrentIndex(-1);
    picChanged_ = false;
    showPhoto(QImage());
    // eventFilter shows it again while cedGoFamNo_ has the focus.
    cedFamNo_->hide();
    cedGoFamNo_->setValue(Money::won(1));
    edEmpName_->setFocus();
}

// Returns false both for a failed read and for a number without a record. A failed read has been
// reported and switches saving off; an unknown number changes nothing on the screen and says
// nothing.
bool TEmployeeFM::loadEmployee(const QString &empNo)
{
    std::optional<EmployeeRecord> record;
    if (!loadOrReport(ctx_.prompter, this, kEmployeeUnread,
                      [&] { record = store_.find(empNo); })) {
        setSavable(false);
        return false;
    }
    if (!record)
        return false;
    StatusBar1_->clearMessage();
    // Has to come before ShowSawon, which can switch saving off again and also looks at btnSave_
    // to decide whether a read has already failed. Called afterwards, it would make a half-loaded
    // row savable.
    setSavable(true);
    ShowSawon(*record);  // a part that does not load disables saving again
    // Reset after the fields are filled, so that nothing set by the loading is left marked as
    // typing. ShowSawon has already reset picChanged_.
    typed_->clear();
    nameTyped_ = false;
    return true;
}

// The button state set here is also read as a flag by unsaved, ShowSawon and btnSaveClick. Once
// off, it comes back on through a successful find in loadEmployee or through ClearAll; choosing
// another job does not restore it.
void TEmployeeFM::setSavable(bool loaded)
{
    // What was not loaded must not be written back over the stored row.
    enableActions({btnSave_, btnDel_}, loaded);
}

// Copies the record to the screen in a fixed order: plain fields and lists first, then
// cbJikChange, which needs the employee number and the job already in place, and last the step,
// whose list cbJikChange refills.
void TEmployeeFM::ShowSawon(const EmployeeRecord &r)
{
    const CodeCaches &caches = ctx_.dm.caches();
    edEmpName_->setText(r.EmpName);
    edEmpNo_->setText(r.EmpNo);
    medJumin_->setText(r.JuminNo);
    dedIndate_->setText(r.InDate);
    dedOutdate_->setText(r.OutDate);
    edPost_->setText(r.PostNo);
    edAddr1_->setText(r.Addr1);
    edAddr2_->setText(r.Addr2);
    edTel_->setText(r.TelNo);
    edHandNo_->setText(r.HandNo);
    edLastEdu_->setText(r.LastEdu);
    edBankName_->setText(r.BankName);
    edBankNo_->setText(r.BankNo);
    cedmYearGub_->setValue(r.mYearGub);
    cedGibon_->setValue(r.Gibon);
    cedBonus_->setValue(r.Bonus);
    // The edit holds Money, so head counts travel as won amounts: three people go in as
    // Money::won(3), and entry() takes them back as 3 through intValue().
    cedGoFamNo_->setValue(Money::won(r.GongFamNo));
    cedChildFamNo_->setValue(Money::won(r.ChildFamNo));
    cedFamNo_->setValue(Money::won(r.FamNo));
    cedKuk_->setValue(r.LawKuk);
    cedGo_->setValue(r.LawGo);
    cedGun_->setValue(r.LawGun);
    // List lines and cache positions are the same numbers, so a code is turned into a line through
    // its cache. A blank or unknown code gives -1 and leaves nothing selected.
    cbJik_->setCurrentIndex(positionOf(caches.JobCache, r.JikNo));
    cbDept_->setCurrentIndex(positionOf(caches.DeptCache, r.DeptNo));
    cbPosi_->setCurrentIndex(positionOf(caches.PosiCache, r.PosiNo));

    // Called by hand because setCurrentIndex does not emit activated. For a record whose job is
    // blank or unknown it asks the operator to choose one.
    cbJikChange();
    const int line = hobongLine(r.HobongNo);
    // After a failed read above (saving disabled) the same read is not tried and told again.
    QString payType;
    if (btnSave_->isEnabled() &&
        !loadOrReport(ctx_.prompter, this, kJobUnread,
                      [&] { payType = store_.payType(jobCode()); }))
        setSavable(false);
    // When the read was skipped or failed, payType is still empty and the else branch runs, so no
    // step is selected.
    if (payType == kPayStepForm && line >= 0) {
        cbHobong_->setEnabled(true);
        cbHobong_->setCurrentIndex(line < cbHobong_->count() ? line : -1);
    } else {
        // cbJikChange keeps a chosen step when the job has none. After loading, that step would
        // belong to the employee shown before, so it is removed here.
        cbHobong_->setCurrentIndex(-1);
    }

    // A photo that is missing or unreadable leaves the box empty.
    const QString file = EmployeePhoto::resolve(ctx_.programFolder, r.Picture);
    showPhoto(file.isEmpty() ? QImage() : readImageFile(file));
    // A photo that came with the record is no change; left set, the flag would make unsaved()
    // report work that nobody did.
    picChanged_ = false;
}

// The code of the selected job, found by its line. This holds as long as cbJik_ and JobCache keep
// the same order.
QString TEmployeeFM::jobCode() const
{
    return ctx_.dm.caches().JobCache.codeAt(cbJik_->currentIndex());
}

// Brings the step list and the item lists in line with the chosen job. It runs when the operator
// picks a job and from ShowSawon. The ticks are looked up by the employee number on the screen,
// not by the job; the job's own defaults come in through btnReadJikSuGongClick.
void TEmployeeFM::cbJikChange()
{
    if (cbJik_->currentIndex() < 0) {
        ctx_.prompter.inform(this, kChooseJob);
        return;
    }
    const bool read = loadOrReport(ctx_.prompter, this, kItemFlagsUnread, [this] {
        if (store_.payType(jobCode()) == kPayStepForm) {
            cbAddHo(ctx_.dm, cbHobong_);
            // Filling the list can select its first line, which would pass for a chosen step.
            cbHobong_->setCurrentIndex(-1);
            cbHobong_->setEnabled(true);
        } else {
            cbHobong_->setEnabled(false);  // a step chosen before stays chosen
        }
        // The rows have to be in place before chkReadJik ticks them. '1' goes with the allowance
        // list and '2' with the deduction list, in both pairs of calls.
        clbAdd(ctx_.dm, '1', clbSu_);
        clbAdd(ctx_.dm, '2', clbGong_);
        chkReadJik(ctx_.dm, '2', '1', clbSu_, edEmpNo_->text());
        chkReadJik(ctx_.dm, '2', '2', clbGong_, edEmpNo_->text());
    });
    // Flags that did not load would show unticked and a save would write them as zeros.
    if (!read)
        setSavable(false);
}

// Copies the step's base pay and bonus into the fields, over what was there. It hangs on
// activated, so the setCurrentIndex in ShowSawon does not trigger it, and amounts stored for an
// employee that differ from the step's survive loading. A step for which the store returns nothing
// also leaves the amounts alone.
void TEmployeeFM::cbHobongChange()
{
    const int line = cbHobong_->currentIndex();
    if (line < 0)
        return;
    // An unread step leaves the amounts as they were typed; the operator is told.
    loadOrReport(ctx_.prompter, this, kStepPayUnread, [&] {
        if (const auto step = store_.stepPay(line)) {
            cedGibon_->setValue(step->Gibon);
            cedBonus_->setValue(step->Bonus);
        }
    });
}

// Replaces the ticks in both lists by the defaults of the selected job, and the bonus rate too
// while cbBonus_ is ticked. Nothing is stored until the operator saves.
void TEmployeeFM::btnReadJikSuGongClick()
{
    if (cbJik_->currentIndex() < 0) {
        ctx_.prompter.inform(this, kChooseJob);
        return;
    }
    const QString job = jobCode();
    clbAdd(ctx_.dm, '1', clbSu_);
    clbAdd(ctx_.dm, '2', clbGong_);
    if (!loadOrReport(ctx_.prompter, this, kJobFlagsUnread, [&] {
            // Read completely before the first tick is set, so a failure cannot leave one list
            // with the job's defaults and the other without. The lists have been refilled by then,
            // which is why a failure also switches saving off.
            const JobDefaults d = readJobDefaults(ctx_.dm, job);
            clbSu_->setCheckedStates(d.allowances);
            clbGong_->setCheckedStates(d.deductions);
            if (cbBonus_->isChecked())
                cedBonus_->setValue(d.bonus);
        }))
        setSavable(false);
}

// Takes a snapshot of the screen without judging it; the checks are in btnSaveClick. FamNo,
// HobongNo and Picture of the record are not filled here: the step travels as hobongLine, the
// photo as picChanged and writePhoto.
EmployeeSaveEntry TEmployeeFM::entry() const
{
    const CodeCaches &caches = ctx_.dm.caches();
    EmployeeSaveEntry e;
    EmployeeRecord &r = e.fields;
    r.EmpNo = edEmpNo_->text();
    r.EmpName = edEmpName_->text();
    r.JuminNo = medJumin_->text();
    r.InDate = dedIndate_->text();
    r.OutDate = dedOutdate_->text();
    r.JikNo = jobCode();
    r.DeptNo = caches.DeptCache.codeAt(cbDept_->currentIndex());
    // A typed name that matches no line becomes -1 here. btnSaveClick refuses such a name before
    // it calls the store, so this -1 is not saved as a missing position.
    r.PosiNo = caches.PosiCache.codeAt(typedPickLine(cbPosi_).value_or(-1));
    r.PostNo = edPost_->text();
    r.Addr1 = edAddr1_->text();
    r.Addr2 = edAddr2_->text();
    r.TelNo = edTel_->text();
    r.HandNo = edHandNo_->text();
    r.LastEdu = edLastEdu_->text();
    r.BankName = edBankName_->text();
    r.BankNo = edBankNo_->text();
    r.mYearGub = cedmYearGub_->value();
    r.Gibon = cedGibon_->value();
    r.Bonus = cedBonus_->value();
    r.GongFamNo = int(cedGoFamNo_->intValue());
    r.ChildFamNo = int(cedChildFamNo_->intValue());
    r.LawKuk = cedKuk_->value();
    r.LawGo = cedGo_->value();
    r.LawGun = cedGun_->value();
    // Read whether the step list is enabled or not, so a step kept by cbJikChange under a job
    // without steps is handed on as well.
    e.hobongLine = cbHobong_->currentIndex();
    e.allowances = clbSu_->checkedStates();
    e.deductions = clbGong_->checkedStates();
    e.picChanged = picChanged_;
    // writePhoto exists only when there is a picture. picChanged without writePhoto is thus how a
    // photo removed by PicDeleteClick reaches the store.
    if (!photo_.isNull()) {
        // The callback keeps its own QImage, so it does not depend on this form or on photo_
        // staying the same.
        const QImage image = photo_;
        e.writePhoto = [image](const QString &file) {
            // The format is named explicitly, so a JPEG is written whatever ending the file name
            // has.
            return image.save(file, "JPG", 90);
        };
    }
    return e;
}

// Names the control that takes the focus after a failed check. Ok alone leads to the null at the
// end, and btnSaveClick does not ask for it. A new EntryCheck value needs a case here, since the
// result is used without a test.
QWidget *TEmployeeFM::fieldOf(EntryCheck check) const
{
    switch (check) {
    case EntryCheck::NoName: return edEmpName_;
    case EntryCheck::NoEmpNo: return edEmpNo_;
    case EntryCheck::NoInDate: return dedIndate_;
    case EntryCheck::NoJob: return cbJik_;
    case EntryCheck::NoGibon: return cedGibon_;
    case EntryCheck::NoFamily:
    case EntryCheck::FamilyTooLarge: return cedGoFamNo_;
    case EntryCheck::Ok: break;
    }
    return nullptr;
}

// Checks the entry from the required fields down to the position, stopping at the first complaint,
// and then stores it. Every early return leaves the fields and the marks untouched, so the
// operator can correct and try again, and settleTyped still sees unsaved work.
void TEmployeeFM::btnSaveClick()
{
    if (!btnSave_->isEnabled())
        return;
    StatusBar1_->clearMessage();
    const EmployeeSaveEntry e = entry();
    // The dependants field shows 0 as nothing and the base pay shows it as "0": the values are
    // what is checked.
    const QString famText = cedGoFamNo_->intValue() == 0 ? QString()
                                                          : QString::number(cedGoFamNo_->intValue());
    // A base pay of 0 displays as "0", which would pass for an entered text; passing an empty text
    // lets checkEntry treat it as missing. Any other amount goes in as displayed.
    const QString gibonText = cedGibon_->value().isZero() ? QString() : cedGibon_->displayedText();
    const EntryCheck check = checkEntry(e, gibonText, famText);
    if (check != EntryCheck::Ok) {
        ctx_.prompter.inform(this, checkMessage(check));
        fieldOf(check)->setFocus();
        return;
    }
    // A function key saves without leaving the field: what the fields refuse is checked again.
    if (!EmployeePhoto::isSafeEmpNo(e.fields.EmpNo)) {
        ctx_.prompter.inform(this, kBadEmpNo);
        edEmpNo_->setFocus();
        return;
    }
    // Both ends are allowed: 0 and 20 pass, -1 and 21 are refused, and the focus goes to the count
    // that failed.
    for (CurrencyEdit *count : {cedGoFamNo_, cedChildFamNo_}) {
        if (count->intValue() < 0 || count->intValue() > kMaxFamily) {
            ctx_.prompter.inform(this, kBadFamily);
            count->setFocus();
            return;
        }
    }
    if (!DateGuard::check(ctx_.prompter, this, {dedIndate_, dedOutdate_}))
        return;
    // A typed position is stored as the code of its line; a name that is no line is not
    // stored as "no position" in silence.
    if (!typedPickLine(cbPosi_)) {
        ctx_.prompter.inform(this, kUnknownPosition);
        cbPosi_->setFocus();
        return;
    }
    try {
        // The store calls back with the name it holds under this number, and the operator decides
        // whether to overwrite that record. A refusal comes back as Refused, not as an error.
        const auto result = store_.save(e, [this, &e](const QString &storedName) {
            return ctx_.prompter.askDestructive(this, kOverwriteCaption,
                                                overwriteQuestion(e.fields.EmpNo, storedName));
        });
        if (result == EmployeeStore::SaveResult::Refused) {
            ctx_.prompter.inform(this, QStringLiteral("사용자에 의해 저장이 취소되었습니다."));
            return;
        }
    } catch (const DbError &e) {
        reportFailure(ctx_.prompter, this,
                      QStringLiteral("저장중에 에러가 발생하여..저장을 취소합니다."), e);
        return;
    }
    // Emptying the form also resets the marks, which is how settleTyped recognises a completed
    // save. It runs after the store has succeeded; any earlier and a failure would cost the
    // operator the entry.
    ClearAll();
    edEmpName_->setFocus();
    // Said where the operator looks next, without a box to dismiss.
    StatusBar1_->showMessage(QStringLiteral("저장되었습니다."));
}

QString TEmployeeFM::statusText() const
{
    return StatusBar1_->currentMessage();
}

// Deletes the employee whose number stands in the field now, which need not be the one loaded
// last. The record is looked up before the question is asked, so the operator is not asked to
// confirm deleting a number that does not exist.
void TEmployeeFM::btnDelClick()
{
    if (!btnDel_->isEnabled())
        return;
    const QString empNo = edEmpNo_->text();
    if (empNo.trimmed().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("사원코드를 먼저 입력하세요."));
        return;
    }
    try {
        if (!store_.exists(empNo)) {
            ctx_.prompter.inform(this, QStringLiteral("해당하는 사원을 찾을수가 없습니다."));
            return;
        }
        if (!ctx_.prompter.askDestructive(this, QStringLiteral("삭제 여부"),
                                          QStringLiteral("사원 기록을 삭제하시겠습니까?")))
            return;
        store_.remove(empNo);
    } catch (const DbError &e) {
        // The row stays; the screen keeps it for another try.
        reportFailure(ctx_.prompter, this, kDeleteFailed, e);
        return;
    }
    // Reached after a completed removal. It also drops the marks, so the fields of the deleted
    // employee are not offered for saving later.
    ClearAll();
}

// Empties everything but the name and the number, so the entry can be filled in anew for the same
// person. Saving is not switched back on here: after a failed load the number still belongs to a
// stored row that was not read whole.
void TEmployeeFM::btnInitClick()
{
    for (QLineEdit *e : {edAddr1_, edAddr2_, edTel_, edHandNo_, edLastEdu_, edBankName_,
                         edBankNo_})
        e->clear();
    // The braced list needs a single element type, so the two date edits are cast to their base
    // class.
    for (MaskedEdit *m : {medJumin_, static_cast<MaskedEdit *>(dedIndate_),
                          static_cast<MaskedEdit *>(dedOutdate_), edPost_})
        m->clear();
    for (CurrencyEdit *c : {cedmYearGub_, cedGibon_, cedBonus_, cedGoFamNo_, cedChildFamNo_,
                            cedFamNo_, cedKuk_, cedGo_, cedGun_})
        c->setValue(Money());
    for (QComboBox *c : {cbJik_, cbDept_, cbPosi_, cbHobong_})
        c->setCurrentIndex(-1);
    // Removes the rows as well as the ticks; choosing a job fills the lists again.
    clbSu_->clear();
    clbGong_->clear();
    cbBonus_->setChecked(true);
    showPhoto(QImage());
    picFileName_.clear();
    picChanged_ = false;
    // Comes last so that marks raised by emptying the fields above are wiped too.
    typed_->clear();
}

// Prepares for a different employee. The name and number are emptied before btnInitClick, whose
// final typed_->clear() then covers them as well.
void TEmployeeFM::ClearAll()
{
    edEmpName_->clear();
    edEmpNo_->clear();
    nameTyped_ = false;
    btnInitClick();
    setSavable(true);  // a new, empty entry: nothing of a stored row is left to lose
}

// Both pickers end here. A blank number means that nobody was chosen, and the screen stays as it
// was.
void TEmployeeFM::afterChoice(const QString &empNo)
{
    if (empNo.trimmed().isEmpty())
        return;
    // Another employee replaces the fields: what was typed for the one shown is settled first.
    if (!settleTyped())
        return;
    // Set after settleTyped, because a save made there empties the form, this field included.
    edEmpNo_->setText(empNo.trimmed());
    medJumin_->setFocus();
    loadEmployee(edEmpNo_->text());
}

// Passes no name, so the picker starts unfiltered; btnEmpNameClick passes the typed name, and an
// exact, unique one is loaded without the dialog appearing.
void TEmployeeFM::btnSearClick()
{
    afterChoice(SearchSawon(ctx_, this, QString()).FindEmpNo);
}

void TEmployeeFM::btnEmpNameClick()
{
    afterChoice(SearchSawon(ctx_, this, edEmpName_->text()).FindEmpNo);
}

// The premiums are looked up for the number on the screen, so one is required first. All three
// amount fields are handed over whichever button was pressed; kind carries the difference.
void TEmployeeFM::btnChKukClick(InsuKind kind)
{
    if (edEmpNo_->text().trimmed().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("먼저 사원을 선택해 주세요."));
        edEmpName_->setFocus();
        return;
    }
    ctx_.windows.showPremiums(ctx_, this, edEmpNo_->text(), kind, cedKuk_, cedGo_, cedGun_);
}

void TEmployeeFM::btnCloseClick()
{
    close();
}

// Keeps photo_ and the label in step. photo_ holds the picture at its full size for saving, while
// the label merely stretches its copy. picChanged_ is left to the caller, because loading and
// clearing come through here too.
void TEmployeeFM::showPhoto(const QImage &image)
{
    photo_ = image;
    Image1_->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

// For a picture the operator has supplied, from a file or the clipboard: unlike showPhoto it marks
// the photo as changed, so entry() tells the store about it.
void TEmployeeFM::setPicture(const QImage &image)
{
    showPhoto(image);
    picChanged_ = true;
}

void TEmployeeFM::PicFromFileClick()
{
    if (edEmpNo_->text().trimmed().isEmpty()) {
        ctx_.prompter.inform(this, QStringLiteral("사원을 먼저 산택하세요."));
        return;
    }
    QFileDialog dialog(this);
    dialog.setNameFilter(QStringLiteral("사진 파일 (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The remembered folder; the default "c:\\" names no folder here and is passed over.
    const QString initDir = ctx_.dm.iniReadStr(QStringLiteral("Picture"), QStringLiteral("InitDir"),
                                               QStringLiteral("c:\\"));
    // A remembered folder that has since gone is skipped as well, and the dialog opens where Qt
    // puts it.
    if (QFileInfo(initDir).isDir())
        dialog.setDirectory(initDir);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (ctx_.modal.run(dialog) != QDialog::Accepted)
        return;
    // value(0) gives an empty name for an empty selection, and loadPictureFile returns on that.
    loadPictureFile(dialog.selectedFiles().value(0));
}

// The name filter lets any file through, so reading it is the real test. A file that cannot be
// read as an image leaves the present photo, its mark and the remembered folder unchanged.
void TEmployeeFM::loadPictureFile(const QString &fileName)
{
    if (fileName.trimmed().isEmpty())
        return;
    // A FIFO or device chosen in the dialog is no picture, and is not waited on.
    const QImage image = readImageFile(fileName);
    if (image.isNull()) {
        ctx_.prompter.inform(this, QStringLiteral("선택하신 파일 ") + fileName
                                       + QStringLiteral("은 올바른 이미지 파일이 아닙니다.\r"));
        return;
    }
    picFileName_ = fileName;
    setPicture(image);
    // Stores the folder without the file name: for /data/photos/12.jpg it remembers /data/photos.
    ctx_.dm.iniWriteStr(QStringLiteral("Picture"), QStringLiteral("InitDir"),
                        QFileInfo(fileName).absolutePath());
}

// Does nothing without an employee number, and unlike PicFromFileClick gives no message about it.
void TEmployeeFM::PicFromClipboardClick()
{
    if (edEmpNo_->text().trimmed().isEmpty())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QImage image = clipboard->image();
    if (image.isNull()) {
        ctx_.prompter.inform(
            this, QStringLiteral("올바른 이미지 형식이 아니거나, 아무런 내용이 없습니다."));
        return;
    }
    setPicture(image);
    // Emptied once the picture has been taken, so a second paste reports that there is no content
    // instead of giving the same photo to the next employee.
    clipboard->clear();
}

// Removes the photo from the screen. The stored one is not touched until the entry is saved; the
// changed mark together with an empty photo_ carries the request there.
void TEmployeeFM::PicDeleteClick()
{
    showPhoto(QImage());
    picFileName_.clear();
    picChanged_ = true;
}

// Serves the controls registered in connectHandlers. Enter in the post code is swallowed, so
// nothing else acts on the key after the focus has moved. Focus and hover events are merely
// observed and go on to the base class, so the controls still handle them.
bool TEmployeeFM::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edPost_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad; both have to be
        // tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edAddr1_->setFocus();
            return true;
        }
    } else if (watched == cedGoFamNo_) {
        // The derived family count shows only while the dependants are being entered.
        if (event->type() == QEvent::FocusIn)
            cedFamNo_->show();
        else if (event->type() == QEvent::FocusOut)
            cedFamNo_->hide();
    } else if (auto *b = qobject_cast<QPushButton *>(watched)) {
        if (event->type() == QEvent::Enter)
            b->setStyleSheet(QStringLiteral("color: red;"));
        else if (event->type() == QEvent::Leave)
            b->setStyleSheet(QString());
    }
    return ZezeDialog::eventFilter(watched, event);
}
