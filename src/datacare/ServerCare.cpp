/*
 * Only builds answers from folder.server and its arguments, without reading a database, so a
 * caller must have opened the server's database itself before it reports checkedOnServer.
 */
#include "datacare/ServerCare.h"

namespace ServerCare {

CareResult compaction(const DataFolder &folder)
{
    if (!folder.onServer)
        return CareResult::done({});
    return CareResult::refused(
        QStringLiteral("이 사업장의 자료는 서버 %1 에 있습니다. 데이터베이스의 점검과 정리는 서버가 "
                       "스스로 하므로 여기서는 하지 않았습니다.")
            .arg(folder.server.describe()));
}

CareResult checkedOnServer(const DataFolder &folder, bool compact)
{
    // compact only chooses the subject of the sentence; nothing is compacted either way.
    return CareResult::done(
        QStringLiteral("서버 %1 의 데이터베이스는 인사 데이터베이스로 열립니다. 저장소의 %2 "
                       "서버가 스스로 하므로 여기서는 하지 않았습니다.")
            .arg(folder.server.describe(),
                 compact ? QStringLiteral("점검과 정리는") : QStringLiteral("점검은")));
}

}  // namespace ServerCare
