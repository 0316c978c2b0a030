#include "data/CheckedValues.h"

#include "data/DataValueError.h"
#include "data/DateRoutines.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void refuse(const QString &row, const QString &caption, const QVariant &value,
                         const QString &problem)
{
    throw DataValueError(
        QStringLiteral("%1: %2 '%3'은(는) %4").arg(row, caption, value.toString(), problem));
}

const QString kNotANumber = QStringLiteral("숫자가 아닙니다.");

bool isBlank(const QVariant &value)
{
    return value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty();
}

// A numeric type, or a text that reads as a decimal number of any size ("1e15" aside).
bool looksNumeric(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        break;
    }
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9][0-9,]*(\\.[0-9]*)?$"));
    return number.match(value.toString().trimmed()).hasMatch();
}

}  // namespace

QString employeeRow(const QString &empNo, const QString &empName)
{
    return QStringLiteral("사원 %1 %2").arg(empNo.trimmed(), empName.trimmed());
}

Money checkedMoney(const QVariant &value, const QString &row, const QString &caption)
{
    if (const auto m = Money::fromSqlChecked(value))
        return *m;
    if (looksNumeric(value))
        refuse(row, caption, value, QStringLiteral("금액으로 다룰 수 있는 범위를 넘습니다."));
    refuse(row, caption, value, kNotANumber);
}

int checkedCount(const QVariant &value, const QString &row, const QString &caption, int lo, int hi)
{
    qint64 n = 0;
    if (!isBlank(value)) {
        bool ok = false;
        if (value.typeId() == QMetaType::Double) {
            const double d = value.toDouble();
            ok = d == double(qint64(d)) && d > -1e15 && d < 1e15;
            n = qint64(d);
        } else {
            n = value.toString().trimmed().toLongLong(&ok);
        }
        if (!ok)
            refuse(row, caption, value, kNotANumber);
    }
    if (n < lo || n > hi)
        refuse(row, caption, value.isNull() ? QVariant(QStringLiteral("0")) : value,
               QStringLiteral("%1에서 %2 사이여야 합니다.").arg(lo).arg(hi));
    return int(n);
}

Decimal checkedDecimal(const QVariant &value, const QString &row, const QString &caption)
{
    if (isBlank(value))
        return {};
    // A double column's value is taken through its shortest decimal text, so 150 or 33.5 stay
    // the exact decimals typed.
    const QString text = value.typeId() == QMetaType::Double
                             ? QString::number(value.toDouble(), 'f', 6)
                             : value.toString();
    if (const auto d = Decimal::parse(text))
        return *d;
    if (looksNumeric(value))
        refuse(row, caption, value, QStringLiteral("다룰 수 있는 범위를 넘습니다."));
    refuse(row, caption, value, kNotANumber);
}

QString checkedDate(const QString &text, const QString &row, const QString &caption)
{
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
    refuse(row, caption, text, QStringLiteral("올바른 날짜가 아닙니다."));
}
