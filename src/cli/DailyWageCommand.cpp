#include "cli/Commands.h"
#include "cli/OffscreenGui.h"
#include "cli/Options.h"
#include "dailywork/DailyWageRun.h"
#include "data/DataValueError.h"
#include "data/IniFile.h"
#include "data/TdmZeze.h"

// zezectl dailywage DIR --month yyyy-mm
// The daily wage window's calculation for the settings' period of the month; the construction
// name and site manager stay as stored with the month.

namespace {

const QString kUsage = QStringLiteral("사용법: zezectl dailywage DIR --month yyyy-mm");

}  // namespace

int runDailyWage(const QStringList &args)
{
    YearMonth month;
    Options options(kUsage);
    options.value(QStringLiteral("--month"), Options::month(month));
    if (!options.read(args))
        return 2;
    if (options.dir().isEmpty() || !month.given()) {
        options.refuse(QStringLiteral("프로그램 폴더와 대상 년월(--month)이 필요합니다."));
        return 2;
    }

    TdmZeze dm(options.dir());
    if (!openWorkplace(dm))
        return 1;

    PeriodSettings period;
    try {
        period = PeriodSettings::read(dm.telva());
    } catch (const DataValueError &e) {
        printErr(e.message());
        return 1;
    }
    const DailyRunResult r = runDailyWages(dm, month.text(), period);
    if (!r.done) {
        printErr(r.message);
        return 1;
    }
    for (const QString &empNo : r.skipped)
        printOut(QStringLiteral("사원 %1: 사원정보나 기간 안의 근태가 없어 계산하지 않았습니다.")
                     .arg(empNo));
    printOut(QStringLiteral("%1월분 일용 노무비를 계산했습니다 (%2 ~ %3, %4명).")
                 .arg(month.text(), r.period.sDate(), r.period.eDate())
                 .arg(r.rows));
    return 0;
}
