#include "ui/MaskedEdit.h"

#include <QMouseEvent>

namespace {

QString bareMask(const QString &mask)
{
    const qsizetype semicolon = mask.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? mask : mask.left(semicolon);
}

bool isDigitSlot(QChar c)
{
    return c == QLatin1Char('9') || c == QLatin1Char('0');
}

// Qt's mask language: "0" is a digit that may stay blank, the blank shown is " ", and every
// character that means something to Qt is escaped when it is a separator of ours.
QString qtMask(const QString &mask)
{
    static const QString meta = QStringLiteral("AaNnXx90DdHhBb#><!\\[]{}");
    QString out;
    for (QChar c : mask) {
        if (isDigitSlot(c))
            out += QLatin1Char('0');
        else if (meta.contains(c))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out + QStringLiteral("; ");
}

}  // namespace

MaskedEdit::MaskedEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { emit maskedTextChanged(text()); });
}

MaskedEdit::MaskedEdit(const QString &mask, QWidget *parent) : MaskedEdit(parent)
{
    setEditMask(mask);
}

void MaskedEdit::setEditMask(const QString &mask)
{
    mask_ = bareMask(mask);
    setInputMask(qtMask(mask_));
    QLineEdit::setText(emptyForm(mask_));
}

QString MaskedEdit::text() const
{
    if (mask_.isEmpty())
        return QLineEdit::text();
    // With a mask QLineEdit::text() leaves the blanks out; the shown text keeps them.
    return displayText();
}

void MaskedEdit::setText(const QString &text)
{
    if (mask_.isEmpty())
        QLineEdit::setText(text);
    else
        QLineEdit::setText(format(mask_, text));
}

void MaskedEdit::clear()
{
    setText(QString());
}

QString MaskedEdit::format(const QString &mask, const QString &text)
{
    const QString m = bareMask(mask);
    QString out = emptyForm(m);
    qsizetype pos = 0;
    for (QChar c : text) {
        if (pos >= m.size())
            break;
        if (!isDigitSlot(m.at(pos))) {
            // At a separator: take it if typed, else step over it and place the character.
            ++pos;
            if (c == m.at(pos - 1))
                continue;
            if (pos >= m.size())
                break;
        }
        if (c.isDigit() && c.unicode() < 128) {
            out[pos++] = c;
        } else if (c == QLatin1Char(' ')) {
            ++pos;
        } else {
            // A separator typed before its place ends the current part.
            const qsizetype next = m.indexOf(c, pos);
            if (next >= 0)
                pos = next + 1;
        }
    }
    return out;
}

QString MaskedEdit::emptyForm(const QString &mask)
{
    QString out = bareMask(mask);
    for (QChar &c : out) {
        if (isDigitSlot(c))
            c = QLatin1Char(' ');
    }
    return out;
}

bool MaskedEdit::isBlank() const
{
    const QString t = text();
    for (qsizetype i = 0; i < t.size() && i < mask_.size(); ++i) {
        if (isDigitSlot(mask_.at(i)) && t.at(i) != QLatin1Char(' '))
            return false;
    }
    return true;
}

void MaskedEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    caretToStartIfBlank();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    caretToStartIfBlank();
}

void MaskedEdit::caretToStartIfBlank()
{
    if (!mask_.isEmpty() && isBlank())
        setCursorPosition(0);
}
