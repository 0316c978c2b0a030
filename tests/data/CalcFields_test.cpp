/*
 * Checks the display texts derived from stored codes: pay type names, names looked up in INSACODE
 * and the period of an earlier job. Unknown values are not errors here: a pay type without a name
 * is shown as its code, while an INSACODE lookup that finds nothing gives an empty text.
 */
#include "ZezeFixture.h"

#include "data/CalcFields.h"

namespace {

TEST(CalcFields, PayTypeText)
{
    const struct {
        QVariant stored;
        const char *shown;
    } cases[] = {
        {QStringLiteral("01"), "기본급제"}, {QStringLiteral("02"), "직급제"},
        {QStringLiteral("03"), "호봉제"},   {QStringLiteral("04"), "연봉제"},
        {QStringLiteral("05"), "일당제"},   {QStringLiteral("06"), "06"},
        {QStringLiteral("xy"), "xy"},       {QStringLiteral(""), ""},
        {QVariant(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tblJikJongPayTypeGetText(c.stored), QString::fromUtf8(c.shown))
            << c.stored.toString().toStdString();
}

TEST(CalcFields, CodeNamesOfTheRecordRows)
{
    ZezeFolder f;
    // The first value is the code group and the second the code. Code 01 exists in all five
    // groups, so a lookup in the wrong group would return a visibly wrong name.
    f.standard({
        QStringLiteral("insert into INSACODE values ('01', '01', '운전면허')"),
        QStringLiteral("insert into INSACODE values ('02', '01', '배우자')"),
        QStringLiteral("insert into INSACODE values ('03', '01', '대졸')"),
        QStringLiteral("insert into INSACODE values ('07', '01', '승진')"),
        QStringLiteral("insert into INSACODE values ('08', '01', '표창')"),
    });
    auto dm = f.openModule();
    EXPECT_EQ(licenseName(*dm, QStringLiteral("01")), QStringLiteral("운전면허"));
    EXPECT_EQ(licenseName(*dm, QString()), QString());
    EXPECT_EQ(balCodeName(*dm, QStringLiteral("01")), QStringLiteral("승진"));
    EXPECT_EQ(sangName(*dm, QStringLiteral("01")), QStringLiteral("표창"));
    EXPECT_EQ(sangName(*dm, QStringLiteral("02")), QString());  // code since removed

    const FamilyNames withUs = familyDerived(*dm, QStringLiteral("01"), QStringLiteral("01"),
                                             QStringLiteral("1"));
    EXPECT_EQ(withUs.ReName, QStringLiteral("배우자"));
    EXPECT_EQ(withUs.SchoolName, QStringLiteral("대졸"));
    EXPECT_EQ(withUs.InMateName, QStringLiteral("동거"));
    // A null code, the code 09 that has no row, and the flag 0 each give an empty text.
    const FamilyNames apart = familyDerived(*dm, QString(), QStringLiteral("09"), QStringLiteral("0"));
    EXPECT_EQ(apart.ReName, QString());
    EXPECT_EQ(apart.SchoolName, QString());
    EXPECT_EQ(apart.InMateName, QString());
}

TEST(CalcFields, PreWorkPeriod)
{
    EXPECT_EQ(preWorkDate(QStringLiteral("2001-03-02"), QStringLiteral("2004-12-31")),
              QStringLiteral("2001-03-02~2004-12-31"));
    // The bare date mask counts as no start date, and an end date alone makes no period.
    EXPECT_EQ(preWorkDate(QStringLiteral("    -  -  "), QStringLiteral("2004-12-31")), QString());
    EXPECT_EQ(preWorkDate(QString(), QString()), QString());
}

} // namespace
