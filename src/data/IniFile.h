#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A settings file with the semantics of Windows private-profile files: section and key names
// compared without regard to case, values returned as written (blanks around them trimmed),
// and a write that replaces one line (or adds it) while every other line keeps its place.
// The file is read at each call, so a value saved elsewhere is seen at the next read.
// It reads UTF-8 and falls back to CP949; a rewrite keeps the encoding and line ends it found.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString &path() const { return path_; }
    bool exists() const;

    // The value, or def when the file, section or key is missing.
    QString readStr(const QString &section, const QString &key, const QString &def) const;
    // The value as a decimal integer, or def when missing or not an integer ("12a", "", "1.5").
    int readInt(const QString &section, const QString &key, int def) const;
    // Written "1"/"0"; any integer but 0 is true; def when missing or not an integer.
    bool readBool(const QString &section, const QString &key, bool def) const;
    // Whether the key is present at all.
    bool hasKey(const QString &section, const QString &key) const;

    // Writes key=value into the section, creating file and section when missing.
    // Returns false when the file cannot be written (it is then left as it was).
    bool writeStr(const QString &section, const QString &key, const QString &value);
    bool writeInt(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);

private:
    struct Loaded {
        QStringList lines;
        bool cp949 = false;
        bool unreadable = false;
        QString eol = QStringLiteral("\r\n");
    };
    Loaded load() const;
    static std::optional<QString> find(const QStringList &lines, const QString &section,
                                       const QString &key);

    QString path_;
};
