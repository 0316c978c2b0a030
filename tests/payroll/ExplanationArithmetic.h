/*
 * Parses the text of an explanation line into exact fractions and reports a test failure where the
 * two sides of an equation disagree. checkedLineAmount is the way in: it drops the label and then
 * either recalculates a daily wage tax, takes the stated amount of a line without an equation, or
 * works through the equations one by one. Their left sides go down through expression, product and
 * term, and term returns to expression for parentheses. Most checks report and carry on with a
 * substitute value, so one bad line can cause several failures.
 */
#pragma once

#include "payroll/DailyWageTax.h"
#include "payroll/IncomeTax.h"
#include "payroll/TaxTable.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>

// Reads an explanation line the way an employee would and does its arithmetic again: the
// numbers printed in the line must give the amount printed at its end, and that amount is what
// the caller compares with the stored column. Knows nothing of how the line was made.

namespace explanation {

// An exact number of won.
struct Rational {
    // Operators and of() keep the fraction reduced with a positive denominator. operator==
    // compares the two fields directly, so 2/4 built without of() would not equal 1/2.
    __int128 num = 0, den = 1;

    static Rational of(__int128 n, __int128 d = 1)
    {
        // The sign moves to the numerator: of(3, -6) becomes -3/6 and then -1/2.
        if (d < 0) {
            n = -n;
            d = -d;
        }
        __int128 a = n < 0 ? -n : n, b = d;
        while (b != 0) {
            const __int128 t = a % b;
            a = b;
            b = t;
        }
        // The divisor found is 0 only for 0/0, where 1 avoids dividing by zero. For 0/5 it is 5,
        // which gives zero its single form 0/1.
        const __int128 g = a == 0 ? 1 : a;
        return {n / g, d / g};
    }
    Rational operator*(const Rational &o) const { return of(num * o.num, den * o.den); }
    Rational operator/(const Rational &o) const { return of(num * o.den, den * o.num); }
    Rational operator+(const Rational &o) const { return of(num * o.den + o.num * den, den * o.den); }
    bool operator==(const Rational &o) const { return num == o.num && den == o.den; }
    // Cut toward zero to a multiple of 10 won.
    Rational cutToTen() const { return of(num / den / 10 * 10); }
};

// "1,234.5" as an exact number.
inline Rational number(QString text)
{
    text.remove(QLatin1Char(','));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // The denominator grows tenfold for each digit after the point, which must be counted before
    // the point is removed: "1,234.5" becomes 12345/10, reduced to 2469/2.
    __int128 den = 1;
    if (dot >= 0) {
        for (qsizetype i = dot + 1; i < text.size(); ++i)
            den *= 10;
        text.remove(dot, 1);
    }
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // Text that is empty, too large or has a second point fails here, and the calculation goes on
    // with zero.
    EXPECT_TRUE(ok) << "no number: " << text.toStdString();
    return Rational::of(n, den);
}

// Fractions of a won are kept, since the internal units are divided exactly and not rounded.
inline Rational wonOf(const Money &m) { return Rational::of(m.units(), Money::kUnitsPerWon); }

// Splits at a separator outside parentheses.
inline QStringList splitTop(const QString &text, const QString &separator)
{
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (depth == 0 && text.mid(i, separator.size()) == separator) {
            parts << text.mid(start, i - start);
            start = i + separator.size();
            // Continues right after the separator, as the loop adds the 1 back. Without a
            // separator the whole text is the single part, so the result is never empty and
            // first() can be used on it.
            i = start - 1;
        }
    }
    parts << text.mid(start);
    return parts;
}

// Declared ahead because term and expression call each other.
inline Rational expression(const QString &text);

// The quantity a term ends with: "통상시급 15,000원", "연장 12시간 30분", "20일", "4.5%", "1.5".
inline Rational term(QString t)
{
    t = t.trimmed();
    // The contents are a whole expression again: "(8시간 + 30분)" gives 8 + 1/2 = 17/2.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        return expression(t.mid(1, t.size() - 2));
    static const QRegularExpression money(QStringLiteral(R"(([\d,]+(?:\.\d+)?)원$)"));
    // Both parts are optional, so this also matches the empty end of any text. That is why it is
    // tried last and only a match longer than zero counts.
    static const QRegularExpression hours(QStringLiteral(R"((?:(\d+)시간)? ?(?:(\d+)분)?$)"));
    static const QRegularExpression days(QStringLiteral(R"((\d+)일$)"));
    static const QRegularExpression percent(QStringLiteral(R"(([\d.]+)%$)"));
    static const QRegularExpression plain(QStringLiteral(R"(^[\d.]+$)"));
    if (const auto m = money.match(t); m.hasMatch())
        return number(m.captured(1));
    if (const auto m = days.match(t); m.hasMatch())
        return number(m.captured(1));
    // 4.5% becomes 9/2 divided by 100, that is 9/200.
    if (const auto m = percent.match(t); m.hasMatch())
        return number(m.captured(1)) / Rational::of(100);
    if (plain.match(t).hasMatch())
        return number(t);
    if (const auto m = hours.match(t); m.hasMatch() && m.capturedLength(0) > 0) {
        const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
        // Counted in minutes and turned into hours: 12시간 30분 is 750/60 = 25/2. A part that is
        // absent reads as 0.
        return Rational::of(h * 60 + min, 60);
    }
    ADD_FAILURE() << "no quantity in term: " << t.toStdString();
    return {};
}

