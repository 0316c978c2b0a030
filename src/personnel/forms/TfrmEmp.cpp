/*
 * Lets the operator pick an employee from a list that can be ordered by name or number and limited
 * to current staff. start() tries to settle the choice by name alone; when it returns false,
 * FormShow() loads the list and searches it for that same name. rebuildList() keeps rows_ and the
 * grid in the same order, because both the search and chooseRow() treat a grid row as an index
 * into rows_. The chosen number and name end up in choice_, which is empty when the dialog is
 * closed without choosing.
 */
#include "personnel/forms/TfrmEmp.h"

#include "data/DbError.h"
#include "personnel/forms/LookupGrid.h"
#include "ui/GridHelpers.h"
#include "ui/KeyNavigator.h"
#include "ui/WindowContext.h"
#include "ui/LoadOrReport.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Today's date is taken once as ISO text, so every rebuild of the list in this dialog uses the
// same day, even past midnight.
TfrmEmp::TfrmEmp(WindowContext &ctx, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), today_(QDate::currentDate().toString(Qt::ISODate))
{
    setObjectName(QStringLiteral("frmEmp"));
    setWindowTitle(QStringLiteral("사원 찾기"));

    lblEmp_ = new QLabel(QStringLiteral("사원 번호"), this);
    lblEmp_->setObjectName(QStringLiteral("lblEmp"));
    edEmp_ = new QLineEdit(this);
    edEmp_->setObjectName(QStringLiteral("edEmp"));
    edEmp_->setMaxLength(12);
    edEmp_->setAttribute(Qt::WA_InputMethodEnabled, true);

    auto *order = new QGroupBox(QStringLiteral("찾기 설정"), this);
    order->setObjectName(QStringLiteral("rgOrder"));
    rbName_ = new QRadioButton(QStringLiteral("이름으로"), order);
    rbName_->setObjectName(QStringLiteral("rbName"));
    rbNumber_ = new QRadioButton(QStringLiteral("번호로"), order);
    rbNumber_->setObjectName(QStringLiteral("rbNumber"));
    // The default order and filter are set before the signals are connected, so they do not start
    // rebuildList() while the grid does not exist yet.
    rbNumber_->setChecked(true);
    auto *orderLayout = new QHBoxLayout(order);
    orderLayout->addWidget(rbName_);
    orderLayout->addWidget(rbNumber_);

    cbCurrent_ = new QCheckBox(QStringLiteral("현 재직 사원만 표시"), this);
    cbCurrent_->setObjectName(QStringLiteral("cbCurrent"));
    cbCurrent_->setChecked(true);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("dbGrid1"));
    setupGrid(grid_, {QStringLiteral("사원번호"), QStringLiteral("사 원 명"),
                      QStringLiteral("부 서 명"), QStringLiteral("직 급 명")},
              {70, 90, 110});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(280);

    btnFind_ = new QPushButton(QStringLiteral("찾기(F2)"), this);
    btnFind_->setObjectName(QStringLiteral("btnFind"));
    btnClose_ = new QPushButton(QStringLiteral("닫기(F9)"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));

    auto *search = new QVBoxLayout;
    search->addWidget(lblEmp_);
    search->addWidget(edEmp_);
    auto *top = new QHBoxLayout;
    top->addLayout(search, 1);
    top->addWidget(order);
    auto *options = new QHBoxLayout;
    options->addWidget(cbCurrent_);
    options->addStretch();
    options->addWidget(btnFind_);
    options->addWidget(btnClose_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(options);
    main->addWidget(grid_);
    resize(430, 440);

    setTabOrder(edEmp_, rbName_);
    setTabOrder(rbName_, rbNumber_);
    setTabOrder(rbNumber_, cbCurrent_);
    setTabOrder(cbCurrent_, btnFind_);
    setTabOrder(btnFind_, btnClose_);
    setTabOrder(btnClose_, grid_);

    // The two radio buttons exclude each other, so choosing either one toggles rbName_. Connecting
    // this one alone covers both directions and reads the list once per change.
    connect(rbName_, &QRadioButton::toggled, this, [this] { rebuildList(); });
    connect(cbCurrent_, &QCheckBox::toggled, this, [this] { rebuildList(); });
    connect(edEmp_, &QLineEdit::textChanged, this, [this] { edEmpChange(); });
    connect(btnFind_, &QPushButton::clicked, this, [this] { edEmpChange(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { chooseRow(); });

    keys().onKey(Qt::Key_F2, [this] { edEmpChange(); });
    keys().onKey(Qt::Key_F9, [this] { btnCloseClick(); });
    keys().onEscape(edEmp_, [this] { btnCloseClick(); });
    // Down leaves the search box for the grid without moving the grid's current row.
    keys().onKey(edEmp_, Qt::Key_Down, [this] { grid_->setFocus(); });
    keys().onEnter(grid_, [this] { chooseRow(); });
}

bool TfrmEmp::start(const QString &name)
{
    // Kept for FormShow(), which searches the list for it if the dialog has to be shown.
    name_ = name;
    choice_ = {};
    if (name.isEmpty())
        return false;
    QList<EmployeeEntry> named;
    try {
        named = EmployeeLookup::named(ctx_.dm, name);
    } catch (const DbError &) {
        // The dialog opens then, and its own read of the list reports the failure.
        return false;
    }
    // Only a single match is decisive. With none, or with two employees of the same name, the
    // operator has to choose, so choice_ stays empty.
    if (named.size() != 1)
        return false;
    choice_ = {named.first().EmpNo, named.first().EmpName};
    return true;
}


void TfrmEmp::FormShow()
{
    // The list must be loaded before the search below, which looks through rows_. The focus goes
    // to the box first because a match moves it on to the grid, while a miss leaves it in the box.
    rebuildList();
    edEmp_->setFocus();
    // QLineEdit emits textChanged only when the text really changes, so setting the same name
    // again would search nothing; in that case the search is called directly.
    if (edEmp_->text() == name_)
        edEmpChange();
    else
        edEmp_->setText(name_);  // finds the name through its change
    choice_ = {};
}

void TfrmEmp::rebuildList()
{
    const bool byName = rbName_->isChecked();
    lblEmp_->setText(byName ? QStringLiteral("사원 이름") : QStringLiteral("사원 번호"));
    // When the read fails, rows_ is emptied and the grid is refilled from it, so entries from an
    // earlier order or filter do not stay on screen as if they were current.
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("사원 목록을 읽을 수 없습니다."), [&] {
            rows_ = EmployeeLookup::list(ctx_.dm, cbCurrent_->isChecked(),
                                         byName ? EmployeeOrder::ByName : EmployeeOrder::ByNumber,
                                         today_);
        }))
        rows_.clear();  // nothing to choose from what did not load
    QList<QStringList> cells;
    for (const EmployeeEntry &e : rows_)
        cells << QStringList{e.EmpNo, e.EmpName, e.DeptName, e.PosiName};
    fillTextGrid(grid_, cells);
    // The cursor returns to the first row after each rebuild, since an old row number may now
    // belong to another employee. The text in the search box is not searched again here.
    if (!rows_.isEmpty())
        grid_->setCurrentCell(0, 0);
}

void TfrmEmp::edEmpChange()
{
    // Runs on each change of the text as well as from the find button and F2. Without a match both
    // the cursor and the focus stay where they are, so typing can go on.
    const int row = EmployeeLookup::find(rows_, edEmp_->text());
    if (row < 0)
        return;
    grid_->setCurrentCell(row, 0);
    grid_->setFocus();
}

void TfrmEmp::chooseRow()
{
    const int row = grid_->currentRow();
    // An empty grid has current row -1, and with three entries only rows 0 to 2 are accepted;
    // anything else leaves the dialog open.
    if (row < 0 || row >= rows_.size())
        return;
    choice_ = {rows_[row].EmpNo, rows_[row].EmpName};
    accept();
}

void TfrmEmp::btnCloseClick()
{
    // Cleared before closing, so the caller finds an empty choice and not an employee picked
    // earlier.
    choice_ = {};
    reject();
}
