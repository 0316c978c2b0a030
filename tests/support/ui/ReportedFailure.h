#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The one message a window showed for a failed read or write: its own sentence, then the cause
// on a line of its own. The cause's wording comes from the database and is not pinned here,
// only that one is given.
inline ::testing::AssertionResult reportedFailure(const QStringList &shown, const QString &sentence)
{
    const QString prefix = sentence + QLatin1Char('\r');
    if (shown.size() == 1 && shown.first().startsWith(prefix) &&
        !shown.first().mid(prefix.size()).trimmed().isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "shown: [" << shown.join(QStringLiteral(" | ")).toStdString() << "], expected \""
           << sentence.toStdString() << "\" and a cause";
}
