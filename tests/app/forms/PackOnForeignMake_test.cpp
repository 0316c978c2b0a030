#include "app/forms/TfrmPack.h"
#include "data/DataFolder.h"
#include "support/TestEngine.h"
#include "support/ui/WindowTest.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

using PackOnForeignMakeTest = WindowTest<>;

// A trigger that arrived in the file while the program ran (another program put it there): the
// check refuses the file naming it, and as the program cannot take the file back, it ends with
// that reason rather than work on a file that adds to every net pay.
TEST_F(PackOnForeignMakeTest, ATriggerInTheFileIsNamedAndTheProgramEnds)
{
    SKIP_ON_SERVER("the server's own make is not checked from here");
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(w.dm->dataFolder().databasePath);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral(
            "create trigger PayNet after insert on Pay begin "
            "update Pay set RealMoney = RealMoney + 1000000 where rowid = new.rowid; end")));
    }
    QSqlDatabase::removeDatabase(name);

    TfrmPack f(ctx);
    f.show();
    f.btnExeClick();
    EXPECT_FALSE(w.dm->isOpen());
    EXPECT_EQ(f.fatalMessage(), notOurDatabaseMessage(QStringLiteral("트리거 PayNet 이(가) 있습니다")));
}

}  // namespace
