#pragma once

#include <QString>
#include <QVariant>

class TdmZeze;

// The derived texts the record windows show beside the stored codes, one function per kind
// of row. A code that is empty or no longer in INSACODE gives an empty name.

// A job type's pay form as shown: 1 "기본급제" .. 5 "일당제"; another value as stored,
// nothing for NULL.
QString tblJikJongPayTypeGetText(const QVariant &PayType);

// LICENSE.LiceName: the licence's name (group "01").
QString licenseName(TdmZeze &dm, const QString &license);

// FAMILY: ReName (group "02"), SchoolName (group "03"), InMateName "동거" when INMATE is "1".
struct FamilyNames {
    QString ReName, SchoolName, InMateName;
};
FamilyNames familyDerived(TdmZeze &dm, const QString &relation, const QString &school,
                          const QString &inmate);

// Bal.BalCodeName (group "07") and Sang.SangName (group "08").
QString balCodeName(TdmZeze &dm, const QString &balCode);
QString sangName(TdmZeze &dm, const QString &gubn);

// PreWork.WorkDate: "StrDate~EndDate", empty while StrDate is empty or the empty mask.
QString preWorkDate(const QString &StrDate, const QString &EndDate);
