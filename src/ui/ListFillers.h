#pragma once

#include <QString>

class CheckList;
class QComboBox;
class TdmZeze;

// The routines that fill the windows' pick lists and item lists from the data module's caches.
// Line i of a list filled from a cache is entry i of that cache, so the code stored for a
// picked line is the cache's codeAt(i). A list filled earlier is not refreshed when a cache
// is reloaded.

// A drop-down list without free text, holding the names of JobCache.
void cbAdd(TdmZeze &dm, QComboBox *combo);
// The same with DeptCache, PosiCache and HobongCache.
void cbAddDept(TdmZeze &dm, QComboBox *combo);
void cbAddPosi(TdmZeze &dm, QComboBox *combo);
void cbAddHo(TdmZeze &dm, QComboBox *combo);

// kind '1': the names of AllowanceCache, kind '2': DeductionCache; another kind leaves the
// list empty. All unchecked.
void clbAdd(TdmZeze &dm, char kind, CheckList *list);

// The values of field in the rows of table whose gubn is gubn, in the order read; the combo's
// style is left as it is. Table and field are names chosen by the calling code (INSACODE, name).
void cbAddGubn(TdmZeze &dm, const QString &table, const QString &field, QComboBox *combo,
               const QString &gubn);

// Checks the items that one job type (source '1', key JikNo) or employee (source '2', key
// EmpNo) has chosen, from the allowance (kind '1') or deduction (kind '2') cache; everything
// else unchecked, everything unchecked when there is no such row.
void chkReadJik(TdmZeze &dm, char source, char kind, CheckList *list, const QString &key);
