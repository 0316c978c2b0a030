/*
 * Runs three exports in one payslip window and compares the placement of its controls before and
 * after each. layoutOf() turns the window into a map of text entries, taken once before the first
 * export and again after each one. The exports share the window, the prompter and the program
 * folder, and their order matters because the second JPG run replaces what the first one made.
 */
#include "reports/forms/TKeubYeoFM.h"

#include "reports/PayslipWorkplace.h"
#include "ui/KoreanFont.h"
#include "ui/MaskedEdit.h"
#include "ui/ModalRunner.h"
#include "ui/Prompter.h"
#include "ui/Session.h"
#include "ui/WindowContext.h"
#include "app/forms/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Where each of the window's controls stands and whether it shows, and the window's size.
QMap<QString, QString> layoutOf(const QWidget &window)
{
    QMap<QString, QString> out;
    out[QStringLiteral("(window)")] = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
    // Controls without an object name are keyed by class and a running number shared by all
    // classes, such as "QLabel#0" then "QFrame#1". The keys match between two calls only while the
    // same unnamed controls exist in the same order.
    int unnamed = 0;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        const QString name = w->objectName().isEmpty()
                                 ? QStringLiteral("%1#%2").arg(w->metaObject()->className()).arg(unnamed++)
                                 : w->objectName();
        // A hidden control is laid out when it first shows: only where it shows counts.
        const QRect g = w->geometry();
        // The position is relative to the control's parent, and isVisible() is also false when an
        // ancestor is hidden.
        out[name] = w->isVisible() ? QStringLiteral("%1,%2 %3x%4 shown")
                                         .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                   : QStringLiteral("hidden");
    }
    return out;
}

// After an export (pictures or workbook), during which the progress panel showed, every
// control of the payslip window stands where it stood and the window has its size again.
TEST(PayslipLayoutAfterExport, TheWindowLooksAsBeforeAfterEachExport)
{
    applyKoreanFont(*qApp);
    PayslipWorkplace w{5, 3};
    for (const char *no : {"0003", "0001", "0002"})
        w.addPay("2013-03", no, QStringLiteral("사원") + no);
    ScriptedPrompter prompter;
    ScriptedModalRunner modal;
    Session session;
    const OtherWindows windows = programWindows();
    WindowContext ctx{*w.dm, prompter, modal, session, w.folder.program(), windows};
    const QString workbook = QDir(w.folder.program()).filePath(QStringLiteral("명세.xlsx"));
    modal.script(QStringLiteral("QFileDialog"), [&](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(workbook);
        return int(QDialog::Accepted);
    });

    TKeubYeoFM win(ctx);
    // Replaced so that no outside program is started on the exported file.
    win.openFile = [](const QUrl &) { return true; };
    win.show();
    win.activateWindow();
    // Lets the pending show and layout events run, so that the first snapshot is of a settled
    // window.
    QApplication::processEvents();
    win.MonthEdit->setText(QStringLiteral("2013-03"));
    QApplication::processEvents();
    const QMap<QString, QString> before = layoutOf(win);

    // The second entry gives its yes inside run, after the loop has cleared the prompter. An empty
    // told means the export must show no message; the three pictures are for the three employees
    // added above.
    const struct {
        const char *what;
        std::function<void()> run;
        QString told;
    } exports[] = {
        {"JPG", [&] { win.BtnPictureClick(); },
         QDir::toNativeSeparators(QDir::cleanPath(w.folder.program() + "JPG"))
             + QStringLiteral(" 폴더에 저장되었습니다. (그림 3장)")},
        {"JPG again, replacing the set", [&] { prompter.answer(true); win.BtnPictureClick(); },
         QDir::toNativeSeparators(QDir::cleanPath(w.folder.program() + "JPG"))
             + QStringLiteral(" 폴더에 저장되었습니다. (그림 3장)")},
        {"xlsx", [&] { win.btnExcelClick(); }, QString()},
    };
    for (const auto &e : exports) {
        SCOPED_TRACE(e.what);
        prompter.clear();
        e.run();
        // Layout changes still queued by the export are applied before the window is measured.
        QApplication::processEvents();
        if (e.told.isEmpty())
            EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join('|').toStdString();
        else
            EXPECT_EQ(prompter.messages(), QStringList{e.told});
        const QMap<QString, QString> after = layoutOf(win);
        // A control that has vanished reads as an empty string and fails here; one that has been
        // added is caught by the size check below.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        EXPECT_EQ(after.size(), before.size());
    }
}

}  // namespace
