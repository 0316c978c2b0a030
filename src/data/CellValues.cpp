#include "data/CellValues.h"

#include "data/DateRoutines.h"

#include <QDate>
#include <QRegularExpression>

namespace {

[[noreturn]] void refuse(const QString &reason) { throw CellRefusal{reason}; }

const QString kNotANumber = QStringLiteral("숫자가 아닙니다.");
const QString kNegative = QStringLiteral("0보다 작을 수 없습니다.");

bool isBlank(const QVariant &value)
{
    return value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty();
}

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

bool looksNumeric(const QVariant &value)
{
    if (isNumberType(value))
        return true;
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
    qint64 n = 0;
    if (!isBlank(value)) {
        bool ok = false;
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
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
        if (looksNumeric(value))
            refuse(QStringLiteral("다룰 수 있는 범위를 넘습니다."));
        refuse(kNotANumber);
    }
    if (d->digits < 0 && !rule.mayBeNegative)
        refuse(kNegative);
    return *d;
}

int cellMinutes(const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    // Hours and minutes as the masked field stores them: blanks stand before digits only
    // (" 8:30", "8: 5"); "8:5" is 8 h 5 min.
    static const QRegularExpression time(QStringLiteral(R"(^ *([0-9]*) *: *([0-9]{0,2})$)"));
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String(":"))
        return kEmptyTime;
    const auto m = time.match(t);
    if (!m.hasMatch() || m.captured(1).size() > 2)
        refuse(m.hasMatch() && m.captured(1).size() > 2
                   ? QStringLiteral("24:00을 넘는 시간입니다.")
                   : QStringLiteral("시간(시:분)이 아닙니다."));
    const int hours = m.captured(1).toInt();
    const int minutes = m.captured(2).toInt();
    if (minutes > 59)
        refuse(QStringLiteral("분이 59를 넘습니다."));
    if (hours * 60 + minutes > 24 * 60)
        refuse(QStringLiteral("24:00을 넘는 시간입니다."));
    return hours * 60 + minutes;
}

QString cellDate(const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    if (isEmptyDate(text))
        return {};
    // Each part of month and day: digits, or blanks before digits (never after one).
    static const QRegularExpression date(
        QStringLiteral("^([0-9]{4})-( ?[0-9]|[0-9]{2})-( ?[0-9]|[0-9]{2})$"));
    const auto m = date.match(text.trimmed());
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).trimmed().toInt(),
                      m.captured(3).trimmed().toInt());
        if (valDate(d))
            return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    refuse(QStringLiteral("올바른 날짜가 아닙니다."));
}

bool cellFlag(const QVariant &value)
{
    if (isBlank(value))
        return false;
    if (isNumberType(value)) {
        const double d = value.toDouble();
        if (d == 0 || d == 1)
            return d == 1;
    } else {
        const QString t = value.toString().trimmed();
        if (t == QLatin1String("0") || t == QLatin1String("1"))
            return t == QLatin1String("1");
    }
    refuse(QStringLiteral("0 또는 1이어야 합니다."));
}

QString cellProblem(const ColumnRule &rule, const QVariant &value)
{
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
