#pragma once

#include <QString>

// A Korean sentence for the operator, then what the engine, a library or the system said (in
// English, or a temporary file's name) on a second line of its own, so that the message reads
// in Korean first and the detail is still there for whoever helps.
inline QString withDetail(const QString &sentence, const QString &detail)
{
    const QString d = detail.trimmed();
    return d.isEmpty() ? sentence : sentence + QStringLiteral("\r자세한 내용: ") + d;
}
