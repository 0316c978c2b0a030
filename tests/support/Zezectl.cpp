#include "support/Zezectl.h"

#include <QProcess>
#include <QProcessEnvironment>

CtlRun runZezectl(const QStringList &args)
{
    QProcess p;
    // Without a runtime folder Qt has a warning of its own to give at start, so a test sees
    // whether Qt's chatter reaches the terminal; the switch that lets it through stays off.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("ZEZECTL_QT_MESSAGES"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZEZECTL_PATH), args);
    if (!p.waitForFinished(120000))
        p.kill();
    p.waitForFinished();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
