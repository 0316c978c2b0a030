/*
 * Keeps one ordered table of windows and takes a PNG picture of each. A table entry pairs a
 * picture name with a function that builds the window and, where the bare window would say little,
 * a second function that fills or scrolls it. saveGallery walks the table from top to bottom,
 * finishing with one window before it builds the next. The entries share one context and so one
 * database, which means that what one window writes is there for the windows after it; the order
 * of the table is part of its meaning.
 */
#include "gallery/WindowGallery.h"

#include "app/forms/TAdmiFM.h"
#include "app/forms/TBackupFM.h"
#include "app/forms/TDelUserFM.h"
#include "app/forms/TfrmPack.h"
#include "app/forms/TLogInFM.h"
#include "app/forms/TZeze_PayFM.h"
#include "attendance/forms/TfrmGTShow.h"
#include "attendance/forms/TfrmGunTae.h"
#include "attendance/forms/TfrmGunTaeIn.h"
#include "codes/forms/TDegreeFM.h"
#include "codes/forms/TPartFM.h"
#include "codes/forms/TfrmCom.h"
#include "codes/forms/TfrmSaCode.h"
#include "dailywork/forms/TfrmGunTaeIn2.h"
#include "dailywork/forms/Tfrmilyong.h"
#include "payroll/forms/TPayExpFM.h"
#include "insurance/forms/TfrmInsu.h"
#include "personnel/forms/TEmployeeFM.h"
#include "personnel/forms/TfrmAddrSear.h"
#include "personnel/forms/TfrmEmp.h"
#include "reports/forms/TImKeumFM.h"
#include "reports/forms/TKeunTaeFM.h"
#include "reports/forms/TSaWonJuSoFM.h"
#include "reports/forms/TZeZeCardFM.h"
#include "reports/forms/TZeZeKiRokFM.h"
#include "ui/DateEdit.h"
#include "reports/forms/TKeubYeoFM.h"
#include "reports/forms/TJeungMyeongSerFM.h"
#include "reports/forms/TfrmPrInsu.h"
#include "reports/forms/TReportPreview.h"
#include "reports/PayslipPages.h"
#include "data/TdmZeze.h"
#include "personnel/forms/TfrmSaInfo.h"
#include "payroll/forms/TPay_itemFM.h"
#include "payroll/forms/TfrmForceSudang.h"
#include "payroll/forms/TfrmGabul.h"
#include "payroll/forms/TfrmCalcPay.h"
#include "payroll/forms/TfrmPayClose.h"
#include "codes/forms/TfrmUser.h"
#include "payroll/forms/TfrmHoSu.h"
#include "payroll/forms/TfrmHobong.h"
#include "payroll/forms/TfrmJikJong.h"
#include "payroll/forms/TfrmPosiGibon.h"
#include "ui/DateEdit.h"
#include "ui/MaskedEdit.h"
#include "ui/WindowContext.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace {

// Fits a window's constructor to the signature of GalleryWindow::create. It serves just the
// windows that need nothing but the context; those with further constructor arguments have a
// lambda in the table instead. The caller takes over the raw pointer, and saveGallery deletes it.
template <class Window>
QWidget *make(WindowContext &ctx)
{
    return new Window(ctx);
}

}  // namespace

