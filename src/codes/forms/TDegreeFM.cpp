/*
 * Sets up the shared code window for positions: the table, captions, control names and name
 * length, with left-aligned codes and the focus on the code box after a double click. Closing
 * reloads the position cache through ReGetPosi.
 */
#include "codes/forms/TDegreeFM.h"

#include "data/TdmZeze.h"

TDegreeFM::TDegreeFM(WindowContext &ctx, QWidget *parent)
    : CodeListWindow(ctx,
                     {CodeListTable::posi(), QStringLiteral("직급등록"),
                      QStringLiteral("DegreeCode_Edit"), QStringLiteral("직급 코드"),
                      QStringLiteral("DegreeName_Edit"), QStringLiteral("직  급  명"),
                      // the column PosiName holds 12 characters
                      12, QStringLiteral("직급 코드"), QStringLiteral("직 급 명"),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      /*doubleClickFocusesName=*/false, [](TdmZeze &dm) { dm.ReGetPosi(); }},
                     parent)
{
    setObjectName(QStringLiteral("DegreeFM"));
}
