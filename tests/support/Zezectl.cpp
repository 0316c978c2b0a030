#include "support/Zezectl.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

CtlRun runProgram(const QString &program, const QStringList &args, const ChildSetup &childSetup)
{
    QProcess p;
    // Without a runtime folder Qt has a warning of its own to give at start, so a test sees
    // whether Qt's chatter reaches the terminal; the switch that lets it through stays off.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("ZEZECTL_QT_MESSAGES"));
    p.setProcessEnvironment(env);
    if (childSetup)
        p.setChildProcessModifier(childSetup);
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromUtf8(p.readAllStandardOutput()),
                QStringLiteral("<still running after 120 s>")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

CtlRun runZezectl(const QStringList &args, const ChildSetup &childSetup)
{
    return runProgram(QStringLiteral(ZEZECTL_PATH), args, childSetup);
}

#ifdef ZEZEGALLERY_PATH
CtlRun runZezegallery(const QStringList &args)
{
    return runProgram(QStringLiteral(ZEZEGALLERY_PATH), args, {});
}
#endif

CtlRun runZezectlAt(const QString &program, const QStringList &args)
{
    return runProgram(program, args, {});
}
