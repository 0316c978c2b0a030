/*
 * Gathers an employee, an issue date and a purpose, and previews the certificate made from them.
 * Control runs from btnPrintClick through prepare to content: content checks the fields and fills
 * the text, prepare builds the pages, and the click handler shows them. Each step hands back an
 * empty optional once the operator has been told what is wrong, so the callers just stop. The
 * employee is looked up by the number in NameEdit, which the picker supplies, and not by the typed
 * name.
 */
#include "reports/forms/TJeungMyeongSerFM.h"

#include "reports/CertificateReport.h"
#include "reports/forms/TReportPreview.h"
#include "ui/DateEdit.h"
#include "ui/DateGuard.h"
#include "ui/EntryWindowParts.h"
#include "ui/KeyNavigator.h"
#include "ui/LoadOrReport.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kReadFailed = QStringLiteral("사원 자료를 읽을 수 없습니다.");
}

TJeungMyeongSerFM::TJeungMyeongSerFM(WindowContext &ctx, CertificateKind kind, QWidget *parent)
    : ZezeDialog(parent), ctx_(ctx), kind_(kind)
{
    setObjectName(QStringLiteral("JeungMyeongSerFM"));
    setWindowTitle(certificateCaption(kind));

    CodeEdit = EntryWindowParts::employeeNameField(this, 120);
    CodeEdit->setObjectName(QStringLiteral("CodeEdit"));
    CodeEdit->setMaxLength(12);
    NameEdit = EntryWindowParts::employeeNoField(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    BitBtn1 = EntryWindowParts::button(this, "BitBtn1", QStringLiteral("..."));
    BitBtn1->setFixedWidth(30);
    DateEdit_ = new DateEdit(this);
    DateEdit_->setObjectName(QStringLiteral("DateEdit"));
    DateEdit_->setFixedWidth(100);
    UseEdit = new QLineEdit(this);
    UseEdit->setObjectName(QStringLiteral("UseEdit"));
    UseEdit->setMaxLength(60);
    MunSerCB = new QCheckBox(QStringLiteral("빈 문서로 양식을 출력"), this);
    MunSerCB->setObjectName(QStringLiteral("MunSerCB"));
    btnPrint = EntryWindowParts::button(this, "btnPrint", QStringLiteral("인쇄(F8)"));
    btnClose = EntryWindowParts::button(this, "btnClose", QStringLiteral("종 료(F9)"));

    auto *fields = new QGridLayout;
    auto *employee = new QHBoxLayout;
    employee->addWidget(CodeEdit);
    employee->addWidget(NameEdit);
    employee->addWidget(BitBtn1);
    employee->addStretch();
    fields->addWidget(new QLabel(QStringLiteral("사원 이름"), this), 0, 0);
    fields->addLayout(employee, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("발행일자"), this), 1, 0);
    fields->addWidget(DateEdit_, 1, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("용      도"), this), 2, 0);
    fields->addWidget(UseEdit, 2, 1);
    fields->addWidget(MunSerCB, 3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);

    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(buttons);
    setMinimumWidth(360);

    EntryWindowParts::bindButton(this, btnPrint, Qt::Key_F8, [this] { btnPrintClick(); });
    EntryWindowParts::bindButton(this, btnClose, Qt::Key_F9, [this] { btnCloseClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // CodeEdit is missing from the arrow list below because its Enter opens the picker, and
    // BitBtn1Click then moves the focus itself.
    keys().onEnter(CodeEdit, [this] { BitBtn1Click(); });
    keys().onEnter(MunSerCB, [this] { btnPrintClick(); });
    keys().setArrowFields({DateEdit_, UseEdit, MunSerCB, btnPrint, btnClose});
    // The number belongs to the name the picker returned: a name typed over it no longer
    // names that employee, so the number goes and printing asks for the picker again.
    connect(CodeEdit, &QLineEdit::textEdited, NameEdit, &QLineEdit::clear);
    DateGuard::watch(ctx_.prompter, this);
}

void TJeungMyeongSerFM::FormShow()
{
    DateEdit_->setDate(QDate::currentDate());
    CodeEdit->setFocus();
}

// The textEdited signal comes from typing and not from setText, so a name set by code does not
// trip the connection that clears the number.
void TJeungMyeongSerFM::BitBtn1Click()
{
    // A closed picker empties both fields, as a choice fills both.
    if (!EntryWindowParts::pickEmployee(ctx_, this, CodeEdit, NameEdit)) {
        CodeEdit->clear();
        NameEdit->clear();
    }
    // The focus goes past the issue date, which FormShow has already set to today, and does so
    // whether or not an employee was chosen.
    UseEdit->setFocus();
}

// The checks run from the employee to the date, and the first one that fails gives its message and
// moves the focus, so the operator sees one problem at a time.
std::optional<CertificateContent> TJeungMyeongSerFM::content()
{
    // The issuer is read before the blank box is looked at, because the blank form carries the
    // issuer too.
    CertificateIssuer issuer;
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("사업장 정보를 읽을 수 없습니다."),
                      [&] { issuer = CertificateStore::issuer(ctx_.dm); }))
        return std::nullopt;
    // A blank form leaves here before any field is checked, so the name, number and date may all
    // be empty.
    if (MunSerCB->isChecked())
        return blankCertificate(kind_, issuer);

    if (CodeEdit->text().trimmed().isEmpty()) {
        ctx_.prompter.inform(this, kCertificateNoName);
        CodeEdit->setFocus();
        return std::nullopt;
    }
    // Two failures are kept apart: loadOrReport returns false when the read itself fails, while a
    // read that works but finds nobody leaves this optional empty.
    std::optional<CertificateEmployee> employee;
    if (!loadOrReport(ctx_.prompter, this, kReadFailed, [&] {
            employee = CertificateStore::employee(ctx_.dm, NameEdit->text());
        }))
        return std::nullopt;
    if (!employee) {
        ctx_.prompter.inform(this, kCertificateUnknownEmployee);
        CodeEdit->setFocus();
        return std::nullopt;
    }
    if (!DateEdit_->isValidDate()) {
        ctx_.prompter.inform(this, kCertificateBadIssueDate);
        DateEdit_->setFocus();
        return std::nullopt;
    }
    const CertificateResult filled =
        fillCertificate(kind_, *employee, UseEdit->text(), DateEdit_->text(), issuer);
    // Even a known employee and a valid date can be refused for this kind of certificate; the
    // message comes from fillCertificate.
    if (!filled.ok()) {
        ctx_.prompter.inform(this, filled.message);
        CodeEdit->setFocus();
        return std::nullopt;
    }
    return filled.content;
}

std::optional<Report> TJeungMyeongSerFM::prepare()
{
    const std::optional<CertificateContent> c = content();
    if (!c)
        return std::nullopt;
    Report report;
    // The builder takes a list of certificates, and this window gives it a list of one.
    if (!loadOrReport(ctx_.prompter, this, QStringLiteral("증명서를 만들 수 없습니다."),
                      [&] { report = buildCertificateReport({*c}); }))
        return std::nullopt;
    return report;
}

// The button, F8 and Enter on the blank box all end up here.
void TJeungMyeongSerFM::btnPrintClick()
{
    const std::optional<Report> report = prepare();
    if (!report)
        return;
    TReportPreview preview(ctx_, *report, this);
    preview.setObjectName(QStringLiteral("TJeungMyeongPrFM"));
    ctx_.modal.run(preview);
}
