#include "ui/CurrencyEdit.h"

#include "data/DisplayFormat.h"
#include "data/MoneyLimit.h"
#include "ui/PlainAmount.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <QValidator>

namespace {

// Lets through only what the field's typedValue takes, so nothing past the money type's
// range or the field's maximum is typed or pasted; the field is told why, for the operator.
class AmountValidator : public QValidator {
public:
    explicit AmountValidator(CurrencyEdit *field) : QValidator(field), field_(field) {}
    State validate(QString &input, int &) const override
    {
        if (field_->typedValue(input))
            return Acceptable;
        field_->noteRefusal(field_->rangeRefusal(input));
        return Invalid;
    }

private:
    CurrencyEdit *field_;
};

const QRegularExpression &amountShape()
{
    static const QRegularExpression shape(QStringLiteral("^-?[0-9,]*$"));
    return shape;
}

}  // namespace

CurrencyEdit::CurrencyEdit(QWidget *parent) : CurrencyEdit(QStringLiteral("#,##0"), parent)
{
}

CurrencyEdit::CurrencyEdit(const QString &displayFormat, QWidget *parent)
    : QLineEdit(parent), format_(displayFormat)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    connect(this, &QLineEdit::textEdited, this, &CurrencyEdit::takeTyped);
    connect(this, &QLineEdit::inputRejected, this, &CurrencyEdit::tellRefusal);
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

void CurrencyEdit::setMaximum(qint64 won)
{
    maximum_ = won;
}

QString CurrencyEdit::rangeRefusal(const QString &text) const
{
    QString t = text.trimmed();
    if (!amountShape().match(t).hasMatch() || (!allowNegative_ && t.startsWith(QLatin1Char('-'))))
        return {};
    t.remove(QLatin1Char(','));
    if (t.isEmpty() || t == QLatin1String("-"))
        return {};
    const auto parsed = parsePlainAmount(t);
    if (!parsed)
        return moneyLimitRefusal();
    if (maximum_ && parsed->wholeWon() > *maximum_)
        return QStringLiteral("이 칸에는 %1까지 입력할 수 있습니다.").arg(*maximum_);
    return {};
}

void CurrencyEdit::noteRefusal(const QString &why)
{
    refusal_ = why;
}

void CurrencyEdit::tellRefusal()
{
    if (refusal_.isEmpty())
        return;  // a letter or a second minus: the key is simply not taken
    const QString why = refusal_;
    refusal_.clear();
    // Said beside the field without a box to dismiss: the operator goes on typing.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
    emit refused(why);
}

std::optional<Money> CurrencyEdit::typedValue(const QString &text) const
{
    QString t = text.trimmed();
    if (!amountShape().match(t).hasMatch() || (!allowNegative_ && t.startsWith(QLatin1Char('-'))))
        return std::nullopt;
    t.remove(QLatin1Char(','));
    if (t.isEmpty() || t == QLatin1String("-"))
        return Money();
    const auto parsed = parsePlainAmount(t);
    if (!parsed || (maximum_ && parsed->wholeWon() > *maximum_))
        return std::nullopt;
    return parsed;
}

void CurrencyEdit::takeTyped(const QString &text)
{
    const auto parsed = typedValue(text);
    // The validator lets only what typedValue takes reach here; anything else keeps the value.
    if (!parsed)
        return;
    const Money typed = *parsed;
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
    if (!validator_) {
        validator_ = new AmountValidator(this);
        setValidator(validator_);
    }
}

void CurrencyEdit::focusInEvent(QFocusEvent *event)
{
    // A context menu closing gives the focus back without the field having lost its text.
    if (event->reason() != Qt::PopupFocusReason || !editing_) {
        // The shown text becomes the plain digits: a field selected whole stays so, for what
        // is typed to replace the amount.
        const bool whole = hasSelectedText() && selectedText() == text();
        editing_ = true;
        refresh();
        if (whole)
            selectAll();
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
