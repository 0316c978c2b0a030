/*
 * Gathers the details of one attendance notice and previews it as a report. The constructor builds
 * the fields and wires the keys; FormShow, called through firstShow, then sets the dates and the
 * kind. PrintBtnClick copies the fields into a request, lets prepareNotice turn it into a form or
 * a refusal, and passes the form through buildNoticeFormReport to a modal preview. The employee
 * number links the steps: the picker is handed its field, typing in the name clears it, and
 * printing sends the number rather than the name.
 */
#include "reports/forms/TKeunTaeFM.h"

#include "reports/NoticeFormData.h"
#include "reports/NoticeFormReport.h"
#include "reports/forms/TReportPreview.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace EntryWindowParts;

// The widgets hang under the window or one of its group boxes, so Qt deletes them with it. ctx is
// kept as a reference and must outlive the dialog.
TKeunTaeFM::TKeunTaeFM(WindowContext &ctx, QWidget *parent) : ZezeDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("KeunTaeFM"));
    setWindowTitle(QStringLiteral("근태신고계"));

    // Created in the order Enter walks through them.
    NameEdit = employeeNameField(this, 110);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("..."));
    BitBtn1->setFixedWidth(30);
    // Push buttons in a dialog are auto-default, so Enter in a field could press one on top of
    // what the key navigator does with that key.
    BitBtn1->setAutoDefault(false);
    CodeEdit = employeeNoField(this);
    CodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    MunSerCB = new QCheckBox(QStringLiteral("빈 문서로 양식을 출력"), this);
    MunSerCB->setObjectName(QStringLiteral("MunSerCB"));

    rgGubun = new QGroupBox(QStringLiteral("근 태 구 분"), this);
    rgGubun->setObjectName(QStringLiteral("rgGubun"));
    kinds_ = new QButtonGroup(this);
    auto *kindGrid = new QGridLayout(rgGubun);
    // The button id is the index in noticeKinds(), which lets kind() return the id as it is. Four
    // go to a row: index 5 lands in row 1, column 1.
    for (int i = 0; i < noticeKinds().size(); ++i) {
        auto *b = new QRadioButton(noticeKinds().at(i), rgGubun);
        b->setObjectName(QStringLiteral("rgGubun%1").arg(i));
        kinds_->addButton(b, i);
        kindGrid->addWidget(b, i / 4, i % 4);
    }

    ded1 = new DateEdit(this);
    ded1->setObjectName(QStringLiteral("ded1"));
    ded2 = new DateEdit(this);
    ded2->setObjectName(QStringLiteral("ded2"));
    edTel = new QLineEdit(this);
    edTel->setObjectName(QStringLiteral("edTel"));
    edTel->setMaxLength(kNoticeTelLength);
    edPlace = new QLineEdit(this);
    edPlace->setObjectName(QStringLiteral("edPlace"));
    edPlace->setMaxLength(kNoticePlaceLength);
    ded3 = new DateEdit(this);
    ded3->setObjectName(QStringLiteral("ded3"));
    edDae = new QLineEdit(this);
    edDae->setObjectName(QStringLiteral("edDae"));
    edDae->setMaxLength(kNoticeDeputyLength);
    PrintBtn = button(this, "PrintBtn", QStringLiteral("인쇄(F8)"));
    CloseBtn = button(this, "CloseBtn", QStringLiteral("종 료(F9)"));
    for (QPushButton *b : {PrintBtn, CloseBtn})
        b->setAutoDefault(false);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("사 원  이  름"), this), 0, 0);
    auto *who = new QHBoxLayout;
    who->addWidget(NameEdit);
    who->addWidget(BitBtn1);
    who->addWidget(CodeEdit);
    who->addStretch();
    fields->addLayout(who, 0, 1);
    fields->addWidget(MunSerCB, 1, 1);
    fields->addWidget(rgGubun, 2, 0, 1, 2);
    auto *period = new QGroupBox(QStringLiteral("근태 기간 설정"), this);
    auto *periodRow = new QHBoxLayout(period);
    periodRow->addWidget(new QLabel(QStringLiteral("기 간"), period));
    // Both date fields were created under the window to keep their place in the Enter order;
    // adding them to this layout moves them under the group box.
    periodRow->addWidget(ded1);
    periodRow->addWidget(new QLabel(QStringLiteral("~"), period));
    periodRow->addWidget(ded2);
    periodRow->addStretch();
    fields->addWidget(period, 3, 0, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("전화번호"), this), 4, 0);
    fields->addWidget(edTel, 4, 1);
    fields->addWidget(new QLabel(QStringLiteral("장    소"), this), 5, 0);
    fields->addWidget(edPlace, 5, 1);
    fields->addWidget(new QLabel(QStringLiteral("작성일자"), this), 6, 0);
    fields->addWidget(ded3, 6, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("업무대행자"), this), 7, 0);
    fields->addWidget(edDae, 7, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PrintBtn);
    buttons->addWidget(CloseBtn);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // A name typed over the chosen one no longer names that employee: the form must not print
    // the earlier one's data under it.
    connect(NameEdit, &QLineEdit::textEdited, CodeEdit, &QLineEdit::clear);
    bindButton(this, PrintBtn, Qt::Key_F8, [this] { PrintBtnClick(); });
    bindButton(this, CloseBtn, Qt::Key_F9, [this] { CloseBtnClick(); });
    // Enter in the name opens the picker instead of moving on, so Down is bound as the way to
    // leave the field without picking.
    keys().onEnter(NameEdit, [this] { BitBtn1Click(); });
    keys().onKey(NameEdit, Qt::Key_Down, [this] { keys().focusNext(); });
    keys().onEnter(MunSerCB, [this] { PrintBtnClick(); });
    DateGuard::watch(ctx_.prompter, this);
}

