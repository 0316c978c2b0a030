#pragma once

#include "data/Money.h"

#include <QString>
#include <array>
#include <optional>

class TdmZeze;

// One of the three BoJeung rows of an employee: Num 1 the institution or guarantee insurance
// (BoName is the institution, no personal columns), Num 2 and 3 the personal guarantors
// (BoReal a relation code of group "02", BoKeum 0).
struct GuaranteePart {
    QString BoName, BoReal, JuminNo, PostNo, Addr, TelNo, StrDate, EndDate, Bigo;
    Money BoKeum;
};

// The guarantees of one employee: the kind (code of group "06") shared by the three rows.
struct Guarantees {
    QString Gubn;
    std::array<GuaranteePart, 3> parts;  // Num 1, 2, 3
};

enum class GuaranteeCheck { Ok, NoKind, NoName };

namespace GuaranteeStore {

// NoKind without a kind; NoName when both guarantors' names and the institution are blank.
GuaranteeCheck check(const Guarantees &g);
QString checkMessage(GuaranteeCheck c);

// The employee's rows in Num order; nullopt when there is none. Throws DbError.
std::optional<Guarantees> load(TdmZeze &dm, const QString &empNo);
// Commits a transaction left open on the connection, then in a transaction of its own updates
// the three rows when the employee has any, else inserts Num 1, 2 and 3. The amount is kept in
// whole won; row 1 gets empty personal columns, rows 2 and 3 the amount 0. Throws DbError after
// rolling back.
void save(TdmZeze &dm, const QString &empNo, const Guarantees &g);
// All rows of the employee; false when there were none. Throws DbError.
bool remove(TdmZeze &dm, const QString &empNo);
bool exists(TdmZeze &dm, const QString &empNo);

}  // namespace GuaranteeStore
