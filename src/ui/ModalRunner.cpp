/*
 * Runs dialogs either in their own blocking loop or through a registered script.
 */
#include "ui/ModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

int ExecModalRunner::run(QDialog &dialog)
{
    return dialog.exec();
}

int ScriptedModalRunner::run(QDialog &dialog)
{
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    opened_ << name;
    dialog.setModal(true);
    dialog.show();
    QCoreApplication::processEvents();
    int result = QDialog::Rejected;
    if (auto it = scripts_.find(name); it != scripts_.end())
        result = it->second(dialog);
    else if (dialog.isVisible())
        dialog.reject();
    // A script's return value counts only while the dialog is open: one that calls accept() and
    // returns 0 still yields Accepted, 1.
    if (dialog.isVisible())
        dialog.done(result);
    else
        result = dialog.result();
    return result;
}