// Builds the table on the first call and hands out the same one afterwards, so the reference stays
// valid until the program ends.
const std::vector<GalleryWindow> &galleryWindows()
{
    // The name is also the stem of the picture's file, so it has to be unique: two equal names
    // would leave one file, the later picture over the earlier. A window shown in several states
    // therefore gets a suffix, as in TfrmSaInfo-1 to TfrmSaInfo-8. The {} in third place is an
    // empty function, which saveGallery skips. Each static_cast in a prepare function relies on
    // the create function of the same entry having built exactly that type, so change the two
    // together.
    static const std::vector<GalleryWindow> windows = {
        {QStringLiteral("TZeze_PayFM"), make<TZeze_PayFM>, {}},
        {QStringLiteral("TLogInFM"), make<TLogInFM>, {}},
        {QStringLiteral("TAdmiFM"), make<TAdmiFM>, {}},
        {QStringLiteral("TDelUserFM"), make<TDelUserFM>, {}},
        {QStringLiteral("TPartFM"), make<TPartFM>, {}},
        {QStringLiteral("TDegreeFM"), make<TDegreeFM>, {}},
        {QStringLiteral("TfrmSaCode"), make<TfrmSaCode>, {}},
        {QStringLiteral("TPay_itemFM"), make<TPay_itemFM>, {}},
        {QStringLiteral("TPayExpFM"), make<TPayExpFM>, {}},
        {QStringLiteral("TfrmUser"), make<TfrmUser>, {}},
        {QStringLiteral("TfrmCom"), make<TfrmCom>, {}},
        {QStringLiteral("TfrmGunTae"), make<TfrmGunTae>, {}},
        {QStringLiteral("TfrmGunTaeIn"), make<TfrmGunTaeIn>, [](QWidget &w) { w.findChild<DateEdit *>(QStringLiteral("dedGunTae"))->setText(QStringLiteral("2026-11-05")); static_cast<TfrmGunTaeIn &>(w).DBGrid1DblClick(); }},
        {QStringLiteral("TfrmGTShow"), make<TfrmGTShow>, {}},
        // The sample's daily workers in the month of their attendance.
        {QStringLiteral("TfrmGunTaeIn2"), make<TfrmGunTaeIn2>, [](QWidget &w) { auto &f = static_cast<TfrmGunTaeIn2 &>(w); f.medYear->setText(QStringLiteral("2026-11")); f.btnSearchClick(); }},
        {QStringLiteral("Tfrmilyong"), make<Tfrmilyong>, [](QWidget &w) { static_cast<Tfrmilyong &>(w).setMonth(QStringLiteral("2026-11")); }},
        {QStringLiteral("TfrmJikJong"), make<TfrmJikJong>, {}},
        {QStringLiteral("TfrmHobong"), make<TfrmHobong>, {}},
        {QStringLiteral("TfrmPosiGibon"), make<TfrmPosiGibon>, {}},
        {QStringLiteral("TfrmCalcPay"), make<TfrmCalcPay>, [](QWidget &w) { static_cast<TfrmCalcPay &>(w).chooseMonth(2026, 11); }},
        // The review of the month just run, scrolled to its last columns: the leading ones stay.
        {QStringLiteral("TfrmCalcPay-review"), make<TfrmCalcPay>,
         [](QWidget &w) {
             auto &f = static_cast<TfrmCalcPay &>(w);
             // The month has to be chosen before the run is started. The run's results stay in the
             // shared database, where the payslip entry further down reads them.
             f.chooseMonth(2026, 11);
             f.btnCalcClick();
             f.resize(1000, 600);
             // Lets the layout follow the new size first. The scroll bar's maximum depends on the
             // width of the grid, so a value read before this could belong to the old size.
             QApplication::processEvents();
             // findChild gives null when there is no scroll area of that name; the picture is then
             // taken unscrolled.
             if (auto *grid = f.findChild<QAbstractScrollArea *>(QStringLiteral("dbGrid1")))
                 grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
         }},
        {QStringLiteral("TfrmEmp"), make<TfrmEmp>, {}},
        {QStringLiteral("TfrmAddrSear"), make<TfrmAddrSear>, [](QWidget &w) { static_cast<TfrmAddrSear &>(w).searchFor(QStringLiteral("동")); }},
        {QStringLiteral("TfrmSaInfo-1"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(0)); }},
        {QStringLiteral("TfrmSaInfo-2"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(1)); }},
        {QStringLiteral("TfrmSaInfo-3"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(2)); }},
        {QStringLiteral("TfrmSaInfo-4"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(3)); }},
        {QStringLiteral("TfrmSaInfo-5"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(4)); }},
        {QStringLiteral("TfrmSaInfo-6"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(5)); }},
        {QStringLiteral("TfrmSaInfo-7"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(6)); }},
        {QStringLiteral("TfrmSaInfo-8"), make<TfrmSaInfo>, [](QWidget &w) { static_cast<TfrmSaInfo &>(w).showTab(TfrmSaInfo::Tab(7)); }},
        {QStringLiteral("TEmployeeFM"), make<TEmployeeFM>, [](QWidget &w) { auto &f = static_cast<TEmployeeFM &>(w); f.loadEmployee(QStringLiteral("0001")); f.setPicture(QImage(QStringLiteral(":/NOMATITLE.gif"))); }},
        {QStringLiteral("TfrmInsu"), [](WindowContext &c) -> QWidget * { auto *f = new TfrmInsu(c); f->setEmployee(QStringLiteral("0001"), InsuKind::Gun); return f; }, [](QWidget &w) { static_cast<TfrmInsu &>(w).btnGetAvgClick(); }},
        {QStringLiteral("TfrmGabul"), make<TfrmGabul>, {}},
        {QStringLiteral("TfrmForceSudang"), make<TfrmForceSudang>, {}},
        {QStringLiteral("TfrmHoSu"), [](WindowContext &c) -> QWidget * { return new TfrmHoSu(c, QStringLiteral("직급에 따라"), QStringLiteral("N04"), QStringLiteral("직책수당")); }, {}},
        {QStringLiteral("TKeubYeoFM"), make<TKeubYeoFM>, {}},
        {QStringLiteral("TImKeumFM"), make<TImKeumFM>, {}},
        {QStringLiteral("TKeunTaeFM"), make<TKeunTaeFM>, {}},
        {QStringLiteral("TSaWonJuSoFM"), make<TSaWonJuSoFM>, {}},
        {QStringLiteral("TZeZeCardFM"), make<TZeZeCardFM>, {}},
        {QStringLiteral("TZeZeKiRokFM"), make<TZeZeKiRokFM>, [](QWidget &w) { static_cast<TZeZeKiRokFM &>(w).DateEdit1->setText(QStringLiteral("2026-11-30")); }},
        {QStringLiteral("TJeungMyeongSerFM"),
         [](WindowContext &c) -> QWidget * {
             // The fields are filled while the window is being created, so they already hold their
             // texts when it is first shown, and no prepare step is needed.
             auto *f = new TJeungMyeongSerFM(c, CertificateKind::Employment);
             // Without an employee 0001 the window is still built and pictured, with these two
             // fields left as the constructor made them.
             if (const auto e = CertificateStore::employee(c.dm, QStringLiteral("0001"))) {
                 f->CodeEdit->setText(e->EmpName);
                 f->NameEdit->setText(e->EmpNo);
             }
             f->UseEdit->setText(QStringLiteral("금융기관 제출용"));
             return f;
         },
         {}},
        {QStringLiteral("TfrmPrInsu"), [](WindowContext &c) -> QWidget * { return new TfrmPrInsu(c, InsuKind::Kuk); }, [](QWidget &w) { static_cast<TfrmPrInsu &>(w).medYear->setText(QStringLiteral("2026")); }},
        // The payslips of the sample month, which the review window above has just run. A
        // failed reading is not caught: the gallery stops with it rather than show no pages.
        {QStringLiteral("TReportPreview"),
         [](WindowContext &ctx) -> QWidget * {
             // The same selection and the same layout go to the reading and to the building of the
             // pages, so both speak of one month and one form. Change them together.
             const PayslipSelection s = selectPayslips({QStringLiteral("2026-11"), {}, {}});
             return new TReportPreview(
                 ctx, buildPayslips(PayslipLayout::Legal,
                                    readPayslips(ctx.dm, s, PayslipLayout::Legal),
                                    ctx.dm.caches(), s));
         },
         {}},
        {QStringLiteral("TfrmPayClose"),
         [](WindowContext &ctx) -> QWidget * {
             // The month lists are fixed here rather than read from the database, so this picture
             // does not depend on which months the earlier windows have run.
             return new TfrmPayClose(ctx, {QStringLiteral("2026-10"), QStringLiteral("2026-11")},
                                     {QStringLiteral("2026-08"), QStringLiteral("2026-09")});
         },
         {}},
        {QStringLiteral("TfrmPack"), make<TfrmPack>, {}},
        // Last: it lets go of the database while it is shown.
        {QStringLiteral("TBackupFM"), make<TBackupFM>, {}},
    };
    return windows;
}

