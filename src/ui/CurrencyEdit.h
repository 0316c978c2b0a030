#pragma once

#include "data/Money.h"

#include <QLineEdit>
#include <QString>

class QRegularExpressionValidator;

// An amount field. It holds a Money and shows it in its display format ("#,###" shows 0 as an
// empty field, "###,##0" as "0", "#,###,##0" groups by thousands); while it has the focus it
// shows the plain digits for typing. Only digits (and a leading "-" when negatives are allowed)
// can be typed; thousands separators that are pasted in are ignored. Counts and rates shown as
// whole numbers ("##", "##0") use the same field.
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

    // What the field shows when it does not have the focus.
    QString displayedText() const;

signals:
    // Typed by the operator or set by setValue.
    void valueChanged(Money value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeTyped(const QString &text);
    void refresh();
    QString editingText() const;
    void updateValidator();

    QRegularExpressionValidator *validator_ = nullptr;
    Money value_;
    QString format_ = QStringLiteral("#,##0");
    bool allowNegative_ = false;
    bool editing_ = false;
};
