#include "insurance/PremiumSource.h"

#include "data/DbError.h"
#include "data/InsuranceSettings.h"
#include "data/TdmZeze.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// The Pay amount columns an item may name; anything else never reaches the SQL text.
bool isPayColumn(const QString &code)
{
    static const QRegularExpression slot(QStringLiteral("^(N(0[1-9]|1[0-9]|20)|G(0[1-9]|10))$"));
    return code == QLatin1String("Gibon") || slot.match(code).hasMatch();
}

QString slotCode(QChar kind, int n)
{
    return QStringLiteral("%1%2").arg(kind).arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

PremiumSource::PremiumSource(TdmZeze &dm) : dm_(dm) {}

PremiumSettings PremiumSource::settings() const
{
    // The payroll's own readers: a malformed rate is refused here as it is there.
    const InsuranceRates rates = readInsuranceRates(dm_.telva());
    const IncomeBounds bounds = readIncomeBounds(dm_.telva());
    PremiumSettings s;
    s.lawKuk = rates.LawKuk;
    s.lawGo = rates.LawGo;
    s.lawGun = rates.LawGun;
    s.lawJangKi = rates.LawJangKi;
    s.minWonKuk = bounds.MinWonKuk;
    s.maxWonKuk = bounds.MaxWonKuk;
    s.minWonGun = bounds.MinWonGun;
    s.maxWonGun = bounds.MaxWonGun;
    return s;
}

QString PremiumSource::getSuGongName(const QString &code)
{
    QSqlQuery q = dm_.qryOpen(QStringLiteral("select SuGongName from SuDang where SuGongNo = ?"),
                              {code});
    return q.next() ? q.value(0).toString() : QString();
}

QList<InsuItem> PremiumSource::items(const QString &empNo, InsuKind kind)
{
    QList<InsuItem> list;
    QSqlQuery q = dm_.qryOpen(QStringLiteral("select * from SaWon where EmpNo = ?"), {empNo});
    if (!q.next())
        return list;
    list.append({QStringLiteral("Gibon"), QStringLiteral("기본급"), Money()});
    QStringList chosen;
    for (int n = 1; n <= 20; ++n) {
        const QString code = slotCode(QLatin1Char('N'), n);
        if (q.value(code).toString() == QLatin1String("1"))
            chosen << code;
    }
    for (const QString &code : chosen)
        list.append({code, getSuGongName(code), Money()});
    if (kind == InsuKind::Gun) {
        list.append({QStringLiteral("G01"), QStringLiteral("국민연금"), Money()});
        list.append({QStringLiteral("G02"), QStringLiteral("고용보험"), Money()});
    }
    return list;
}

Money PremiumSource::annualBonus(const QString &empNo)
{
    QSqlQuery q =
        dm_.qryOpen(QStringLiteral("select Gibon, Bonus from SaWon where EmpNo = ?"), {empNo});
    if (!q.next())
        return Money();
    const Money bonus = Money::fromSql(q.value(1));
    // Bonus is a percent of the monthly base pay, exact to four decimals.
    return Money::fromSql(q.value(0)).percent(Decimal{bonus.units(), 4});
}

ItemTaxes PremiumSource::itemTaxes()
{
    ItemTaxes taxes;
    QSqlQuery q = dm_.qryOpen(
        QStringLiteral("select SuGongNo, GuTax, TaxHando, ynGoYong from SuDang"));
    while (q.next()) {
        taxes.insert(q.value(0).toString(),
                     {q.value(1).toString(), Money::fromSql(q.value(2)), q.value(3).toInt() != 0});
    }
    return taxes;
}

PremiumSource::Averages PremiumSource::averages(const QString &empNo, const QString &from,
                                                const QString &to, const QStringList &codes)
{
    QString where = QStringLiteral("EmpNo = ?");
    QVariantList binds{empNo};
    if (!from.isEmpty()) {
        where += QStringLiteral(" and PayMonth >= ?");
        binds << from;
    }
    if (!to.isEmpty()) {
        where += QStringLiteral(" and PayMonth <= ?");
        binds << to;
    }

    Averages result;
    QSqlQuery count = dm_.qryOpen(QStringLiteral("select count(*) from Pay where ") + where, binds);
    result.payCount = count.next() ? count.value(0).toInt() : 0;
    if (result.payCount == 0)
        return result;

    QStringList columns;
    for (const QString &code : codes) {
        if (isPayColumn(code) && !columns.contains(code))
            columns << code;
    }
    if (columns.isEmpty())
        return result;

    // Summed exactly here rather than by the engine's avg, which works in binary fractions.
    QList<Money> sums(columns.size());
    QList<int> counted(columns.size(), 0);
    QSqlQuery rows = dm_.qryOpen(
        QStringLiteral("select %1 from Pay where ").arg(columns.join(QStringLiteral(", "))) + where,
        binds);
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            if (rows.isNull(i))
                continue;
            sums[i] += Money::fromSql(rows.value(i));
            ++counted[i];
        }
    }
    for (int i = 0; i < columns.size(); ++i) {
        const Money average = counted.at(i) ? sums.at(i).dividedBy(counted.at(i)) : Money();
        result.keum.insert(columns.at(i), Won(average));
    }
    return result;
}

void applyAverages(QList<InsuItem> &items, const PremiumSource::Averages &averages, Money kuk,
                   Money go)
{
    for (InsuItem &item : items) {
        if (item.code == QLatin1String("G01"))
            item.keum = kuk;
        else if (item.code == QLatin1String("G02"))
            item.keum = go;
        else
            item.keum = averages.keum.value(item.code);
    }
}

bool isWholeMonth(const QString &month)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{4}-(0[1-9]|1[0-2])$"));
    return whole.match(month).hasMatch();
}

QString monthBound(const QString &maskedText)
{
    const QString trimmed = maskedText.trimmed();
    return trimmed == QLatin1String("-") || trimmed.isEmpty() ? QString() : maskedText;
}