// Takes each window through create, show, prepare, grab, close and delete. A picture that cannot
// be saved does not stop the loop. With a null failed such a window is merely absent from the
// returned list, which otherwise follows the order of the table. An exception thrown by a create
// or prepare function is not caught here and ends the whole gallery.
QStringList saveGallery(WindowContext &ctx, const QString &outDir, QStringList *failed)
{
    QStringList written;
    // The result is not needed: if the folder cannot be made, each save below fails and the names
    // end up in failed.
    QDir().mkpath(outDir);
    for (const GalleryWindow &entry : galleryWindows()) {
        // QPointer turns null when the widget is destroyed by someone else. A plain pointer would
        // dangle after a close that frees the window, and the delete at the end would free it
        // twice.
        const QPointer<QWidget> window = entry.create(ctx);
        window->show();
        window->activateWindow();  // as the operator has it: the focus shows
        // Delivers the pending show, layout and activation events, so that prepare works on a
        // window that is really up.
        QApplication::processEvents();
        // Calling an empty std::function would throw, hence the test.
        if (entry.prepare) {
            entry.prepare(*window);
            // A second round, so that what prepare changed is laid out before the picture is
            // taken.
            QApplication::processEvents();
        }
        // The suffix also selects the format, since save is given none: TfrmSaInfo-3 becomes
        // TfrmSaInfo-3.png in outDir.
        const QString path = QDir(outDir).filePath(entry.className + QStringLiteral(".png"));
        if (window->grab().save(path))
            written << path;
        else if (failed)
            *failed << entry.className;
        // Closing comes before deleting so that the window's own close handling runs while the
        // object is still whole; inside the QWidget destructor the overrides of the derived class
        // no longer apply.
        window->close();
        delete window.data();  // a window that frees itself on close is gone already
    }
    return written;
}
