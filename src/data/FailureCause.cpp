#include "data/FailureCause.h"

#include "data/DbError.h"

QString failureCause(const DbError &e)
{
    const QString text = e.driverText().trimmed();
    return text.isEmpty() ? QStringLiteral("데이터베이스가 원인을 알려주지 않았습니다.") : text;
}
