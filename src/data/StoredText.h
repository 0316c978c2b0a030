#pragma once

#include <QString>

class StoredRows;

// A stored cell checked as its column holds and handed on as the text stored, for rows a window
// shows and saves back as they are (a detail grid, a date kept in its masked form): the value is
// refused (DataValueError) when it is not what the column holds, never passed on unread.
QString storedText(const StoredRows &rows, const QString &table, const QString &column);
