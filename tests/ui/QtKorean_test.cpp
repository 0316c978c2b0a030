#include "ui/QtKorean.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

bool hasHangul(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
            return true;
    }
    return false;
}

// The texts of an edit field's context menu (undo, cut, copy, paste, delete, select all).
QStringList contextMenuTexts()
{
    QLineEdit field;
    field.setText(QStringLiteral("2026"));
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

// Leaves the application without Qt's translation again, as the other tests expect it.
void removeQtKorean()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Qt's own texts turn Korean once its translation is loaded; a folder without it is reported
// in Korean, naming the file, and nothing changes.
TEST(QtKorean, QtsOwnTextsTurnKoreanOrTheMissingFileIsNamed)
{
    removeQtKorean();
    const QStringList english = contextMenuTexts();
    ASSERT_FALSE(english.isEmpty());
    for (const QString &t : english)
        EXPECT_FALSE(hasHangul(t)) << t.toStdString();

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString missing = installQtKorean(*qApp, empty.path());
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Qt의 한국어 번역 파일("))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QDir(empty.path()).filePath(QStringLiteral("qtbase_ko.qm"))))
        << missing.toStdString();
    EXPECT_EQ(contextMenuTexts(), english);
    EXPECT_TRUE(qApp->findChildren<QTranslator *>().isEmpty());

    const QString loaded = installQtKorean(*qApp);
    EXPECT_TRUE(loaded.isEmpty()) << loaded.toStdString();
    const QStringList korean = contextMenuTexts();
    ASSERT_EQ(korean.size(), english.size());
    for (const QString &t : korean)
        EXPECT_TRUE(hasHangul(t)) << t.toStdString();
    // The file dialogs, their replace question and the print dialog.
    for (const auto &[context, text] :
         {std::pair{"QFileDialog", "Save As"}, std::pair{"QFileDialog", "&Save"},
          std::pair{"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
          std::pair{"QPrintDialog", "Print"}}) {
        const QString shown = QCoreApplication::translate(context, text);
        EXPECT_TRUE(hasHangul(shown)) << context << ": " << shown.toStdString();
    }
    removeQtKorean();
}

}  // namespace
