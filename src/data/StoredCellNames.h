#pragma once

#include <QSqlDatabase>
#include <QString>

// The Korean names a message gives a stored table, column and cell: the labels written beside
// the schema's definitions (resources/schema/zeze.sql), and for an item slot's column (N01..N20,
// G01..G10) the name the workplace gave the item. A name without a label stays as the schema
// spells it, so a message never loses the place it points at.

// "급여 자료", or "Foo 표" for a table without a label.
QString storedTableName(const QString &table);
// "차감지급액", "사원번호"; the column as spelt when it has no label.
QString storedColumnName(const QString &table, const QString &column);
// The same, an item slot named as the workplace names it ("식대"; "지급항목 N07" while the slot
// has no name). db is the connection of the rows; the slot's name is read only here, on the
// way to a message.
QString storedColumnName(const QSqlDatabase &db, const QString &table, const QString &column);
// "급여 자료 (사원번호 0001, 성명 김민준), 식대 칸": where a cell lies; row may be "".
QString storedCellPlace(const QString &tableName, const QString &row, const QString &columnName);
