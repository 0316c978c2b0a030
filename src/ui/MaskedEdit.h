#pragma once

#include <QLineEdit>
#include <QString>

// A field with an edit mask: "999-999" (post code), "999999-9999999" (resident number),
// "9999-99" (month), "9999-99-99" (date). A "9" is a digit that may be left blank; every other
// character is a fixed separator. The field's text is always the whole masked form with a
// blank for each empty digit, which is how such values are stored: an empty date reads
// "    -  -  ", an empty month "    -  ", an empty post code "   -   ".
//
// text() and setText() hide QLineEdit's own (which would drop the blanks); call them through a
// MaskedEdit, not through a QLineEdit pointer. For the same reason textChanged's argument lacks
// the blanks: connect to maskedTextChanged instead.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget *parent = nullptr);
    explicit MaskedEdit(const QString &mask, QWidget *parent = nullptr);

    // The mask as written above; a trailing ";1; " part is accepted and ignored.
    void setEditMask(const QString &mask);
    const QString &editMask() const { return mask_; }

    // The masked form, e.g. "2005- 3- 1" or "    -  -  ".
    QString text() const;
    // Takes a whole form ("2005-03-01", "2005- 3- 1"), a partial one ("2024-05" into a date
    // gives "2024-05-  "), or digits alone ("20240501"). A separator typed early ends its part,
    // the rest of the part is left blank; characters that are neither digits nor blanks are
    // dropped; what does not fit is cut.
    void setText(const QString &text);
    void clear();

    // The masked form of a value, without a field.
    static QString format(const QString &mask, const QString &text);
    // The empty form of a mask: "    -  -  " for "9999-99-99".
    static QString emptyForm(const QString &mask);

    // No digit typed.
    bool isBlank() const;

signals:
    void maskedTextChanged(const QString &text);

protected:
    // A click anywhere in a field with no digit typed starts typing at its first position, not
    // in the middle of the blanks where the click fell.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void caretToStartIfBlank();

    QString mask_;
};
