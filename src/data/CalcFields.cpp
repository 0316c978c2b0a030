/*
 * Turns stored codes into the texts shown beside them. Names are looked up through one helper,
 * which passes a two-digit group and the code to TdmZeze, while pay forms, the 동거 mark and date
 * spans are worked out here without a lookup.
 */
#include "data/CalcFields.h"

#include "data/DateRoutines.h"
#include "data/TdmZeze.h"

namespace {

QString codeName(TdmZeze &dm, const char *gubn, const QString &code)
{
    return code.isEmpty() ? QString() : dm.getZezeName(QLatin1String(gubn), code);
}

} // namespace

QString tblJikJongPayTypeGetText(const QVariant &PayType)
{
    // Trimming serves only the number test: " 3 " shows names[2], 호봉제, while 0, 6 or a word come
    // back as stored, blanks included.
    if (PayType.isNull())
        return {};
    const QString stored = PayType.toString();
    static const char *const names[] = {"기본급제", "직급제", "호봉제", "연봉제", "일당제"};
    bool ok = false;
    const int n = stored.trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= 5)
        return QString::fromUtf8(names[n - 1]);
    return stored;
}

QString licenseName(TdmZeze &dm, const QString &license)
{
    return codeName(dm, "01", license);
}

FamilyNames familyDerived(TdmZeze &dm, const QString &relation, const QString &school,
                          const QString &inmate)
{
    return {codeName(dm, "02", relation), codeName(dm, "03", school),
            inmate == QLatin1String("1") ? QStringLiteral("동거") : QString()};
}

QString balCodeName(TdmZeze &dm, const QString &balCode)
{
    return codeName(dm, "07", balCode);
}

QString sangName(TdmZeze &dm, const QString &gubn)
{
    return codeName(dm, "08", gubn);
}

QString preWorkDate(const QString &StrDate, const QString &EndDate)
{
    // StrDate alone decides; with an empty EndDate the text ends in "~".
    if (isEmptyDate(StrDate))
        return {};
    return StrDate + QLatin1Char('~') + EndDate;
}
