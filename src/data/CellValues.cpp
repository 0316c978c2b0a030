/*
 * Reads one database cell as an amount, count, rate, time, date or flag, and throws a CellRefusal
 * when the content does not fit. Each reader settles blank values and the value's own type first,
 * then parses text, and last applies the sign or range limits. The readers share no state and
 * depend on no call order. cellProblem picks the reader for a rule's kind and turns its exception
 * into a returned text, for callers that want to test a cell without using its value.
 */
#include "data/CellValues.h"

#include "data/DateRoutines.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

namespace {

[[noreturn]] void refuse(const QString &reason) { throw CellRefusal{reason}; }

const QString kNotANumber = QStringLiteral("숫자가 아닙니다.");
const QString kNegative = QStringLiteral("0보다 작을 수 없습니다.");

// The types taken as numbers without parsing; a value of another type is judged by its text.
bool isNumberType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Blank text is all white space; a number never is. Read without making a trimmed copy: this
// runs for most cells of a month's run.
bool isBlankText(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

bool isBlank(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return true;
    if (isNumberType(value))
        return false;
    return isBlankText(value.toString());
}

bool looksNumeric(const QVariant &value)
{
    if (isNumberType(value))
        return true;
    // Used after a parse has failed, to choose the message: "1,234.5" has the shape of a number,
    // so its failure is reported as out of range, while "abc" is reported as no number.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9][0-9,]*(\\.[0-9]*)?$"));
    return number.match(value.toString().trimmed()).hasMatch();
}

}  // namespace

Money cellWon(const ColumnRule &rule, const QVariant &value)
{
    const auto m = Money::fromSqlChecked(value);
    if (!m) {
        if (looksNumeric(value))
            refuse(QStringLiteral("금액으로 다룰 수 있는 범위를 넘습니다."));
        refuse(kNotANumber);
    }
    if (*m < Money() && !rule.mayBeNegative)
        refuse(kNegative);
    return *m;
}

qint64 cellCount(const ColumnRule &rule, const QVariant &value)
{
    // A blank cell leaves n at 0 and still meets the range test below, so a column whose rule
    // starts at 1 refuses it.
    qint64 n = 0;
    if (value.typeId() == QMetaType::LongLong) {
        n = value.toLongLong();
    } else if (!isBlank(value)) {
        bool ok = false;
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            // A double passes as a count only when it is whole and inside the bounds: 3.0 gives 3,
            // while 3.5 differs from its truncated 3 and is refused.
            ok = d > -1e15 && d < 1e15 && d == double(qint64(d));
            n = qint64(d);
        } else if (isNumberType(value)) {
            n = value.toLongLong(&ok);
        } else {
            n = value.toString().trimmed().toLongLong(&ok);
        }
        if (!ok)
            refuse(kNotANumber);
    }
    if (n < rule.lo || n > rule.hi)
        refuse(QStringLiteral("%1에서 %2 사이여야 합니다.").arg(rule.lo).arg(rule.hi));
    return n;
}

Decimal cellRate(const ColumnRule &rule, const QVariant &value)
{
    if (isBlank(value))
        return {};
    // A double column's value is taken through its decimal text, so 150 or 33.5 stay the exact
    // decimals typed.
    const QString text = value.typeId() == QMetaType::Double
                             ? QString::number(value.toDouble(), 'f', 6)
                             : value.toString();
    const auto d = Decimal::parse(text);
    if (!d) {
        // As in cellWon, a text shaped like a number failed because of its size or precision, not
        // its characters, and gets the range message.
        if (looksNumeric(value))
            refuse(QStringLiteral("다룰 수 있는 범위를 넘습니다."));
        refuse(kNotANumber);
    }
    if (d->digits < 0 && !rule.mayBeNegative)
        refuse(kNegative);
    return *d;
}

namespace {

// Blanks, then at most `most` digits (at least one when `need`), then blanks: a part of a time
// as the masked field stores it. Nothing when the part is anything else.
std::optional<int> timePart(QStringView part, int most, bool *tooLong)
{
    // A part without digits yields 0, so ":30" reads as 30 minutes and "8:" as 8 hours. The case
    // of both parts being blank is settled by the caller beforehand.
    qsizetype i = 0;
    while (i < part.size() && part[i] == QLatin1Char(' '))
        ++i;
    int value = 0, digits = 0;
    while (i < part.size() && part[i].isDigit() && part[i].unicode() < 128) {
        // Only the first six digits build the value, which keeps it within 999999 and clear of int
        // overflow; further digits are just counted for the length test.
        value = digits < 6 ? value * 10 + (part[i].unicode() - '0') : value;
        ++digits;
        ++i;
    }
    while (i < part.size() && part[i] == QLatin1Char(' '))
        ++i;
    if (i != part.size())
        return std::nullopt;
    // Reached only when the whole part was blanks and digits, so "123" sets tooLong but "12a" does
    // not.
    if (digits > most) {
        *tooLong = true;
        return std::nullopt;
    }
    return value;
}

}  // namespace

