#include "ui/CurrencyEdit.h"

#include "data/DisplayFormat.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

CurrencyEdit::CurrencyEdit(QWidget *parent) : CurrencyEdit(QStringLiteral("#,##0"), parent)
{
}

CurrencyEdit::CurrencyEdit(const QString &displayFormat, QWidget *parent)
    : QLineEdit(parent), format_(displayFormat)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    connect(this, &QLineEdit::textEdited, this, &CurrencyEdit::takeTyped);
    refresh();
}

void CurrencyEdit::setValue(Money value)
{
    const bool changed = value != value_;
    value_ = value;
    refresh();
    if (changed)
        emit valueChanged(value_);
}

void CurrencyEdit::setDisplayFormat(const QString &format)
{
    format_ = format;
    refresh();
}

void CurrencyEdit::setAllowNegative(bool on)
{
    allowNegative_ = on;
    updateValidator();
}

QString CurrencyEdit::displayedText() const
{
    return formatMoney(value_, format_);
}

QString CurrencyEdit::editingText() const
{
    // Zero is typed over: an empty field when the format hides it, else "0".
    if (value_.isZero())
        return displayedText().isEmpty() ? QString() : QStringLiteral("0");
    return value_.toString();
}

void CurrencyEdit::takeTyped(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    const auto parsed = Money::parse(t);
    Money typed = parsed ? *parsed : Money();
    if (!allowNegative_ && typed < Money())
        typed = -typed;
    if (typed != value_) {
        value_ = typed;
        emit valueChanged(value_);
    }
}

void CurrencyEdit::refresh()
{
    QLineEdit::setText(editing_ ? editingText() : displayedText());
}

void CurrencyEdit::updateValidator()
{
    const QString pattern = allowNegative_ ? QStringLiteral("-?[0-9,]*") : QStringLiteral("[0-9,]*");
    if (!validator_) {
        validator_ = new QRegularExpressionValidator(this);
        setValidator(validator_);
    }
    validator_->setRegularExpression(QRegularExpression(pattern));
}

void CurrencyEdit::focusInEvent(QFocusEvent *event)
{
    // A context menu closing gives the focus back without the field having lost its text.
    if (event->reason() != Qt::PopupFocusReason || !editing_) {
        editing_ = true;
        refresh();
    }
    QLineEdit::focusInEvent(event);
}

void CurrencyEdit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason) {
        editing_ = false;
        refresh();
    }
    QLineEdit::focusOutEvent(event);
}
