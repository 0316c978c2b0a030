/*
 * Checks how prepareNotice turns a request and the stored employee row into the texts of an
 * attendance notice, or into a refusal with its sentence. The fixture stores four employees that
 * differ mainly in their entry date, and its tests start from filled(), a request that passes for
 * employee 0001, and change what they are about. Input the operator can correct comes back as a
 * refusal in the result, while a stored date that cannot be read is thrown as a DataValueError.
 * The last test pins the list whose positions serve as the kind numbers.
 */
#include "reports/NoticeFormData.h"

#include "data/DataValueError.h"
#include "support/Workplace.h"

#include <gtest/gtest.h>

namespace {

class NoticeFormData : public ::testing::Test {
protected:
    Workplace w;

    void SetUp() override
    {
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs against a workplace that did not open.
        ASSERT_TRUE(w.ready());
        // Department and position share the code 91 but have different names, so a mix-up of the
        // two lookups would show in deptName and posiName.
        w.exec("insert into Dept (DeptNo, DeptName) values ('91', '총무부')");
        w.exec("insert into Posi (PosiNo, PosiName) values ('91', '과장')");
        w.exec("insert into SaWon (EmpNo, EmpName, DeptNo, PosiNo, InDate) "
               "values ('0001', '김하늘', '91', '91', '2010-04-01')");
        // Entry dates a notice leaves empty (none, the empty mask) and one it refuses.
        w.exec("insert into SaWon (EmpNo, EmpName, InDate) values ('0002', '이바다', '')");
        w.exec("insert into SaWon (EmpNo, EmpName, InDate) values ('0003', '박구름', '    -  -  ')");
        // This text has the full shape of a date and fails only against the calendar, which a
        // check of the digits alone would let through.
        w.exec("insert into SaWon (EmpNo, EmpName, InDate) values ('0004', '최별', '2010-02-30')");
    }

    // Builds a request that passes each check when the number is 0001: kind 2 lies within 0 to 7,
    // the three dates are valid and the period runs forward. A test that changes one field can
    // therefore put the outcome down to that field.
    static NoticeRequest filled(const QString &empNo = "0001")
    {
        NoticeRequest r;
        r.empNo = empNo;
        r.kind = 2;
        r.from = QDate(2013, 5, 2);
        r.to = QDate(2013, 5, 4);
        r.written = QDate(2013, 4, 30);
        r.tel = "010-1111-2222";
        r.place = "부산 본가";
        r.deputy = "정대리";
        return r;
    }
};

TEST_F(NoticeFormData, FilledFormTakesTheEmployeeRowAndTheFields)
{
    const NoticeResult r = prepareNotice(*w.dm, filled());
    // Stops here on a refusal, because the form's fields mean something only when the result is
    // ok.
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const NoticeForm &f = r.form;
    EXPECT_FALSE(f.blank);
    EXPECT_EQ(f.kind, 2);
    EXPECT_EQ(f.deptName, "총무부");
    EXPECT_EQ(f.empName, "김하늘");
    EXPECT_EQ(f.posiName, "과장");
    EXPECT_EQ(f.inDate, "2010년 4월 1일");
    EXPECT_EQ(f.fromLine, "2013년 5월 2일 부터");
    EXPECT_EQ(f.toLine, "2013년 5월 4일 까지");
    // Both ends count: the 2nd, 3rd and 4th of May make 3 days, where a plain difference of the
    // dates would give 2.
    EXPECT_EQ(f.days, "3일간");
    EXPECT_EQ(f.written, "2013년 4월 30일");
    EXPECT_EQ(f.place, "부산 본가");
    EXPECT_EQ(f.tel, "010-1111-2222");
    EXPECT_EQ(f.deputy, "정대리");
}

TEST_F(NoticeFormData, DayCountCountsBothEndsAcrossMonthsAndLeapDays)
{
    // The same day twice is 1 day, not 0. From 28 February to 1 March 2024 the 29th lies between,
    // which makes 3, and the last period crosses the turn of the year.
    const struct {
        QDate from, to;
        const char *days;
    } cases[] = {
        {{2013, 5, 2}, {2013, 5, 2}, "1일간"},
        {{2024, 2, 28}, {2024, 3, 1}, "3일간"},
        {{2026, 12, 31}, {2027, 1, 1}, "2일간"},
    };
    for (const auto &c : cases) {
        NoticeRequest req = filled();
        req.from = c.from;
        req.to = c.to;
        const NoticeResult r = prepareNotice(*w.dm, req);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.form.days, QString::fromUtf8(c.days)) << c.from.toString().toStdString();
    }
}

