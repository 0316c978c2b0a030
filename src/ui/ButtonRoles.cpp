/*
 * Tells a button's role from its caption alone. Both tests go through caption(), so spacing and
 * mnemonics do not affect them.
 */
#include "ui/ButtonRoles.h"

#include <QAbstractButton>
#include <QStringList>

namespace {

// The caption as the operator reads it: "삭 제(F5)" is "삭제(F5)".
QString caption(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    // A null widget or one that is not a button gets an empty caption, which makes both tests
    // false.
    if (!button)
        return {};
    QString text = button->text();
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
    return text;
}

}  // namespace

bool isDestructiveButton(const QWidget *widget)
{
    static const QStringList words = {QStringLiteral("삭제"), QStringLiteral("복구"),
                                      QStringLiteral("초기화"), QStringLiteral("완결")};
    const QString text = caption(widget);
    for (const QString &word : words) {
        // The word may stand anywhere: "자료 복구" becomes "자료복구" and matches "복구".
        if (text.contains(word))
            return true;
    }
    return false;
}

bool isSaveButton(const QWidget *widget)
{
    return caption(widget).startsWith(QStringLiteral("저장"));
}
