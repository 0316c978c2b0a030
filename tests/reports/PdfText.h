#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A PDF's text as a viewer's search and copy see it (pdftotext, poppler-utils, which
// tools/install-deps.sh installs); empty when nothing could be extracted.
inline QString pdfText(const QString &pdf, const QStringList &options = {})
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils, tools/install-deps.sh) is missing";
        return {};
    }
    QProcess p;
    p.start(tool, options + QStringList{pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The title is found as written, with its blanks, and no blank comes out as a control
// character: line ends and page breaks are the only ones.
inline void expectSearchableTitle(const QString &text, const QString &title)
{
    EXPECT_TRUE(text.contains(title)) << title.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x0001)));
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\f')) {
            ADD_FAILURE() << "control character U+" << QString::number(c.unicode(), 16).toStdString();
            return;
        }
    }
}

// Where in a payslip PDF's text (blanks removed) the payslip starting at or after from begins:
// a title not followed by "(계속)", which heads a page the one before goes on to. -1 when none.
inline qsizetype nextPayslip(const QString &text, const QString &title, qsizetype from)
{
    for (qsizetype at = text.indexOf(title, from); at >= 0; at = text.indexOf(title, at + 1))
        if (!text.mid(at + title.size()).startsWith(QStringLiteral("(계속)")))
            return at;
    return -1;
}
