#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QDialog;

// Every modal window is opened through a modal runner. The program's runner calls exec(); a
// test's runner calls a script registered for the window's class name instead of blocking.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted / Rejected).
    virtual int run(QDialog &dialog) = 0;
};

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog &dialog) override;
};

// The tests' runner. A script receives the dialog after it was shown (its FormShow has run)
// and returns the result; the dialog is closed afterwards if the script left it open.
// A window without a script is shown, then rejected. Every class name run is recorded.
class ScriptedModalRunner : public ModalRunner {
public:
    using Script = std::function<int(QDialog &)>;
    void script(const QString &className, Script s) { scripts_[className] = std::move(s); }
    int run(QDialog &dialog) override;
    const QStringList &opened() const { return opened_; }

private:
    std::map<QString, Script> scripts_;
    QStringList opened_;
};
