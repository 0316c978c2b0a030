/*
 * Sets up the shared code window for departments, with centred codes, names of up to 30 characters
 * and the focus on the name after a double click; closing reloads through ReGetDept.
 */
#include "codes/forms/TPartFM.h"

#include "data/TdmZeze.h"

TPartFM::TPartFM(WindowContext &ctx, QWidget *parent)
    : CodeListWindow(ctx,
                     {CodeListTable::dept(), QStringLiteral("부서등록"),
                      QStringLiteral("PartCode_Edit"), QStringLiteral("부서 코드"),
                      QStringLiteral("PartName_Edit"), QStringLiteral("부  서  명"), 30,
                      QStringLiteral("부서 코드"), QStringLiteral("부 서 명"), Qt::AlignCenter,
                      /*doubleClickFocusesName=*/true, [](TdmZeze &dm) { dm.ReGetDept(); }},
                     parent)
{
    setObjectName(QStringLiteral("PartFM"));
}
