/*
 * Converts and checks date, month and time texts, keeping no state between calls. Work that needs
 * the calendar goes through strToDate and then valDate, as in MonthEndDay, while NextMonth and
 * Validym cut the text by position and inService compares it as it stands. inServiceSql puts the
 * inService rule into a query, so the two must change together.
 */
#include "data/DateRoutines.h"

#include <QRegularExpression>
#include <optional>

namespace {

// A non-negative integer written in digits only (blanks around it allowed).
std::optional<int> digitsToInt(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // toInt alone would also accept a sign, so "-5" or "+5" is turned away here first.
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString orDefault(const QString &part, const char *def)
{
    return part.trimmed().isEmpty() ? QString::fromLatin1(def) : part;
}

} // namespace

QString emptyMaskedDate()
{
    return QStringLiteral("    -  -  ");
}

bool isMaskedBlankDate(const QString &text)
{
    return text.trimmed() == QLatin1String("-  -");
}

bool isEmptyDate(const QString &text)
{
    return text.trimmed().isEmpty() || isMaskedBlankDate(text);
}

bool inService(const QString &inDate, const QString &outDate, const QString &day)
{
    // Text order matches date order while months and days have two digits: "2005-3-1" would sort
    // after "2005-12-01". An empty inDate sorts before every day and so passes.
    return inDate <= day && (isEmptyDate(outDate) || outDate >= day);
}

QString inServiceSql(const QString &prefix)
{
    return QStringLiteral("(%1InDate <= ? and (%1OutDate >= ? or trim(coalesce(%1OutDate, '')) in ('', '-  -')))")
        .arg(prefix);
}

QDate strToDate(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    // The pattern checks the shape alone; QDate makes "2005-02-30" invalid.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

bool valDate(const QDate &d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

QString DateToPeriod(const QString &s)
{
    return QString(s).replace(QLatin1Char('-'), QLatin1Char('.'));
}

QString yDateToStr(const QDate &d)
{
    if (!valDate(d))
        return {};
    return QStringLiteral("%1년 %2월 %3일").arg(d.year()).arg(d.month()).arg(d.day());
}

QString yDaysInPeriod(const QDate &d1, const QDate &d2)
{
    if (!valDate(d1) || !valDate(d2))
        return QStringLiteral("0");
    // The order of the two dates does not matter, and the same day twice gives "1".
    return QString::number(qAbs(d1.daysTo(d2)) + 1);
}

int MonthEndDay(const QString &s)
{
    const QDate d = strToDate(s);
    return valDate(d) ? d.daysInMonth() : 0;
}

QString NextMonth(const QString &ym)
{
    const auto year = digitsToInt(ym.left(4));
    const auto month = digitsToInt(ym.mid(5, 2));
    if (!year || !month || *year < 1 || *month < 1 || *month > 12)
        return {};
    int y = *year;
    int m = *month + 1;
    // December rolls into the next year: "2005-12" gives "2006-01", and "9999-12" gives empty
    // text.
    if (m > 12) {
        m = 1;
        ++y;
    }
    if (y > 9999)
        return {};
    return QStringLiteral("%1-%2").arg(y).arg(m, 2, 10, QLatin1Char('0'));
}

QString Validym(const QString &s)
{
    QString month = s.mid(5, 2).trimmed();
    if (month.size() < 2)
        month.prepend(QLatin1Char('0'));
    return s.left(4).replace(QLatin1Char(' '), QLatin1Char('0')) + QLatin1Char('-') + month;
}

void nullTo0date(QString &s)
{
    s = s.trimmed().replace(QLatin1Char(' '), QLatin1Char('0'));
    // The empty mask has by now been trimmed to "-  -" and its two inner blanks turned into zeros.
    if (s == QLatin1String("-00-"))
        s.clear();
}

void divTime(QString &hh, QString &mm, const QString &t)
{
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    const QString h = colon < 0 ? t : t.left(colon);
    // At most two characters are taken, so "9:30:15" gives "9" and "30".
    const QString m = colon < 0 ? QString() : t.mid(colon + 1, 2);
    hh = h.trimmed().isEmpty() ? QStringLiteral("0") : h.trimmed();
    mm = m.trimmed().isEmpty() ? QStringLiteral("0") : m.trimmed();
}

QString HapTime(const QString &hh, const QString &mm)
{
    return orDefault(hh, "00") + QLatin1Char(':') + orDefault(mm, "00");
}