TEST_F(NoticeFormData, ABlankEntryDateLeavesItsCellEmptyAndOneThatIsNoDateRefusesTheForm)
{
    for (const char *empNo : {"0002", "0003"}) {
        SCOPED_TRACE(empNo);
        const NoticeResult r = prepareNotice(*w.dm, filled(empNo));
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.form.inDate, "");
        // The name shows that the row was found, so the empty entry date comes from the stored
        // blank and not from a failed lookup.
        EXPECT_FALSE(r.form.empName.isEmpty());
    }
    try {
        // The throw is expected inside this call; the next line is reached only when the date was
        // accepted. An exception of another type is not caught below and fails the test too.
        prepareNotice(*w.dm, filled("0004"));
        ADD_FAILURE() << "printed a 30th of February";
    } catch (const DataValueError &e) {
        // The sentence has to lead the operator to the faulty cell, so it carries the employee's
        // number and name, the column's caption and the stored text unchanged.
        EXPECT_EQ(e.message().toStdString(),
                  "사원 자료 (사원번호 0004, 성명 최별), 입사일자 칸: '2010-02-30'은(는) 올바른 날짜가 아닙니다.");
    }
}

TEST_F(NoticeFormData, RefusalsComeInTheWindowsOrderWithTheirSentences)
{
    using R = NoticeResult::Refusal;
    // Applies one change to a fresh valid request, so no case inherits a change from another.
    const auto with = [](auto change) {
        NoticeRequest r = filled();
        change(r);
        return r;
    };
    // Cases with two faults fix the order of the checks: a missing number wins over a missing
    // kind, and an unknown number over a reversed period. Kind 8 is the first value past the eight
    // kinds, which count from 0.
    const struct {
        const char *what;
        NoticeRequest request;
        R refusal;
        QString message;
    } cases[] = {
        {"no number", with([](NoticeRequest &r) { r.empNo = "  "; }), R::NoEmployee,
         "사원 코드가 누락 되었습니다"},
        // The missing number is told first, even with no kind chosen either.
        {"no number, no kind", with([](NoticeRequest &r) { r.empNo = ""; r.kind = -1; }),
         R::NoEmployee, "사원 코드가 누락 되었습니다"},
        {"no kind", with([](NoticeRequest &r) { r.kind = -1; }), R::NoKind,
         "근태구분을 선택해주세요."},
        {"kind past the list", with([](NoticeRequest &r) { r.kind = 8; }), R::NoKind,
         "근태구분을 선택해주세요."},
        {"unknown number", with([](NoticeRequest &r) { r.empNo = "9999"; }),
         R::UnknownEmployee, "등록이 안된 사원 코드입니다."},
        {"unknown number, reversed period",
         with([](NoticeRequest &r) { r.empNo = "9999"; r.to = QDate(2013, 5, 1); }),
         R::UnknownEmployee, "등록이 안된 사원 코드입니다."},
        {"no first day", with([](NoticeRequest &r) { r.from = QDate(); }), R::BadDate,
         "올바른 날짜를 입력해 주세요."},
        {"no date of writing", with([](NoticeRequest &r) { r.written = QDate(); }), R::BadDate,
         "올바른 날짜를 입력해 주세요."},
        // Printed, this would say "3일간" for a period that does not exist.
        {"ends before it starts", with([](NoticeRequest &r) { r.from = QDate(2013, 5, 4); r.to = QDate(2013, 5, 2); }),
         R::ReversedPeriod, "근태 기간의 마지막 날이 첫 날보다 앞섭니다."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const NoticeResult r = prepareNotice(*w.dm, c.request);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(NoticeFormData, BlankFormIsNotCheckedAndPrintsNoneOfTheEmployee)
{
    NoticeRequest req = filled("9999");  // not even a registered number
    // The number, the period and the missing last day would each be refused on a filled form; this
    // flag alone lets them pass. The kind is still taken over.
    req.blank = true;
    req.kind = 6;
    req.from = QDate(2013, 5, 4);  // reversed: a blank form has no period to check
    req.to = QDate();
    NoticeResult r = prepareNotice(*w.dm, req);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const NoticeForm &f = r.form;
    EXPECT_TRUE(f.blank);
    EXPECT_EQ(f.kind, 6);
    // The joined text is empty only if all five parts are. The deputy is among them although the
    // request names one.
    EXPECT_EQ(f.empName + f.deptName + f.posiName + f.inDate + f.deputy, "");
    EXPECT_EQ(f.fromLine, "   년    월    일 부터");
    EXPECT_EQ(f.toLine, "   년    월    일 까지");
    EXPECT_EQ(f.written, "   년    월    일");
    EXPECT_EQ(f.days, "(     )일간");
    // What the operator typed for reaching the person still prints.
    EXPECT_EQ(f.place, "부산 본가");
    EXPECT_EQ(f.tel, "010-1111-2222");

    // A registered employee does not fill it either.
    req.empNo = "0001";
    // The request is still blank, but this number could be looked up, so an empty name now shows
    // that the row is left out on purpose and not for want of a match.
    r = prepareNotice(*w.dm, req);
    EXPECT_EQ(r.form.empName, "");
}

TEST(NoticeKinds, AreTheEightOfTheWindowInOrder)
{
    // The position in this list is the kind number of a request: 0 is the first entry, 2 the one
    // filled() asks for and 7 the last. Reordering it would change what a stored number means to
    // its callers.
    EXPECT_EQ(noticeKinds(), (QStringList{"경조", "하계", "년,월차", "교육", "공과", "결근", "지각",
                                          "조퇴"}));
}

}  // namespace
