#pragma once

#include "data/Money.h"

#include <QLineEdit>
#include <QString>

#include <optional>

class QValidator;

// An amount field. It holds a Money and shows it in its display format ("#,###" shows 0 as an
// empty field, "###,##0" as "0", "#,###,##0" groups by thousands); while it has the focus it
// shows the plain digits for typing. Only digits (and a leading "-" when negatives are allowed)
// can be typed; thousands separators that are pasted in are ignored. A number past what the
// money type holds, or past the field's maximum, is not taken: the keystroke or paste is
// refused, the field keeps what it had, and the limit is said beside the field (refused).
// Counts and rates shown as whole numbers ("##", "##0") use the same field.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget *parent = nullptr);
    explicit CurrencyEdit(const QString &displayFormat, QWidget *parent = nullptr);

    Money value() const { return value_; }
    void setValue(Money value);
    // The whole won of the value, for counts.
    qint64 intValue() const { return value_.wholeWon(); }

    void setDisplayFormat(const QString &format);
    const QString &displayFormat() const { return format_; }
    void setAllowNegative(bool on);
    bool allowNegative() const { return allowNegative_; }
    // The largest whole number that can be typed (counts: 20 dependants); none by default.
    void setMaximum(qint64 won);
    std::optional<qint64> maximum() const { return maximum_; }
    // The value a typed text stands for, nullopt when the field refuses it. "" and "-" are 0.
    std::optional<Money> typedValue(const QString &text) const;
    // Why a number is refused for its size, naming the limit; empty for any other text.
    QString rangeRefusal(const QString &text) const;
    // The validator's reason for the keystroke it is refusing.
    void noteRefusal(const QString &why);

    // What the field shows when it does not have the focus.
    QString displayedText() const;

signals:
    // Typed by the operator or set by setValue.
    void valueChanged(Money value);
    // A typed or pasted number was refused for its size; why names the limit.
    void refused(const QString &why);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeTyped(const QString &text);
    void tellRefusal();
    void refresh();
    QString editingText() const;
    void updateValidator();

    QValidator *validator_ = nullptr;
    QString refusal_;
    std::optional<qint64> maximum_;
    Money value_;
    QString format_ = QStringLiteral("#,##0");
    bool allowNegative_ = false;
    bool editing_ = false;
};
