/*
 * Runs a whole workplace on the server and holds it to what the file workplace does. Workplaces
 * are made or copied with zezectl, the sample month is paid, and its Pay rows are compared as text
 * with the golden file. Other tests open the result through TdmZeze, or spoil the data or the
 * settings and check that the refusal names the cause. The fixture's db() creates the database
 * when it is missing, so tests that care whether it exists ask databaseExists() instead.
 */
#include "ServerFixture.h"

#include "data/TdmZeze.h"
#include "payroll/AdvanceStore.h"
#include "support/Golden.h"
#include "support/Zezectl.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// The sample month's Pay rows as the golden file of the file workplace lists them: its own
// columns, in its order, one line a row.
QStringList payLines(QSqlDatabase db)
{
    // The header line of the golden file decides what is selected: a header "EmpNo|Gubun" would
    // give "select EmpNo, Gubun from Pay". Columns outside the header are not compared.
    const QStringList golden = readGolden(QStringLiteral("sample-2026-11-pay.txt"));
    // A missing golden file gives an empty list, not a failure; runSampleMonth checks for that
    // itself.
    if (golden.isEmpty())
        return {};
    const QStringList columns = golden.first().split(QLatin1Char('|'));
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("select %1 from Pay where PayMonth = '2026-11' order by Gubun, EmpNo")
                           .arg(columns.join(QStringLiteral(", ")))))
        << q.lastError().text().toStdString();
    QStringList lines{golden.first()};
    while (q.next()) {
        QStringList cells;
        // Null is spelled out, so that it cannot pass for an empty text.
        for (int i = 0; i < columns.size(); ++i)
            cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

QString out(const CtlRun &r) { return r.out + r.err; }

// The program folder lies in a temporary directory and does not exist until a test runs init,
// which lets each test choose between a server and a file workplace.
class ServerWorkplaceTest : public ServerTest {
protected:
    QTemporaryDir dir;
    QString program() const { return dir.path() + QStringLiteral("/w"); }

    // Needs a workplace at program() whose data is already on the server. The assertions return
    // from this helper only, so the calling test carries on after a failure.
    void runSampleMonth()
    {
        const CtlRun run = runZezectl({QStringLiteral("payroll"), program(), QStringLiteral("--month"),
                                       QStringLiteral("2026-11")});
        ASSERT_EQ(run.code, 0) << out(run).toStdString();
        const QStringList golden = readGolden(QStringLiteral("sample-2026-11-pay.txt"));
        // The first line is the header, so a useful file has at least two. Without this check a
        // missing file would make both lists empty and the comparison below would pass.
        ASSERT_GT(golden.size(), 1) << "the golden file of the sample month is missing";
        EXPECT_EQ(payLines(db()), golden);
    }
};

TEST_F(ServerWorkplaceTest, SampleMadeOnServerPaysAsTheFileWorkplaceWonForWon)
{
    const CtlRun init = runZezectl({QStringLiteral("init"), program(), QStringLiteral("--sample"),
                                    QStringLiteral("--server"), connInfo()});
    ASSERT_EQ(init.code, 0) << out(init).toStdString();
    // The pay data must be in the database alone, while Common.mdb stays a file in the program
    // folder.
    EXPECT_FALSE(QFile::exists(program() + QStringLiteral("/DATA/ZEZE.MDB")));
    EXPECT_TRUE(QFile::exists(program() + QStringLiteral("/DATA/Common.mdb")));
    runSampleMonth();

    // A second init into the same database is refused and leaves it alone.
    const CtlRun again = runZezectl({QStringLiteral("init"), dir.path() + QStringLiteral("/w2"),
                                     QStringLiteral("--server"), connInfo()});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(out(again).contains(QStringLiteral("덮어쓰지 않습니다"))) << out(again).toStdString();
    // The number of lines, header included, is enough to show that the refused init neither
    // emptied nor doubled the month.
    EXPECT_EQ(payLines(db()).size(), readGolden(QStringLiteral("sample-2026-11-pay.txt")).size());
}

TEST_F(ServerWorkplaceTest, CopiedFileWorkplacePaysTheSameAndKeepsNumberingRows)
{
    ASSERT_EQ(runZezectl({QStringLiteral("init"), program(), QStringLiteral("--sample")}).code, 0);
    const CtlRun copy = runZezectl({QStringLiteral("copy"), program(), QStringLiteral("--to-server"), connInfo()});
    ASSERT_EQ(copy.code, 0) << out(copy).toStdString();
    runSampleMonth();

    // The data module opens the copy; a new row gets a number after those copied.
    closeDb();
    TdmZeze dm(program());
    const OpenResult opened = dm.open();
    ASSERT_TRUE(opened.ok()) << opened.message.toStdString();
    // An empty table gives null for max, which coalesce turns into 0, so the comparison below also
    // works without any advances.
    QSqlQuery maxRow = dm.qryOpen(QStringLiteral("select coalesce(max(rowid), 0) from GaBul"));
    ASSERT_TRUE(maxRow.next());
    const qint64 highest = maxRow.value(0).toLongLong();
    AdvanceStore advances(dm);
    AdvanceRow row;
    row.GabulDate = QStringLiteral("2026-11-20");
    row.EmpNo = QStringLiteral("0001");
    row.GabulKeum = Money::won(1000);
    // The copy brings its row numbers along, so the server's counter has to be moved past them.
    // With 7 as the highest, a counter still at its start would hand out 1; the new row must get 8
    // or more.
    EXPECT_GT(advances.save(row), highest);
    // The server is asked what name the connection gave itself; it only has to be something other
    // than empty.
    QSqlQuery app = dm.qryOpen(QStringLiteral("show application_name"));
    ASSERT_TRUE(app.next());
    EXPECT_FALSE(app.value(0).toString().isEmpty());
}

TEST_F(ServerWorkplaceTest, TextInAnAmountIsRefusedByTableRowAndValueAndNothingIsWritten)
{
    ASSERT_EQ(runZezectl({QStringLiteral("init"), program(), QStringLiteral("--sample")}).code, 0);
    {
        const QString name = QStringLiteral("spoil");
        QSqlDatabase f = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        f.setDatabaseName(program() + QStringLiteral("/DATA/ZEZE.MDB"));
        ASSERT_TRUE(f.open());
        QSqlQuery q(f);
        // SQLite stores text that is no number even in a numeric column, so this update succeeds
        // and the copy is the first to object.
        ASSERT_TRUE(q.exec(QStringLiteral("update SaWon set Gibon = 'abc' where EmpNo = '0003'")));
        q.exec(QStringLiteral("select rowid from SaWon where EmpNo = '0003'"));
        ASSERT_TRUE(q.next());
        // The refusal must name the row by this number, so it is read from the file rather than
        // assumed.
        const QString rowid = q.value(0).toString();
        q.finish();
        // The file is let go before zezectl opens it for the copy.
        f.close();
        f = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);

        // Once into a database the copy makes, once into one that exists and is empty.
        for (const bool exists : {false, true}) {
            // db() creates the database as it connects, so it may only be called in the second
            // round. The order of the rounds matters too: once made, the database stays until
            // TearDown.
            if (exists)
                ASSERT_TRUE(db().isOpen());
            const CtlRun copy = runZezectl({QStringLiteral("copy"), program(), QStringLiteral("--to-server"), connInfo()});
            EXPECT_EQ(copy.code, 1);
            for (const QString &named : {QStringLiteral("SaWon"), rowid, QStringLiteral("Gibon"), QStringLiteral("'abc'")})
                EXPECT_TRUE(out(copy).contains(named)) << named.toStdString() << " in " << out(copy).toStdString();
            // In the first round no database may be left behind by the failed copy; in the second
            // the one that was there must remain, without tables.
            EXPECT_EQ(databaseExists(), exists);
            if (exists)
                EXPECT_TRUE(db().tables().isEmpty());
        }
    }
    // The file workplace still names its file.
    QFile davol(program() + QStringLiteral("/davol.ini"));
    // A [SERVER] section would send the program to the server, where the refused copy has left no
    // data.
    ASSERT_TRUE(davol.open(QIODevice::ReadOnly));
    EXPECT_FALSE(davol.readAll().contains("[SERVER]"));
}

