#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// A settings file with the semantics of Windows private-profile files: section and key names
// compared without regard to case, values returned as written (blanks around them trimmed),
// and a write that replaces one line (or adds it) while every other line keeps its place.
// The file is parsed once and kept: a read looks again only when the file was replaced or its
// size or time changed since, so a value saved elsewhere is seen at the next read and a large file costs
// one pass, not one per key. Each line is decoded on its own, as UTF-8 when it is valid UTF-8,
// else as CP949 (a comment saved by an old editor garbles nothing else); a write puts every
// line it does not change back byte for byte, line ends included.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString &path() const { return path_; }
    bool exists() const;

    // Every read of a file that exists but cannot be read (no permission, not a regular file,
    // larger than kTextFileLimit) throws DataValueError naming the file: a missing file has
    // defaults, an unreadable one not.

    // The value, or def when the file, section or key is missing.
    QString readStr(const QString &section, const QString &key, const QString &def) const;
    // The value as a decimal integer, or def when missing or not an integer ("12a", "", "1.5").
    int readInt(const QString &section, const QString &key, int def) const;
    // Written "1"/"0" by the settings windows; def when missing; anything else throws
    // DataValueError naming file, section, key and value ("yes" is no setting we wrote).
    bool readBool(const QString &section, const QString &key, bool def) const;
    // Whether the key is present at all.
    bool hasKey(const QString &section, const QString &key) const;
    // The value as written, or nothing when the file, section or key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Writes key=value into the section, creating file and section when missing.
    // Returns false when the file cannot be written (it is then left as it was).
    bool writeStr(const QString &section, const QString &key, const QString &value);
    bool writeInt(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);

private:
    struct Line {
        QByteArray raw;  // the line's bytes as stored, without its end
        QByteArray eol;  // "\r\n", "\n" or "" (a last line without an end)
        QString text;    // decoded
        bool cp949 = false;
    };
    struct Loaded {
        QList<Line> lines;
        QString refusal;  // why a file that is there cannot be read; empty when it was read
        bool bom = false;
        bool anyCp949 = false;      // some line is not UTF-8
        bool anyUtf8Wide = false;   // some valid UTF-8 line holds more than ASCII
        QByteArray eol = "\r\n";    // for lines added
        // lower-case section -> lower-case key -> value; the first section of a name and the
        // first key within it count.
        QHash<QString, QHash<QString, QString>> values;
        QByteArray stamp;  // what says the file changed: identity, size and time
    };
    // Empty when the file does not exist.
    QByteArray stamp() const;
    // Reads and parses the file as it is now.
    Loaded load() const;
    static void index(Loaded &file);
    // The parsed file, loaded again when it changed on disk.
    const Loaded &current() const;
    QByteArray encode(const QString &text, bool cp949) const;

    QString path_;
    mutable std::optional<Loaded> cache_;
};
