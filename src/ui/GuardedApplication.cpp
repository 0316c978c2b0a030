#include "ui/GuardedApplication.h"

#include "data/DetailLine.h"

#include "data/DataValueError.h"
#include "data/DbError.h"
#include "ui/Prompter.h"

#include <QWidget>
#include <cstdio>
#include <exception>

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

QString GuardedApplication::failureText(const QString &what)
{
    // A detail line (the engine's or a library's own words) stays last, after what the
    // operator is told.
    const QString marker = withDetail(QString(), QStringLiteral("x")).chopped(1);
    const qsizetype at = what.indexOf(marker);
    return QStringLiteral("처리 중 오류가 발생하였습니다: %1\r작업은 취소되었고 프로그램은 계속됩니다.")
               .arg(at < 0 ? what : what.left(at))
           + (at < 0 ? QString() : what.mid(at));
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DataValueError &e) {
        report(e.message());
    } catch (const DbError &e) {
        report(e.cause());
    } catch (const std::exception &e) {
        // A fault of the program: its own words are for whoever it is reported to.
        report(withDetail(QStringLiteral("프로그램 내부 오류"), QString::fromLocal8Bit(e.what())));
    } catch (...) {
        report(QStringLiteral("알 수 없는 오류"));
    }
    return true;  // the event was handled, as far as it went
}

void GuardedApplication::report(const QString &what)
{
    ++caught_;
    const QString text = failureText(what);
    if (!prompter_ || reporting_) {
        std::fprintf(stderr, "%s\n", qPrintable(messageText(text)));
        return;
    }
    reporting_ = true;
    try {
        QWidget *over = activeModalWidget() ? activeModalWidget() : activeWindow();
        prompter_->inform(over, text);
    } catch (...) {
        // The message itself failed: the error output is the last place left to say it.
        std::fprintf(stderr, "%s\n", qPrintable(messageText(text)));
    }
    reporting_ = false;
}
