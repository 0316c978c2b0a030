#pragma once

#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

// Every message box and Yes/No question of the program goes through a prompter, so a test can
// read what the operator would have been told and answer in their place.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A message with an OK button. "\r" in the text is a line break.
    virtual void inform(QWidget *parent, const QString &text) = 0;
    // A Yes/No question; true for "예". defaultNo makes "아니오" the default button.
    virtual bool ask(QWidget *parent, const QString &caption, const QString &text,
                     bool defaultNo = false) = 0;
    // A question whose "예" deletes, replaces, initialises, restores or closes a month: "아니오"
    // is always its default, so an Enter pressed once too often destroys nothing. Every such
    // question is asked here, never through ask.
    bool askDestructive(QWidget *parent, const QString &caption, const QString &text)
    {
        return ask(parent, caption, text, true);
    }
};

// The program's prompter: a modal QMessageBox with the buttons "확인", "예" and "아니오".
class MessageBoxPrompter : public Prompter {
public:
    void inform(QWidget *parent, const QString &text) override;
    bool ask(QWidget *parent, const QString &caption, const QString &text,
             bool defaultNo = false) override;
};

// The tests' prompter: records each text and answers questions from a queue (No when empty).
class ScriptedPrompter : public Prompter {
public:
    void inform(QWidget *parent, const QString &text) override;
    bool ask(QWidget *parent, const QString &caption, const QString &text,
             bool defaultNo = false) override;

    void answer(bool yes) { answers_.push_back(yes); }
    const QStringList &messages() const { return messages_; }    // informs, in order
    const QStringList &questions() const { return questions_; }  // question texts, in order
    const QStringList &captions() const { return captions_; }    // question captions, in order
    const QList<bool> &defaultNo() const { return defaultNo_; }  // whether 아니오 was the default
    QStringList all() const { return all_; }                     // both, in the order shown
    void clear();

private:
    std::deque<bool> answers_;
    QStringList messages_;
    QStringList questions_;
    QStringList captions_;
    QList<bool> defaultNo_;
    QStringList all_;
};

// "\r" in a message is a line break on screen.
QString messageText(const QString &text);
