#pragma once

#include "ui/MaskedEdit.h"

#include <QDate>

// A date field: its text is the stored form "yyyy-mm-dd", and "    -  -  " when empty.
class DateEdit : public MaskedEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // A whole calendar date is typed (2024-02-29 yes, 2026-02-29 and "2024- 3- 1" no).
    bool isValidDate() const;
    // The date typed; an invalid QDate unless isValidDate().
    QDate date() const;
    // An invalid date empties the field.
    void setDate(const QDate &date);

    static constexpr const char *kEmpty = "    -  -  ";
};
