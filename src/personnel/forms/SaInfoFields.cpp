/*
 * Moves values between the widgets of a detail tab and the strings its table stores. Each function
 * switches on the field's kind, which decides both the widget class to cast to and the translation
 * between shown text and stored code. The casts are unchecked, so kind and widget must be paired
 * correctly when the tab is built. Lists have to be filled by fillFieldList() before
 * setFieldValue() can choose a line in them.
 */
#include "personnel/forms/SaInfoFields.h"

#include "data/DateRoutines.h"
#include "data/TdmZeze.h"
#include "personnel/DetailRecordStore.h"
#include "ui/DateEdit.h"
#include "ui/ListFillers.h"
#include "ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

QComboBox *combo(const SaInfoField &f)
{
    return static_cast<QComboBox *>(f.widget);
}

// An empty result stands for no line chosen, which fieldValue() stores as an empty string without
// looking up a code.
QString chosenText(const SaInfoField &f)
{
    return combo(f)->currentIndex() < 0 ? QString() : combo(f)->currentText();
}

}  // namespace

QString fieldValue(TdmZeze &dm, const SaInfoField &f)
{
    switch (f.kind) {
    case SaInfoField::Text:
        return static_cast<QLineEdit *>(f.widget)->text();
    case SaInfoField::Date:
    case SaInfoField::Masked:
        return static_cast<MaskedEdit *>(f.widget)->text();
    case SaInfoField::Code:
    case SaInfoField::KindCode: {
        const QString name = chosenText(f);
        return name.isEmpty() ? QString() : dm.getZezeCode(f.gubn, name);
    }
    case SaInfoField::Choice:
        return chosenText(f);
    case SaInfoField::Check:
        return static_cast<QCheckBox *>(f.widget)->isChecked() ? QStringLiteral("1")
                                                                : QStringLiteral("0");
    // The chosen line number is used directly as an index into PosiCache, so the list must keep
    // the cache's order.
    case SaInfoField::Posi: {
        const int i = combo(f)->currentIndex();
        return i < 0 ? QString() : dm.caches().PosiCache.codeAt(i);
    }
    }
    return {};
}

void setFieldValue(TdmZeze &dm, const SaInfoField &f, const QString &value)
{
    switch (f.kind) {
    case SaInfoField::Text:
        static_cast<QLineEdit *>(f.widget)->setText(value);
        break;
    case SaInfoField::Date:
    case SaInfoField::Masked:
        static_cast<MaskedEdit *>(f.widget)->setText(value);
        break;
    // A name that is not in the list makes findText() return -1, which leaves no line chosen.
    case SaInfoField::Code:
        combo(f)->setCurrentIndex(
            value.isEmpty() ? -1 : combo(f)->findText(dm.getZezeName(f.gubn, value)));
        break;
    case SaInfoField::Choice:
        combo(f)->setCurrentIndex(combo(f)->findText(value));
        break;
    case SaInfoField::Check:
        // Anything but "0" ticks the box, an empty value included.
        static_cast<QCheckBox *>(f.widget)->setChecked(value != QLatin1String("0"));
        break;
    case SaInfoField::Posi: {
        const QString name = value.isEmpty()
                                 ? QString()
                                 : dm.codeToName(QStringLiteral("Posi"), QStringLiteral("PosiNo"),
                                                 value, QStringLiteral("PosiName"));
        combo(f)->setCurrentIndex(name.isEmpty() ? -1 : combo(f)->findText(name));
        break;
    }
    // Its Choice field sets the same widget, so setting it here as well would overwrite the text
    // with a code's result.
    case SaInfoField::KindCode:
        break;  // follows its choice
    }
}

void clearField(const SaInfoField &f)
{
    switch (f.kind) {
    case SaInfoField::Text:
        static_cast<QLineEdit *>(f.widget)->clear();
        break;
    case SaInfoField::Date:
    case SaInfoField::Masked:
        static_cast<MaskedEdit *>(f.widget)->clear();
        break;
    case SaInfoField::Code:
    case SaInfoField::Choice:
    case SaInfoField::Posi:
        combo(f)->setCurrentIndex(-1);
        break;
    case SaInfoField::Check:
        static_cast<QCheckBox *>(f.widget)->setChecked(false);
        break;
    case SaInfoField::KindCode:
        break;
    }
}

bool fieldEmpty(const SaInfoField &f)
{
    switch (f.kind) {
    case SaInfoField::Text:
        return static_cast<QLineEdit *>(f.widget)->text().trimmed().isEmpty();
    case SaInfoField::Date:
        return isEmptyDate(static_cast<DateEdit *>(f.widget)->text());
    case SaInfoField::Masked:
        return static_cast<MaskedEdit *>(f.widget)->isBlank();
    case SaInfoField::Code:
    case SaInfoField::Choice:
    case SaInfoField::Posi:
        return combo(f)->currentIndex() < 0;
    // An unticked box is a valid answer, and a KindCode is covered by the check on its Choice.
    case SaInfoField::Check:
    case SaInfoField::KindCode:
        return false;
    }
    return false;
}

void fillFieldList(TdmZeze &dm, const SaInfoField &f)
{
    if (f.kind == SaInfoField::Code) {
        cbAddGubn(dm, QStringLiteral("INSACODE"), QStringLiteral("name"), combo(f), f.gubn);
        // Qt selects the first line when items go into an empty combo box; without this reset that
        // line would be saved as if it had been chosen.
        combo(f)->setCurrentIndex(-1);
    } else if (f.kind == SaInfoField::Posi) {
        cbAddPosi(dm, combo(f));
        combo(f)->setCurrentIndex(-1);
    }
}

// Needs at least one field, as first() may not be called on an empty list.
QWidget *SaInfoGridTab::firstField() const
{
    return fields.first().widget;
}

QWidget *SaInfoGridTab::lastField() const
{
    QWidget *last = nullptr;
    // A KindCode shares its Choice's widget and is no stop of its own; with no other field the
    // result is null.
    for (const SaInfoField &f : fields)
        if (f.kind != SaInfoField::KindCode)
            last = f.widget;
    return last;
}
