#pragma once

#include <QString>

class QCoreApplication;

// Qt's own dialogs and menus (the print dialog, the file dialogs and their "replace?" question,
// an edit field's context menu) speak Korean through Qt's translation qtbase_ko.qm
// (Debian: qt6-translations-l10n). Loads it from folder into app, which keeps it for its life.
// Returns "" when it was loaded; otherwise a Korean notice naming the file that could not be
// read and what stays English. The program goes on either way.
QString installQtKorean(QCoreApplication &app, const QString &folder);
// The same from the folder Qt was installed with.
QString installQtKorean(QCoreApplication &app);