int cellMinutes(const QVariant &value)
{
    if (value.isNull())
        return kEmptyTime;
    const QString text = value.toString();
    // Hours and minutes as the masked field stores them: blanks stand around digits
    // (" 8:30", "8: 5"); "8:5" is 8 h 5 min.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        if (isBlankText(text))
            return kEmptyTime;
        refuse(QStringLiteral("시간(시:분)이 아닙니다."));
    }
    const QStringView hoursPart = QStringView(text).left(colon);
    const QStringView minutesPart = QStringView(text).mid(colon + 1);
    if (isBlankText(hoursPart) && isBlankText(minutesPart))
        return kEmptyTime;
    bool tooLong = false;
    const auto hours = timePart(hoursPart, 2, &tooLong);
    const auto minutes = timePart(minutesPart, 2, &tooLong);
    if (!hours || !minutes) {
        // Both timePart calls share tooLong, so the other tests make sure it was the hours that
        // were too long and the minutes were readable: "123:00" is past 24:00, while "8:123" and
        // "123:456" are reported as no time.
        if (tooLong && hours.has_value() != minutes.has_value() && !hours)
            refuse(QStringLiteral("24:00을 넘는 시간입니다."));
        refuse(QStringLiteral("시간(시:분)이 아닙니다."));
    }
    if (*minutes > 59)
        refuse(QStringLiteral("분이 59를 넘습니다."));
    // The end of the day itself is allowed: 24:00 gives 1440, but 24:01 gives 1441 and is refused.
    if (*hours * 60 + *minutes > 24 * 60)
        refuse(QStringLiteral("24:00을 넘는 시간입니다."));
    return *hours * 60 + *minutes;
}

QString cellDate(const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    // "yyyy-mm-dd" as the windows store it, without a pattern match.
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        bool y = false, m = false, d = false;
        const QDate date(QStringView(text).left(4).toInt(&y), QStringView(text).mid(5, 2).toInt(&m),
                         QStringView(text).mid(8, 2).toInt(&d));
        // toInt also accepts a leading blank or sign, so the first character of each part must be
        // a digit. "2005- 3- 1" therefore fails here and goes on to the pattern below, which
        // returns it padded with zeros; text returned from this branch needs no rewriting.
        if (y && m && d && text.at(0).isDigit() && text.at(5).isDigit() && text.at(8).isDigit()
            && valDate(date))
            return text;
    }
    if (isEmptyDate(text))
        return {};
    // Each part of month and day: digits, or blanks before digits (never after one).
    static const QRegularExpression date(
        QStringLiteral("^([0-9]{4})-( ?[0-9]|[0-9]{2})-( ?[0-9]|[0-9]{2})$"));
    const auto m = date.match(text.trimmed());
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).trimmed().toInt(),
                      m.captured(3).trimmed().toInt());
        // The pattern checks only the shape. A day such as 2005-02-30 matches it, fails here and
        // drops to the refusal, whereas "2005-3-1" becomes "2005-03-01".
        if (valDate(d))
            return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    refuse(QStringLiteral("올바른 날짜가 아닙니다."));
}

bool cellFlag(const QVariant &value)
{
    if (value.typeId() == QMetaType::LongLong) {
        const qlonglong n = value.toLongLong();
        if (n == 0 || n == 1)
            return n == 1;
        refuse(QStringLiteral("0 또는 1이어야 합니다."));
    }
    if (value.isNull())
        return false;
    if (!isNumberType(value)) {
        // Most flags are stored as the one-character texts the windows write.
        const QString t = value.toString();
        if (t.size() == 1 && (t.at(0) == QLatin1Char('0') || t.at(0) == QLatin1Char('1')))
            return t.at(0) == QLatin1Char('1');
        if (isBlankText(t))
            return false;
        const QString trimmed = t.trimmed();
        if (trimmed == QLatin1String("0") || trimmed == QLatin1String("1"))
            return trimmed == QLatin1String("1");
        refuse(QStringLiteral("0 또는 1이어야 합니다."));
    }
    // Number types other than LongLong end here: 1.0 is true, 0.5 or 2 is refused.
    const double d = value.toDouble();
    if (d == 0 || d == 1)
        return d == 1;
    refuse(QStringLiteral("0 또는 1이어야 합니다."));
}

QString cellProblem(const ColumnRule &rule, const QVariant &value)
{
    // The readers are called just for their exception and the values are dropped. A Text column
    // has nothing to check, and exceptions other than CellRefusal pass through to the caller.
    try {
        switch (rule.kind) {
        case CellKind::Text: break;
        case CellKind::Won: cellWon(rule, value); break;
        case CellKind::Count: cellCount(rule, value); break;
        case CellKind::Rate: cellRate(rule, value); break;
        case CellKind::Time: cellMinutes(value); break;
        case CellKind::Date: cellDate(value); break;
        case CellKind::Flag: cellFlag(value); break;
        }
    } catch (const CellRefusal &r) {
        return r.reason;
    }
    return {};
}
