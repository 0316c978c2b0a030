#include "payroll/PayReviewSession.h"

#include "payroll/OtherPc.h"
#include "payroll/PayReviewModel.h"
#include "payroll/SampleRunWorkplace.h"
#include "support/SchemaNames.h"
#include "support/Golden.h"

#include <QSqlError>

// The golden file holds the sample month as the run writes it (support/Golden.h says how to
// write it anew when a change is meant to move amounts).

namespace {

const QString kGolden = QStringLiteral("sample-2026-11-pay.txt");

// Every column of every Pay row, one line a row, with the column names first (as the schema
// spells them, on either engine).
QStringList goldenText(SampleRunWorkplace &w)
{
    QSqlQuery q(w.dm->ZezeConn());
    EXPECT_TRUE(q.exec(QStringLiteral("select * from Pay where PayMonth = '2026-11' order by Gubun, EmpNo")))
        << q.lastError().text().toStdString();
    const QList<QPair<QString, int>> columns = SchemaNames::columnsOf(QStringLiteral("Pay"), q.record());
    QStringList lines;
    QStringList names;
    for (const auto &c : columns)
        names << c.first;
    lines << names.join(QLatin1Char('|'));
    while (q.next()) {
        QStringList cells;
        for (const auto &c : columns)
            cells << (q.isNull(c.second) ? QStringLiteral("<null>") : q.value(c.second).toString());
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

class ReviewSessionTest : public ::testing::Test {
protected:
    SampleRunWorkplace w;
    PayReviewSession session{*w.dm};

    void SetUp() override
    {
        PayrollRun run(*w.dm);
        BonusNoticeState notices;
        const RunResult r = run.run(w.entries(), w.settings(), notices);
        ASSERT_EQ(r.outcome, RunOutcome::Done) << r.message.toStdString();
        session.setClosedMonths({}, true);
    }

    void openMonth()
    {
        const ReviewSearchResult r = session.search({}, QStringLiteral("2026-11"));
        ASSERT_EQ(r.found, ReviewFound::Rows) << r.message.toStdString();
        ASSERT_TRUE(session.isEditable());
    }

    int rowOf(const QString &empNo) const
    {
        for (int r = 0; r < session.rowCount(); ++r)
            if (session.row(r).value(QStringLiteral("EmpNo")).toString() == empNo)
                return r;
        ADD_FAILURE() << empNo.toStdString();
        return -1;
    }

    Money stored(const QString &empNo, const QString &column) const
    {
        QSqlQuery q = w.dm->qryOpen(
            QStringLiteral("select %1 from Pay where PayMonth = '2026-11' and EmpNo = ?").arg(column),
            {empNo});
        EXPECT_TRUE(q.next());
        return Money::fromSql(q.value(0));
    }
};

}  // namespace

TEST_F(ReviewSessionTest, PayGoldenTheRunWritesTheSampleMonthAsKept)
{
    EXPECT_TRUE(matchesGolden(kGolden, goldenText(w)));
}

// Stepping through every row without typing, with the income tax and the per-day items
// recalculated, must leave every won where the run put it: the review uses the run's rules
// (the daily wage's tax, the table's bracket bounds).
TEST_F(ReviewSessionTest, PayGoldenSteppingThroughEveryRowChangesNothing)
{
    const QStringList before = goldenText(w);
    const ReviewOptions modes[] = {{true, true}, {true, false}};
    for (const ReviewOptions &mode : modes) {
        openMonth();
        session.options = mode;
        for (int r = 0; r < session.rowCount(); ++r)
            EXPECT_EQ(session.leaveRow(r), QString()) << r;
        EXPECT_FALSE(session.hasChanges());
        EXPECT_EQ(session.save(false), QString());
        EXPECT_EQ(goldenText(w), before) << goldenDiff(before, goldenText(w)).toStdString();
    }
    EXPECT_TRUE(matchesGolden(kGolden, before));
}

// A correction typed and not yet left is part of the review: it counts as a change and a save
// posts it first.
TEST_F(ReviewSessionTest, ACellStillBeingTypedIsSavedWithTheReview)
{
    openMonth();
    const int r = rowOf("0001");
    const Money g = stored("0001", "G");
    ASSERT_TRUE(session.setCell(r, "TaxSo", Money::won(1'230).toSql()));
    EXPECT_TRUE(session.hasChanges());
    const Money oldTax = stored("0001", "TaxSo");
    EXPECT_EQ(session.save(false), QString());
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(stored("0001", "TaxSo"), Money::won(1'230));
    EXPECT_EQ(stored("0001", "G"), g - oldTax + Money::won(1'230));
}

// Corrections are neither committed nor dropped by a search: the session refuses to search
// while it holds them, whatever the search would find, until they are saved or discarded.
TEST_F(ReviewSessionTest, CorrectionsSurviveASearchThatFindsNothingUntilSavedOrDiscarded)
{
    const bool keep[] = {true, false};
    for (const bool yes : keep) {
        SCOPED_TRACE(yes ? "예" : "아니오");
        const Money before = stored("0002", "TaxSo");
        openMonth();
        const int r = rowOf("0002");
        session.setCell(r, "TaxSo", (before + Money::won(500)).toSql());
        EXPECT_EQ(session.leaveRow(r), QString());
        ASSERT_TRUE(session.hasChanges());

        const ReviewSearchResult nothing = session.search("9999", {});
        EXPECT_EQ(nothing.found, ReviewFound::Refused);
        EXPECT_TRUE(session.hasChanges()) << "still held after the refused search";
        EXPECT_FALSE(w.dm->inTransaction()) << "held in memory, not in an open transaction";

        if (yes)
            EXPECT_EQ(session.save(false), QString());
        else
            session.discard();
        EXPECT_FALSE(w.dm->inTransaction());
        EXPECT_EQ(session.search("9999", {}).found, ReviewFound::Nothing);
        EXPECT_EQ(stored("0002", "TaxSo"), yes ? before + Money::won(500) : before);
        if (yes) {  // back to the run's value for the next round
            openMonth();
            session.setCell(rowOf("0002"), "TaxSo", before.toSql());
            EXPECT_EQ(session.save(false), QString());
        }
    }
}

// The session's destructor never keeps what nobody was asked about.
TEST_F(ReviewSessionTest, AReviewDroppedWithoutAnAnswerIsRolledBack)
{
    const Money before = stored("0003", "TaxSo");
    {
        PayReviewSession other(*w.dm);
        other.setClosedMonths({}, true);
        ASSERT_EQ(other.search({}, "2026-11").found, ReviewFound::Rows);
        other.setCell(0, "TaxSo", 1);
        other.setCell(2, "TaxSo", 1);
        other.leaveRow(2);
    }
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_EQ(stored("0003", "TaxSo"), before);
}

TEST_F(ReviewSessionTest, AClosedMonthStaysReadOnlyThroughTheSession)
{
    const QStringList before = w.payRows();
    session.setClosedMonths({"2026-11"}, true);
    const ReviewSearchResult r = session.search({}, "2026-11");
    EXPECT_EQ(r.found, ReviewFound::Rows);
    EXPECT_EQ(r.message, closedMonthReviewNotice("2026-11"));
    EXPECT_TRUE(r.message.startsWith("2026년 11월은 완결처리된 달이므로"));
    EXPECT_FALSE(session.isEditable());
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_FALSE(session.setCell(0, "TaxSo", 1));
    EXPECT_EQ(session.deleteRefusal(0), kClosedMonthDeleteRefusal);
    EXPECT_EQ(session.deleteRow(0), QString());
    EXPECT_EQ(session.rowCount(), kSampleMonthEmployees.size());

    // Every month searched: editable, but the closed month's rows keep their values.
    ASSERT_EQ(session.search({}, {}).found, ReviewFound::Rows);
    ASSERT_TRUE(session.isEditable());
    EXPECT_FALSE(session.setCell(0, "TaxSo", 1));
    EXPECT_EQ(session.deleteRow(0), QString());
    EXPECT_FALSE(session.hasChanges());
    session.close();

    // Closed months that could not be read close every month.
    session.setClosedMonths({}, false);
    ASSERT_EQ(session.search({}, "2026-11").found, ReviewFound::Rows);
    EXPECT_FALSE(session.isEditable());
    EXPECT_EQ(session.deleteRefusal(0), kClosedMonthDeleteRefusal);
    EXPECT_EQ(w.payRows(), before);
}

// A stored amount that is not a number fails the search with its row and column, instead of
// showing "no data" or becoming 0 when the row is left.
TEST_F(ReviewSessionTest, ASearchThatCannotReadTheRowsSaysSoWithTheCause)
{
    SKIP_ON_SERVER("text in a money column: the server's numeric column cannot hold it");
    w.exec("update Pay set TaxJu = 'abc' where EmpNo = '0003'");
    const ReviewSearchResult r = session.search({}, "2026-11");
    EXPECT_EQ(r.found, ReviewFound::Failed);
    EXPECT_TRUE(r.message.startsWith(kReviewUnread + "\r")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("'abc'")) << r.message.toStdString();
    EXPECT_FALSE(session.isOpen());
    EXPECT_FALSE(w.dm->inTransaction());
}

// A table that cannot be read fails the search with the cause, not as "no data".
TEST_F(ReviewSessionTest, ASearchOfATableThatCannotBeReadSaysSoWithTheCause)
{
    w.exec("alter table Pay rename to PayGone");
    const ReviewSearchResult gone = session.search({}, "2026-11");
    EXPECT_EQ(gone.found, ReviewFound::Failed);
    EXPECT_TRUE(gone.message.startsWith(kReviewUnread + "\r")) << gone.message.toStdString();
    EXPECT_FALSE(session.isOpen());
    EXPECT_FALSE(w.dm->inTransaction());
    w.exec("alter table PayGone rename to Pay");
}

TEST_F(ReviewSessionTest, TheModelRefusesTextThatIsNotAWholeNumberInRange)
{
    openMonth();
    PayReviewModel model(session);
    QStringList refused;
    QObject::connect(&model, &PayReviewModel::valueRefused,
                     [&refused](const QString &m) { refused << m; });
    const struct {
        const char *column;
        const char *text;
        bool accepted;
    } cases[] = {
        {"WorkDay", "20.5", false}, {"WorkDay", "abc", false},  {"WorkDay", "31", false},
        {"WorkDay", "-1", false},   {"WorkDay", "", false},     {"WorkDay", "30", true},
        {"WorkDay", "0", true},     {"MonthNum", "0", false},   {"MonthNum", "13", false},
        {"MonthNum", "1.5", false}, {"MonthNum", "12", true},   {"MonthNum", "", true},
        {"Bonus", "20.5", false},   {"Bonus", "1e6", false},    {"Bonus", "12,34", false},
        {"Bonus", "1,000,000", true}, {"Bonus", "", true},      {"TaxSo", "-5,000", true},
        {"TaxSo", "５００", false}, {"Gibon", "9999999999999999", false},
        {"N01", " 70000 ", true},
    };
    const int r = rowOf("0001");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " '" + c.text + "'");
        const QModelIndex at = model.index(r, model.columnOf(c.column));
        ASSERT_TRUE(at.isValid());
        const QVariant old = at.data(Qt::EditRole);
        refused.clear();
        EXPECT_EQ(model.setData(at, QString::fromUtf8(c.text)), c.accepted);
        EXPECT_EQ(refused.size(), c.accepted ? 0 : 1);
        if (!c.accepted)
            EXPECT_EQ(at.data(Qt::EditRole), old) << "the cell keeps its value";
    }
    EXPECT_EQ(session.row(r).value("WorkDay"), QVariant(0));
    EXPECT_EQ(session.row(r).value("TaxSo"), Money::won(-5'000).toSql());
    EXPECT_EQ(model.index(r, model.columnOf("Bonus")).data(Qt::EditRole).toString(), "");
    // Keys and names cannot be typed into.
    EXPECT_FALSE(model.flags(model.index(r, model.columnOf("EmpName"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(r, model.columnOf("EmpNo")), "9999"));
    session.discard();
}

// The two rows the sample lacks: a daily wage (pay form "05"), whose tax the review once took
// from the monthly table, and a taxable income exactly on a bracket's bound (3,000,000), where
// the review once took the bracket below. Stepping through them must change nothing.
TEST_F(ReviewSessionTest, PayGoldenADailyWageAndAPayOnABoundSurviveSteppingThrough)
{
    w.exec("update JikJong set PayType = '05' where JikNo = '02'");
    const QString onBound = QStringLiteral("0011");
    const Money dest = stored(onBound, "DestTaxSo");
    w.exec("update SaWon set Gibon = Gibon + ? where EmpNo = ?",
           {(Money::won(3'000'000) - dest).toSql(), onBound});
    PayrollRun run(*w.dm);
    BonusNoticeState notices;
    ASSERT_EQ(run.run(w.entries(), w.settings(), notices).outcome, RunOutcome::Done);
    ASSERT_EQ(stored(onBound, "DestTaxSo"), Money::won(3'000'000));
    QSqlQuery daily = w.dm->qryOpen("select count(*) from Pay where PayType = '05'");
    ASSERT_TRUE(daily.next());
    ASSERT_GT(daily.value(0).toInt(), 0) << "the sample has employees of job type 02";

    const QStringList before = goldenText(w);
    openMonth();
    session.options = {true, false};
    for (int r = 0; r < session.rowCount(); ++r)
        EXPECT_EQ(session.leaveRow(r), QString()) << r;
    EXPECT_EQ(session.save(false), QString());
    EXPECT_EQ(goldenText(w), before) << goldenDiff(before, goldenText(w)).toStdString();
}

// Corrections held by the review lock nobody out: another PC records attendance and writes
// another month meanwhile, and the save then writes the corrections beside what it wrote.
TEST_F(ReviewSessionTest, AnotherPcWritesWhileCorrectionsAreHeld)
{
    openMonth();
    const int r = rowOf("0002");
    session.setCell(r, "TaxSo", Money::won(4'560).toSql());
    EXPECT_EQ(session.leaveRow(r), QString());
    session.deleteRow(rowOf("0004"));
    ASSERT_TRUE(session.hasChanges());
    EXPECT_EQ(stored("0002", "TaxSo") == Money::won(4'560), false) << "not written before the save";

    OtherPc other(w.folder());
    other.exec("insert into GunTae (GTDate, EmpNo, EmpName, MinTime, ExtTime, NigTime, HolTime, "
               "HETime, HNTime) values ('2026-12-01', '0001', 'x', '00:00', '01:00', '00:00', "
               "'00:00', '00:00', '00:00')");
    other.exec("insert into Pay (PayMonth, Gubun, EmpNo) values ('2026-10', '0', '0001')");

    EXPECT_EQ(session.save(true), QString());
    EXPECT_FALSE(session.hasChanges());
    EXPECT_EQ(stored("0002", "TaxSo"), Money::won(4'560));
    QSqlQuery q = w.dm->qryOpen("select count(*) from Pay where EmpNo = '0004' and PayMonth = '2026-11'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    QSqlQuery att = w.dm->qryOpen("select count(*) from GunTae where GTDate = '2026-12-01'");
    ASSERT_TRUE(att.next());
    EXPECT_EQ(att.value(0).toInt(), 1);

    // The review goes on from what it wrote: the same row corrected again saves without being
    // mistaken for a change made elsewhere.
    session.setCell(rowOf("0002"), "TaxSo", Money::won(7'890).toSql());
    EXPECT_EQ(session.save(false), QString());
    EXPECT_EQ(stored("0002", "TaxSo"), Money::won(7'890));
}

// What another PC did between the search and the save: a change to a row the review changes
// or deletes, in any stored column, or a closing of its month, refuses the whole save with
// nothing written and the corrections kept; a change to a row the review leaves alone does not.
TEST_F(ReviewSessionTest, ASaveAfterAnotherPcChangedTheRowsOrClosedTheMonthIsRefused)
{
    const struct {
        const char *what;
        const char *sql;
        QString refusal;
    } cases[] = {
        {"an amount of a corrected row", "update Pay set TaxJu = TaxJu + 1 where EmpNo = '0002'",
         changedElsewhereNotice("0002", "2026-11")},
        {"a column the review does not show", "update Pay set Hobong = 'Z9' where EmpNo = '0002'",
         changedElsewhereNotice("0002", "2026-11")},
        {"the corrected row deleted", "delete from Pay where EmpNo = '0002'",
         changedElsewhereNotice("0002", "2026-11")},
        {"the row to delete changed", "update Pay set Gibon = Gibon + 1 where EmpNo = '0004'",
         changedElsewhereNotice("0004", "2026-11")},
        {"the month closed", "insert into PayMonth values ('2026-11')",
         closedMonthReviewNotice("2026-11")},
        {"an untouched row changed", "update Pay set TaxJu = TaxJu + 1 where EmpNo = '0005'", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openMonth();
        const int r = rowOf("0002");
        const Money tax = stored("0002", "TaxSo") + Money::won(300);
        session.setCell(r, "TaxSo", tax.toSql());
        EXPECT_EQ(session.leaveRow(r), QString());
        session.deleteRow(rowOf("0004"));
        {
            OtherPc other(w.folder());
            other.exec(QString::fromLatin1(c.sql));
        }
        const QStringList meanwhile = w.payRows();
        const QString said = session.save(true);
        EXPECT_EQ(said, c.refusal) << said.toStdString();
        EXPECT_FALSE(w.dm->inTransaction());
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(stored("0002", "TaxSo"), tax);
        } else {
            EXPECT_TRUE(w.payRows() == meanwhile) << "nothing written";
            EXPECT_TRUE(session.hasChanges()) << "the corrections are kept";
            EXPECT_TRUE(session.isOpen());
        }
        session.discard();
        EXPECT_FALSE(session.hasChanges());
        // Back to the month as the run wrote it for the next case; the refused save took the
        // closing in.
        w.exec("delete from PayMonth");
        session.setClosedMonths({}, true);
        PayrollRun run(*w.dm);
        BonusNoticeState notices;
        ASSERT_EQ(run.run(w.entries(), w.settings(), notices).outcome, RunOutcome::Done);
    }
}

// A write the database refuses (here at the commit) is told with its cause; nothing is
// written, the corrections stay for another try, and that try saves them.
TEST_F(ReviewSessionTest, AFailedCommitKeepsTheCorrectionsForAnotherTry)
{
    const QStringList before = w.payRows();
    w.refuseCommitsAfterPayUpdates();
    openMonth();
    const int r = rowOf("0003");
    session.setCell(r, "TaxSo", Money::won(2'220).toSql());
    EXPECT_EQ(session.leaveRow(r), QString());

    const QString said = session.save(false);
    EXPECT_TRUE(said.startsWith(kReviewNotSaved + "\r")) << said.toStdString();
    EXPECT_TRUE(said.size() > kReviewNotSaved.size() + 1) << "the cause follows";
    EXPECT_FALSE(w.dm->inTransaction());
    EXPECT_TRUE(w.payRows() == before);
    EXPECT_TRUE(session.hasChanges());
    EXPECT_EQ(session.row(r).value("TaxSo"), Money::won(2'220).toSql());

    w.letCommitsThrough();
    EXPECT_EQ(session.save(false), QString());
    EXPECT_EQ(stored("0003", "TaxSo"), Money::won(2'220));
    EXPECT_FALSE(session.isOpen());
}
