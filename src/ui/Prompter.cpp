/*
 * Puts messages and questions to the operator in modal boxes, or, in the scripted variant, records
 * them and answers from a queue. Only the boxes pass their text through messageText; the script
 * keeps it as given, "\r" included.
 */
#include "ui/Prompter.h"

#include <QMessageBox>
#include <QPushButton>

QString messageText(const QString &text)
{
    QString t = text;
    // Pairs go first: with the lone "\r" replaced before them, "a\r\nb" would get two line breaks
    // instead of one.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void MessageBoxPrompter::inform(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("인사/급여"), messageText(text),
                    QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
    box.exec();
}

bool MessageBoxPrompter::ask(QWidget *parent, const QString &caption, const QString &text,
                             bool defaultNo)
{
    QMessageBox box(QMessageBox::Question, caption, messageText(text), QMessageBox::NoButton,
                    parent);
    QPushButton *yes = box.addButton(QStringLiteral("예"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("아니오"), QMessageBox::NoRole);
    box.setDefaultButton(defaultNo ? no : yes);
    // Esc counts as "아니오" even when "예" is the default button.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void ScriptedPrompter::inform(QWidget *, const QString &text)
{
    messages_ << text;
    all_ << text;
}

bool ScriptedPrompter::ask(QWidget *, const QString &caption, const QString &text, bool defaultNo)
{
    questions_ << text;
    defaultNo_ << defaultNo;
    captions_ << caption;
    all_ << text;
    // The question is already recorded here, so one without a queued answer still shows in the
    // lists.
    if (answers_.empty())
        return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void ScriptedPrompter::clear()
{
    // Unused answers go too, or one left over would answer a later question.
    answers_.clear();
    messages_.clear();
    questions_.clear();
    captions_.clear();
    defaultNo_.clear();
    all_.clear();
}
