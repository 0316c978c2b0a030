#include "payroll/forms/TfrmCalcPay.h"

#include "data/TdmZeze.h"
#include "support/ui/WindowTest.h"

#include <QMainWindow>
#include <QScreen>

namespace {

class PayWindowPlaceTest : public WindowTest<> {};

// The pay window stands within the screen's available area, frame included: the first time
// it covers the main window it was opened from; a size kept from a larger screen is cut to
// this one; a size that fits is kept.
TEST_F(PayWindowPlaceTest, ThePayWindowStandsWithinTheScreen)
{
    ASSERT_TRUE(w.ready());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main;
    // The whole width: the pay window is at least about 800 pixels wide.
    main.setGeometry(available.adjusted(2, 30, -2, -40));
    activate(main);

    const struct {
        const char *what;
        QString saved;  // the size kept in telva.ini
        QSize size;     // the window's size; empty: it covers the main window
    } cases[] = {
        {"first time", QString(), QSize()},
        {"kept from a larger screen", QStringLiteral("3000,2000"), available.size() - QSize(4, 4)},
        {"kept and fitting", QStringLiteral("796,500"), QSize(796, 500)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.saved.isEmpty())
            ASSERT_TRUE(w.dm->iniWriteStr(QStringLiteral("Windows"), QStringLiteral("frmCalcPaySize"), c.saved));
        TfrmCalcPay f(ctx, &main);
        activate(f);
        EXPECT_TRUE(available.contains(f.frameGeometry()))
            << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
            << f.frameGeometry().width() << "x" << f.frameGeometry().height();
        if (c.size.isEmpty())
            EXPECT_EQ(f.frameGeometry(), main.frameGeometry());
        else
            EXPECT_EQ(f.size(), c.size);
        f.close();
    }
}

}  // namespace
