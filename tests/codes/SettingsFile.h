#pragma once

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A settings file read back line by line, independently of the program's own INI class, so a
// test sees exactly which keys a save left in it.
struct SettingsFile {
    QString path;

    bool exists() const { return QFile::exists(path); }
    QByteArray bytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QByteArray &text) const
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text);
    }
    // "Section/Key" → value, names as written in the file.
    QMap<QString, QString> entries() const
    {
        QMap<QString, QString> out;
        QString section;
        const QStringList lines =
            QString::fromUtf8(bytes()).split(QRegularExpression(QStringLiteral("\r?\n")));
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                section = line.mid(1, line.size() - 2);
            else if (const auto eq = line.indexOf(QLatin1Char('=')); eq > 0)
                out.insert(section + QLatin1Char('/') + line.left(eq).trimmed(),
                           line.mid(eq + 1).trimmed());
        }
        return out;
    }
    QStringList keys() const { return entries().keys(); }
    // Names of the sections, as written, in file order.
    QStringList sections() const
    {
        QStringList out;
        for (const QString &raw : QString::fromUtf8(bytes()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('[')))
                out << line.mid(1, line.size() - 2);
        }
        return out;
    }
};

// The keys a save of the payroll settings writes, in their order.
inline QStringList payrollSettingKeys()
{
    QStringList keys;
    for (const char *k : {"Company", "GunTae", "CalcGunTae", "Line1Month", "Line1Day",
                          "Line2Month", "Line2Day", "MonDay", "LawKuk", "LawGun", "LawGo",
                          "LawJangKi", "MinWonKuk", "MaxWonKuk", "MinWonGun", "MaxWonGun",
                          "ynLawKuk", "ynLawGun", "ynLawGo", "ynLawJangKi", "1HourSu",
                          "1HourGong", "BonusMonth"})
        keys << QStringLiteral("SetCompany/") + QLatin1String(k);
    return keys;
}
