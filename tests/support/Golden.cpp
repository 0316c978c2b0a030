/*
 * Compares lists of text lines with golden files kept in GOLDEN_DIR, and rewrites those files
 * instead when ZEZE_UPDATE_GOLDEN is set. matchesGolden reads the expected lines with readGolden
 * and puts the output of goldenDiff into its failure message.
 */
#include "support/Golden.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString goldenPath(const QString &name)
{
    return QStringLiteral(GOLDEN_DIR "/") + name;
}

}  // namespace

QStringList readGolden(const QString &name)
{
    QFile f(goldenPath(name));
    // A file that cannot be opened and an empty one both give an empty list; callers cannot tell
    // them apart.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    // Only one closing newline is dropped: "a\nb\n" gives two lines, while a further blank line at
    // the end still counts.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString goldenDiff(const QStringList &expected, const QStringList &actual)
{
    QString out;
    // Lines are paired by position up to the longer list, so one inserted line makes the lines
    // after it show as different too.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const bool hasE = i < expected.size(), hasA = i < actual.size();
        if (hasE && hasA && expected.at(i) == actual.at(i))
            continue;
        // Both texts go into a single arg call, so a "%3" inside an expected line is not taken for
        // a placeholder.
        out += QStringLiteral("line %1\n- %2\n+ %3\n")
                   .arg(i + 1)
                   .arg(hasE ? expected.at(i) : QStringLiteral("<no line>"),
                        hasA ? actual.at(i) : QStringLiteral("<no line>"));
    }
    return out;
}

::testing::AssertionResult matchesGolden(const QString &name, const QStringList &actual)
{
    // Being set is enough, whatever the value; "0" rewrites the file as well.
    if (qEnvironmentVariableIsSet("ZEZE_UPDATE_GOLDEN")) {
        // QSaveFile replaces the old file only on commit, so a failed write leaves it as it was.
        QSaveFile f(goldenPath(name));
        if (!f.open(QIODevice::WriteOnly)
            || f.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0
            || !f.commit())
            return ::testing::AssertionFailure()
                   << "cannot write " << goldenPath(name).toStdString() << ": "
                   << f.errorString().toStdString();
        return ::testing::AssertionSuccess();
    }
    const QStringList expected = readGolden(name);
    // An empty list counts as a missing file, so a golden file without lines never matches, not
    // even an empty result.
    if (expected.isEmpty())
        return ::testing::AssertionFailure() << "no golden file at "
                                             << goldenPath(name).toStdString()
                                             << " (ZEZE_UPDATE_GOLDEN=1 writes it)";
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name.toStdString() << " differs:\n"
                                         << goldenDiff(expected, actual).toStdString();
}
