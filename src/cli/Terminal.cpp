#include "cli/Terminal.h"

#include <QByteArray>
#include <cstdio>

namespace {

// The program's messages break lines with "\r", which a terminal would use to overwrite the
// line; here they become line ends.
QByteArray terminalLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return (lines + QLatin1Char('\n')).toUtf8();
}

// Critical and fatal messages still reach the terminal.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fputs(terminalLines(text).constData(), stderr);
}

}  // namespace

void printOut(const QString &line)
{
    std::fputs(terminalLines(line).constData(), stdout);
    std::fflush(stdout);
}

void printErr(const QString &line)
{
    std::fputs(terminalLines(line).constData(), stderr);
}

void keepQtQuietUnlessAsked()
{
    if (qgetenv("ZEZECTL_QT_MESSAGES") != "1")
        qInstallMessageHandler(keepQtQuiet);
}
