#pragma once

#include "data/SqlEngine.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Statements that make statement run after every row an event ("update", or "update of Col":
// only when the column is in the SET list, on both engines) touches in table, in the engine's
// own trigger form: what a test uses to watch or to spoil a write. TestEngine::dropTrigger
// removes it.
inline QStringList afterTrigger(const QSqlDatabase &db, const QString &name, const QString &event,
                                const QString &table, const QString &statement)
{
    if (engineOf(db) == SqlEngine::File)
        return {QStringLiteral("create trigger %1 after %2 on %3 begin %4; end")
                    .arg(name, event, table, statement)};
    return {QStringLiteral("create or replace function %1_fn() returns trigger language plpgsql "
                           "as $f$ begin %2; return null; end $f$")
                .arg(name, statement),
            QStringLiteral("create trigger %1 after %2 on %3 for each row execute function %1_fn()")
                .arg(name, event, table)};
}
