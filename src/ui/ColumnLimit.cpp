/*
 * Lowers a field's maximum length to its column's size, and leaves it unchanged when that size is
 * not positive.
 */
#include "ui/ColumnLimit.h"

#include "data/ColumnSizes.h"

#include <QLineEdit>

void limitToColumn(QLineEdit *field, const QString &table, const QString &column)
{
    const int size = columnSize(table, column);
    if (size > 0 && size < field->maxLength())
        field->setMaxLength(size);
}
