#pragma once

#include "personnel/DetailRecordStore.h"

#include <QList>
#include <QString>

class QTableWidget;
class QWidget;
class TdmZeze;

// A field of a detail tab bound to one column of its table.
struct SaInfoField {
    enum Kind {
        Text,      // QLineEdit
        Date,      // DateEdit: the masked form, "    -  -  " when empty
        Masked,    // MaskedEdit
        Code,      // QComboBox of the names of a personnel-code group; stores the code
        Choice,    // QComboBox of fixed texts; stores the text
        Check,     // QCheckBox; "1" ticked, "0" not
        Posi,      // QComboBox of PosiCache; stores the code at the chosen line
        KindCode,  // no field of its own: the code of the Choice widget's text in group gubn
    };
    QString column;
    Kind kind;
    QWidget *widget;
    QString gubn;  // Code and KindCode
};

// The value to store for the field.
QString fieldValue(TdmZeze &dm, const SaInfoField &f);
// The field shows a stored value: a code by its name, a choice by its text.
void setFieldValue(TdmZeze &dm, const SaInfoField &f, const QString &value);
void clearField(const SaInfoField &f);
// Empty as a check sees it: blank text, the empty date, no line chosen.
bool fieldEmpty(const SaInfoField &f);
// Fills the field's list when it is a code or position list.
void fillFieldList(TdmZeze &dm, const SaInfoField &f);

// A check made before a detail row is saved: the field must not be empty.
struct SaInfoCheck {
    int field;  // index into the tab's fields
    QString message;
};

// A tab holding one detail table with its grid.
struct SaInfoGridTab {
    const DetailKind *kind = nullptr;
    QTableWidget *grid = nullptr;
    QList<SaInfoField> fields;  // in the order of kind->columns
    QList<SaInfoCheck> checks;
    QList<DetailRow> rows;
    qint64 loadedRowId = 0;  // RowLoaded: the row a double click put into the fields

    QWidget *firstField() const;
    QWidget *lastField() const;
};