// Today is read once, so the three dates agree even when midnight passes during the call.
void TKeunTaeFM::FormShow()
{
    const QDate today = QDate::currentDate();
    ded1->setDate(today);
    ded2->setDate(today);
    ded3->setDate(today);
    setKind(0);
    NameEdit->setFocus();
}

// Gives the index in noticeKinds(), since the ids were assigned that way; checkedId() itself
// returns -1 when no button is checked.
int TKeunTaeFM::kind() const
{
    return kinds_->checkedId();
}

// A number without a button, such as -1, clears the choice instead of being ignored.
void TKeunTaeFM::setKind(int kind)
{
    if (QAbstractButton *b = kinds_->button(kind)) {
        b->setChecked(true);
        return;
    }
    // No kind: the group lets a button go only while it is not exclusive.
    kinds_->setExclusive(false);
    if (QAbstractButton *checked = kinds_->checkedButton())
        checked->setChecked(false);
    // Must be restored, or a later click would leave two kinds checked side by side.
    kinds_->setExclusive(true);
}

// When nothing is picked the focus stays where it was. After a pick it goes to the checked kind,
// or to the first one when setKind has cleared the choice.
void TKeunTaeFM::BitBtn1Click()
{
    if (pickEmployee(ctx_, this, NameEdit, CodeEdit))
        (kinds_->checkedButton() ? kinds_->checkedButton() : kinds_->button(0))->setFocus();
}

// Works in stages: date check, prepareNotice, report, preview. A stage that fails returns early
// and leaves the dialog open with its input, so the operator can correct it and print again.
void TKeunTaeFM::PrintBtnClick()
{
    const bool blank = MunSerCB->isChecked();
    // A blank notice skips this check, so an unfinished date cannot hold it up; the dates still
    // travel in the request beside the blank flag.
    if (!blank && !DateGuard::check(ctx_.prompter, this, {ded1, ded2, ded3}))
        return;
    // Filled by position: three dates and then three texts stand next to each other, so a swapped
    // pair would still compile.
    const NoticeRequest request{blank,         CodeEdit->text(),  kind(),
                                ded1->date(),  ded2->date(),      ded3->date(),
                                edTel->text(), edPlace->text(),   edDae->text()};
    // Declared outside the lambda, which fills it by reference; it is read only after loadOrReport
    // has returned true.
    NoticeResult prepared;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("사원 자료를 읽을 수 없습니다."),
                      [&] { prepared = prepareNotice(ctx_.dm, request); }))
        return;
    // A refusal is an ordinary result, apart from the failures loadOrReport handles. Its message
    // is told first, then the focus goes to the field to correct.
    if (!prepared.ok()) {
        using R = NoticeResult::Refusal;
        ctx_.prompter.inform(this, prepared.message);
        switch (prepared.refusal) {
        case R::NoEmployee:
        case R::UnknownEmployee:
            // The number is only ever set by the picker, which starts from the name.
            NameEdit->setFocus();
            break;
        case R::NoKind:
            kinds_->button(0)->setFocus();
            break;
        // The refusal does not say which date is bad, so the fields are asked in order: with ded1
        // valid and ded2 not, ded2 gets the focus, and ded3 is what remains when both are valid.
        case R::BadDate:
            (!ded1->isValidDate() ? ded1 : !ded2->isValidDate() ? ded2 : ded3)->setFocus();
            break;
        case R::ReversedPeriod:
            ded2->setFocus();
            break;
        case R::None:
            break;
        }
        return;
    }
    Report report;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("근태신고계를 만들 수 없습니다."),
                      [&] { report = buildNoticeFormReport(prepared.form); }))
        return;
    // The preview holds its own copy of the report and lives on the stack, so it ends with this
    // method.
    TReportPreview preview(ctx_, report, this);
    preview.setObjectName(QStringLiteral("TKeunTaePrFM"));
    ctx_.modal.run(preview);
}