TEST_F(ServerWorkplaceTest, OpeningSaysWhyAServerCannotBeUsed)
{
    ASSERT_EQ(runZezectl({QStringLiteral("init"), program(), QStringLiteral("--server"), connInfo()}).code, 0);
    const QString davol = program() + QStringLiteral("/davol.ini");
    QFile f(davol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The settings as init wrote them are the base for every case below.
    const QString written = QString::fromUtf8(f.readAll());
    f.close();
    {
        // Opening with the untouched settings must work first; otherwise the refusals below could
        // have some other cause than the change made.
        TdmZeze dm(program());
        const OpenResult r = dm.open();
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
    }
    // Replaces the whole ini and closes it before the data module reads it, so a case sees its own
    // text and nothing from the case before.
    const auto openWith = [&](const QString &text) {
        QFile w(davol);
        EXPECT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(text.toUtf8());
        w.close();
        TdmZeze dm(program());
        return dm.open();
    };
    // Each case alters a copy of the written text, since replace works in place. Were the searched
    // text not in the ini, nothing would change, the workplace would open and the case would fail
    // rather than pass unnoticed.
    const struct {
        const char *what;
        QString davol;
        OpenError error;
        QString said;
    } cases[] = {
        {"no server at the named socket",
         QString(written).replace(settings().host, QStringLiteral("/nonexistent-zeze")),
         OpenError::ServerUnreachable, QStringLiteral("/nonexistent-zeze")},
        {"a database that is not ours",
         QString(written).replace(QStringLiteral("DATABASE=") + database_, QStringLiteral("DATABASE=postgres")),
         OpenError::NotOurDatabase, QStringLiteral("postgres")},
        {"a password in the ini", written + QStringLiteral("PASSWORD=secret\n"),
         OpenError::ServerSettingsRefused, QStringLiteral(".pgpass")},
    };
    for (const auto &c : cases) {
        const OpenResult r = openWith(c.davol);
        EXPECT_EQ(r.error, c.error) << c.what << ": " << r.message.toStdString();
        // The message must name the actual culprit, such as the socket path or the database, and
        // not only carry the right error code.
        EXPECT_TRUE(r.message.contains(c.said)) << c.what << ": " << r.message.toStdString();
    }
}

}  // namespace