inline Rational product(const QString &text)
{
    Rational r = Rational::of(1);
    for (const QString &factor : splitTop(text, QStringLiteral(" × "))) {
        // Each factor carries its own divisors, which gives the same result as working from left
        // to right: "100 ÷ 4 × 2" is 25 × 2 = 50.
        const QStringList divided = splitTop(factor, QStringLiteral(" ÷ "));
        r = r * term(divided.first());
        for (qsizetype i = 1; i < divided.size(); ++i)
            r = r / term(divided.at(i));
    }
    return r;
}

inline Rational expression(const QString &text)
{
    Rational r;
    // Sums are split before products, so multiplication binds tighter. There is no subtraction.
    for (const QString &p : splitTop(text, QStringLiteral(" + ")))
        r = r + product(p);
    return r;
}

inline Money moneyOf(const QString &text)
{
    return *Money::parse(QString(text).remove(QStringLiteral("원")));
}

// The last amount a text names.
inline std::optional<Money> lastAmount(const QString &text)
{
    static const QRegularExpression money(QStringLiteral(R"(([\d,]+(?:\.\d+)?)원)"));
    std::optional<Money> last;
    for (auto it = money.globalMatch(text); it.hasNext();)
        last = moneyOf(it.next().captured(1));
    return last;
}

inline QString captured(const QString &text, const char *pattern)
{
    const auto m = QRegularExpression(QString::fromUtf8(pattern)).match(text);
    EXPECT_TRUE(m.hasMatch()) << pattern << " not in " << text.toStdString();
    return m.captured(1);
}

// The tax lines name what the tax was looked up from; the look-up is done again here.
inline void checkTax(const QString &body, Money stated, const TaxTable &table)
{
    // The label becomes part of a regular expression, so its parenthesis is escaped. That
    // parenthesis also tells the month's own "(과세소득" from "이전 과세소득" in a bonus line.
    const auto amount = [&](const char *label) {
        return moneyOf(captured(body, (QByteArray(label) + " ([\\d,]+)원").constData()));
    };
    const auto fam = [&] { return captured(body, "부양가족 (\\d+)명").toInt(); };
    if (body.startsWith(QStringLiteral("간이세액표")))
        EXPECT_EQ(table.monthlyTax(amount("\\(과세소득"), fam()), stated) << body.toStdString();
    else if (body.startsWith(QStringLiteral("상여")))
        EXPECT_EQ(averagedIncomeTax(amount("이전 과세소득"), amount("기납부"), amount("\\(과세소득"),
                                    captured(body, "상여 (\\d+)개월").toInt(), fam(), table),
                  stated)
            << body.toStdString();
}

// The amount the line states, after checking that its own numbers give it. Lines of the tax
// table are looked up again when a table is given.
inline Money checkedLineAmount(const QString &line, const TaxTable *table = nullptr)
{
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    EXPECT_GT(colon, 0) << line.toStdString();
    const QString body = line.mid(colon + 2);
    // This tax is cut day by day and withheld only from a minimum on, so it is recalculated by the
    // rule from the daily rate and the days named in the line.
    if (body.startsWith(QStringLiteral("일용근로"))) {
        const Money stated = *lastAmount(body);
        EXPECT_EQ(dailyWageTax(moneyOf(captured(body, "일급 ([\\d,]+)원")),
                               captured(body, "(\\d+)일\\)").toInt()),
                  stated)
            << line.toStdString();
        return stated;
    }
    if (!body.contains(QStringLiteral(" = "))) {
        // A line saying that nothing is paid counts as zero and needs no amount.
        if (body.contains(QStringLiteral("지급하지 않음")))
            return Money();
        const std::optional<Money> stated = lastAmount(body);
        EXPECT_TRUE(stated.has_value()) << line.toStdString();
        if (table && stated)
            checkTax(body, *stated, *table);
        return stated.value_or(Money());
    }
    Rational sum;
    Money last;
    for (const QString &segment : body.split(QStringLiteral("; "))) {
        // The total must equal the amounts stated before it. It is not added to the sum itself,
        // but becomes the amount returned.
        if (segment.startsWith(QStringLiteral("합계 "))) {
            last = moneyOf(segment.mid(3));
            EXPECT_EQ(wonOf(last), sum) << line.toStdString();
            continue;
        }
        const QStringList sides = segment.split(QStringLiteral(" = "));
        if (sides.size() != 2)
            continue;  // a remark, such as the bound applied
        // A marked cut must be the exact result cut to 10 won and must have removed something:
        // 2,150,000 × 0.65% = 13,975 is stated as 13,970. Without the mark the two sides must be
        // equal.
        const bool cut = sides[1].endsWith(QStringLiteral(" (10원 미만 절사)"));
        last = moneyOf(sides[1].section(QLatin1Char(' '), 0, 0));
        const Rational exact = expression(sides[0]);
        if (cut) {
            EXPECT_EQ(exact.cutToTen(), wonOf(last)) << line.toStdString();
            EXPECT_FALSE(exact == wonOf(last)) << "a cut that cut nothing: " << line.toStdString();
        } else {
            EXPECT_EQ(exact, wonOf(last)) << line.toStdString();
        }
        // Adds the stated amount, not the exact one, because the total is made of amounts already
        // cut: 64,390 + 4,210 = 68,600.
        sum = sum + wonOf(last);
    }
    return last;
}

}  // namespace explanation
