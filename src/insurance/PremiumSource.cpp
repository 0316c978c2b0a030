/*
 * Loads from the database and the settings file what calculatePremium needs: rates and bounds, an
 * employee's items, the annual bonus, the tax rules and the averages of past pay. The items start
 * with zero amounts; applyAverages later fills them from the averages, matching by code. The month
 * helpers at the end deal with the period that limits the averages.
 */
#include "insurance/PremiumSource.h"

#include "data/DbError.h"
#include "data/InsuranceSettings.h"
#include "data/StoredRows.h"
#include "data/TdmZeze.h"

#include <QRegularExpression>
#include <QVariant>

namespace {

// The Pay amount columns an item may name; anything else never reaches the SQL text.
bool isPayColumn(const QString &code)
{
    // Accepts N01 to N20 and G01 to G10, in capitals. "N21", "N1" and "G11" do not match.
    static const QRegularExpression slot(QStringLiteral("^(N(0[1-9]|1[0-9]|20)|G(0[1-9]|10))$"));
    return code == QLatin1String("Gibon") || slot.match(code).hasMatch();
}

QString slotCode(QChar kind, int n)
{
    // Pads the number to two digits: N and 3 give "N03".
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
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SuDang")},
                 QStringLiteral("select SuGongName from SuDang where SuGongNo = ?"), {code});
    // A code without a SuDang row gets an empty name, and its item is still listed.
    return q.next() ? q.text(0) : QString();
}

QList<InsuItem> PremiumSource::items(const QString &empNo, InsuKind kind)
{
    QList<InsuItem> list;
    QStringList codes;
    for (int n = 1; n <= 20; ++n)
        codes << slotCode(QLatin1Char('N'), n);
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select EmpNo, EmpName, %1 from SaWon where EmpNo = ?")
                     .arg(codes.join(QStringLiteral(", "))),
                 {empNo}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    // An unknown employee gives an empty list, without even the base pay line.
    if (!q.next())
        return list;
    list.append({QStringLiteral("Gibon"), QStringLiteral("기본급"), Money()});
    QStringList chosen;
    for (int n = 0; n < codes.size(); ++n) {
        // Columns 0 and 1 are EmpNo and EmpName, so the flag of N01 is column 2 and that of N20
        // column 21.
        if (q.flag(2 + n))
            chosen << codes.at(n);
    }
    for (const QString &code : chosen)
        list.append({code, getSuGongName(code), Money()});
    // Only the health base has the other two premiums taken off, so only its list carries them.
    if (kind == InsuKind::Gun) {
        list.append({QStringLiteral("G01"), QStringLiteral("국민연금"), Money()});
        list.append({QStringLiteral("G02"), QStringLiteral("고용보험"), Money()});
    }
    return list;
}

Money PremiumSource::annualBonus(const QString &empNo)
{
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SaWon")},
                 QStringLiteral("select EmpNo, EmpName, Gibon, Bonus from SaWon where EmpNo = ?"),
                 {empNo}, {QStringLiteral("EmpNo"), QStringLiteral("EmpName")});
    if (!q.next())
        return Money();
    // The percentage is stored in a money column, whose units are ten-thousandths. Base pay of
    // 2,000,000 with a bonus of 400 gives 8,000,000 for the year.
    const Money bonus = q.won(3);
    // Bonus is a percent of the monthly base pay, exact to four decimals.
    return q.won(2).percent(Decimal{bonus.units(), 4});
}

ItemTaxes PremiumSource::itemTaxes()
{
    ItemTaxes taxes;
    StoredRows q(dm_.ZezeConn(), {QStringLiteral("SuDang")},
                 QStringLiteral("select SuGongNo, GuTax, TaxHando, ynGoYong from SuDang"), {},
                 {QStringLiteral("SuGongNo")});
    // Codes without a row are simply absent, which the calculator treats as counting in full.
    // Should a code occur twice, the row read last wins.
    while (q.next())
        taxes.insert(q.text(0), {q.text(1), q.won(2), q.flag(3)});
    return taxes;
}

// Averages the named Pay columns over the employee's rows from one month to another, both
// included. An empty bound leaves that side open. Bounds are compared as text, which follows the
// calendar only for "yyyy-mm", and they are not checked here.
PremiumSource::Averages PremiumSource::averages(const QString &empNo, const QString &from,
                                                const QString &to, const QStringList &codes)
{
    // The condition and its binds grow in step and serve both queries below, so the count and the
    // sums cover the same rows.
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
    StoredRows count(dm_.ZezeConn(), {QStringLiteral("Pay")},
                     QStringLiteral("select count(*) from Pay where ") + where, binds);
    count.one();
    result.payCount = int(count.count(0));
    // A count of zero later makes calculatePremium answer NotLoaded.
    if (result.payCount == 0)
        return result;

    QStringList columns;
    for (const QString &code : codes) {
        // Column names cannot be bound as parameters and go into the SQL text, so only known ones
        // are let in. A repeated code is read once.
        if (isPayColumn(code) && !columns.contains(code))
            columns << code;
    }
    // payCount is already set, so the caller can tell this from a period without pay rows.
    if (columns.isEmpty())
        return result;

    // Summed exactly here rather than by the engine's avg, which works in binary fractions.
    QList<Money> sums(columns.size());
    QList<int> counted(columns.size(), 0);
    StoredRows rows(dm_.ZezeConn(), {QStringLiteral("Pay")},
                    QStringLiteral("select EmpNo, PayMonth, %1 from Pay where ")
                            .arg(columns.join(QStringLiteral(", "))) + where,
                    binds, {QStringLiteral("EmpNo"), QStringLiteral("PayMonth")});
    while (rows.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            // An empty field counts neither in the sum nor in the divisor: 100,000, empty and
            // 200,000 average 150,000. A stored zero does count.
            if (rows.isNull(2 + i))
                continue;
            sums[i] += rows.won(2 + i);
            ++counted[i];
        }
    }
    for (int i = 0; i < columns.size(); ++i) {
        // A column that is empty in every row averages to zero instead of dividing by zero.
        const Money average = counted.at(i) ? sums.at(i).dividedBy(counted.at(i)) : Money();
        result.keum.insert(columns.at(i), Won(average));
    }
    return result;
}

// Overwrites the amount of every item. G01 and G02 take the two premiums handed in, not the
// averages of their Pay columns, and a code without an average falls to zero.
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

// Needs all seven characters: "2026-11" passes, "2026-1", "2026-13" and an empty text do not.
bool isWholeMonth(const QString &month)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{4}-(0[1-9]|1[0-2])$"));
    return whole.match(month).hasMatch();
}

QString monthBound(const QString &maskedText)
{
    // An untouched mask trims to "-" and becomes the empty text that averages takes as no bound. A
    // half-typed month comes back as it stands, and isWholeMonth would refuse it.
    const QString trimmed = maskedText.trimmed();
    return trimmed == QLatin1String("-") || trimmed.isEmpty() ? QString() : maskedText;
}
