#include "ui/QtKorean.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QString installQtKorean(QCoreApplication &app, const QString &folder)
{
    const QString file = QStringLiteral("qtbase_ko.qm");
    auto *translator = new QTranslator(&app);
    // Loaded by its own name, not by the system's locale: the program is Korean wherever it runs.
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return QString();
    delete translator;
    return QStringLiteral("Qt의 한국어 번역 파일(%1)을 읽을 수 없습니다.\r"
                          "인쇄, 파일 선택 창과 입력란의 메뉴가 영어로 나옵니다. "
                          "(qt6-translations-l10n 패키지를 설치하세요.)")
        .arg(QDir::toNativeSeparators(QDir(folder).filePath(file)));
}

QString installQtKorean(QCoreApplication &app)
{
    return installQtKorean(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
