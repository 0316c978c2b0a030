/*
 * Turns the cells badStoredCells finds into one message; the folder version opens the database and
 * hands its connection to the other, which does the checking.
 */
#include "datacare/ValueCheck.h"

#include "data/DbError.h"
#include "data/StoredValues.h"
#include "data/TdmZeze.h"

namespace ValueCheck {

CareResult run(const QString &programFolder)
{
    // Stays in scope until the inner run has returned.
    TdmZeze dm(programFolder);
    const OpenResult opened = dm.openWithoutCaches();
    if (!opened.ok())
        return CareResult::refused(opened.message);
    return run(dm.ZezeConn());
}

CareResult run(const QSqlDatabase &db)
{
    QList<BadCell> bad;
    try {
        bad = badStoredCells(db);
    } catch (const DbError &e) {
        return CareResult::refused(failureMessage(QStringLiteral("저장된 값을 읽지 못했습니다."), e));
    }
    if (bad.isEmpty())
        return CareResult::done(QStringLiteral("저장된 값 검사 결과 이상이 없습니다."));
    QStringList lines;
    for (const BadCell &b : bad)
        lines << b.message();
    // The count follows the cells, so two bad cells give three lines.
    lines << QStringLiteral("저장된 값 중 %1개가 그 칸에 맞지 않습니다. 해당 화면에서 고쳐 주세요.")
                 .arg(bad.size());
    return CareResult::refused(lines.join(QLatin1Char('\r')));
}

}  // namespace ValueCheck
