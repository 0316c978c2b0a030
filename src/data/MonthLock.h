#pragma once

#include <QSqlDatabase>
#include <QString>

class TdmZeze;

// Locks that keep a run of a month and a closing of months from overlapping between PCs.
// Taken inside the caller's open transaction and released by its commit or rollback.
//
// On the file the transaction's write lock already lets one writer in at a time, so these do
// nothing there. On the server a transaction locks nothing by beginning: a run takes its
// month exclusively and all months shared; a closing takes all months exclusively. A closing
// so waits for the runs in progress and a run for a closing, and what it reads after the lock
// (the closed months first) is what the other committed. A wait beyond the connection's lock
// timeout throws DbError (DbFailure::InUse), as the file's busy wait does.

// For a run of `month` ("yyyy-mm"). A text that is no month locks all months exclusively.
void lockMonth(TdmZeze &dm, const QString &month);
// For a change of which months are closed.
void lockAllMonths(TdmZeze &dm);
// The same on a connection of its own (a restore of a server workplace, outside the data module).
void lockAllMonths(const QSqlDatabase &db);
