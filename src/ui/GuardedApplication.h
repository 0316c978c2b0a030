#pragma once

#include <QApplication>
#include <QString>

class Prompter;

// The program's application object. An exception that escapes the handling of an event (a
// button's slot, a key handler, a timer) ends what that event started, not the program: it is
// told in Korean through the prompter, and the program goes on with its windows open and the
// data they hold (an unsaved review keeps its corrections). A failure while that message is
// shown (its own event loop runs other events) is written to the error output rather than
// stacking a second message on the first.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);

    // Where failures are told; without a prompter they go to the error output.
    void setPrompter(Prompter *prompter) { prompter_ = prompter; }
    Prompter *prompter() const { return prompter_; }
    // How many escaped exceptions were caught so far.
    int caught() const { return caught_; }

    bool notify(QObject *receiver, QEvent *event) override;

    // "처리 중 오류가 발생하였습니다: <what>" and that the work was cancelled.
    static QString failureText(const QString &what);

private:
    void report(const QString &what);

    Prompter *prompter_ = nullptr;
    int caught_ = 0;
    bool reporting_ = false;
};
