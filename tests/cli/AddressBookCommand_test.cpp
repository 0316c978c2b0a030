/*
 * Runs `zezectl addressbook` on the suite's sample workplace and reads the written PDF back as
 * text. The employee numbers found in that text are compared with a list the tests query from the
 * database themselves, so selection and order are checked against the stored rows. Exit code 0
 * goes with a printed book, 1 with an employee code the workplace does not have, and 2 with bad
 * usage.
 */
#include "data/DateRoutines.h"
#include "reports/PdfText.h"
#include "cli/SampleRunSuite.h"
#include "support/Workplace.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class AddressBookCommand : public SampleRunSuite {
protected:
    QString pdf() const { return tmp->path() + "/addressbook.pdf"; }

    // The employee numbers the PDF lists, in the order printed.
    QStringList numbersIn(const QString &text) const
    {
        QStringList out;
        // MultilineOption makes ^ match at the start of each line, not just of the text. The line
        // "0001 경영지원부 ..." gives 0001, while one starting "2026년" gives nothing because no space
        // follows its four digits.
        static const QRegularExpression line(QStringLiteral("^(\\d{4}) "),
                                             QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(text); it.hasNext();)
            out << it.next().captured(1);
        return out;
    }

    // The sample's employees, those in service today with inService.
    QStringList employees(bool currentOnly) const
    {
        TdmZeze dm(dir());
        // EXPECT, because ASSERT_* returns without a value and so cannot stand in a function that
        // returns a list.
        EXPECT_TRUE(dm.open().ok());
        QSqlQuery q = dm.qryOpen("select EmpNo, InDate, OutDate from SaWon order by EmpNo");
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QStringList out;
        while (q.next())
            if (!currentOnly || inService(q.value(1).toString(), q.value(2).toString(), today))
                out << q.value(0).toString();
        return out;
    }
};

TEST_F(AddressBookCommand, WithoutOptionsEveryoneInServiceInNumberOrder)
{
    const CtlRun run = runZezectl({"addressbook", dir(), "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString text = pdfText(pdf(), {"-raw"});
    expectSearchableTitle(text, QStringLiteral("사 원 주 소 록"));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "0001 경영지원부 대표 김민준 서울특별시 강남구 역삼동 823-14 래미안아파트 102동 1201호")))
        << text.toStdString();
    const QStringList current = employees(true);
    EXPECT_EQ(numbersIn(text), current);
    EXPECT_LT(current.size(), employees(false).size());  // the sample has someone who left
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1명").arg(current.size()))) << run.out.toStdString();
}

TEST_F(AddressBookCommand, AllAndRange)
{
    CtlRun run = runZezectl({"addressbook", dir(), "--all", "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(numbersIn(pdfText(pdf(), {"-raw"})), employees(false));

    run = runZezectl({"addressbook", dir(), "--all", "--from", "0003", "--to", "0005", "--pdf", pdf()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(numbersIn(pdfText(pdf(), {"-raw"})), (QStringList{"0003", "0004", "0005"}));

    // The ends are compared whichever option comes first: 0007 to 0005 is refused although --to is
    // written before --from.
    run = runZezectl({"addressbook", dir(), "--to", "0005", "--from", "0007", "--pdf", pdf()});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("앞섭니다"))) << run.err.toStdString();
    // Ends the window could not pick: refused rather than an empty or wrong book.
    for (const char *end : {"abc", "5", "9999"}) {
        // "5" is refused although 0005 exists: a code has to be typed as it is stored, without
        // padding done for the user.
        run = runZezectl({"addressbook", dir(), "--to", end, "--pdf", pdf()});
        EXPECT_EQ(run.code, 1) << end;
        EXPECT_TRUE(run.err.contains(QStringLiteral("등록이 안된 사원 코드입니다. (%1)").arg(end)))
            << run.err.toStdString();
    }
    EXPECT_EQ(runZezectl({"addressbook", dir()}).code, 2);
    EXPECT_EQ(runZezectl({"addressbook", dir(), "--current", "--pdf", pdf()}).code, 2);
}

}  // namespace
