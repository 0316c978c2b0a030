#include "data/IniFile.h"

#include "data/PathKind.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {

// "[Name]" gives "Name"; any other line gives nothing.
std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// "key=value" gives the trimmed key; comments and lines without "=" give nothing.
std::optional<QString> keyName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return std::nullopt;
    return t.left(eq).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<int> strictInt(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

bool IniFile::exists() const
{
    return QFile::exists(path_);
}

IniFile::Loaded IniFile::load() const
{
    Loaded out;
    if (pathKind(path_) == PathKind::Other) {
        out.unreadable = true;  // a FIFO or device would be read for ever
        return out;
    }
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) {
        out.unreadable = f.exists();
        return out;
    }
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder cp949("CP949");
        if (cp949.isValid()) {
            text = cp949.decode(bytes);
            out.cp949 = true;
        }
    }
    out.eol = text.contains(QLatin1String("\r\n")) || !text.contains(QLatin1Char('\n'))
                  ? QStringLiteral("\r\n") : QStringLiteral("\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.lines = text.split(QLatin1Char('\n'));
    if (!out.lines.isEmpty() && out.lines.last().isEmpty())
        out.lines.removeLast();
    return out;
}

std::optional<QString> IniFile::find(const QStringList &lines, const QString &section,
                                     const QString &key)
{
    bool inSection = false;
    bool seenSection = false;
    for (const QString &line : lines) {
        if (const auto s = sectionName(line)) {
            if (inSection)
                return std::nullopt;  // only the first section of that name counts
            inSection = sameName(*s, section);
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto k = keyName(line); k && sameName(*k, key)) {
            const QString t = line.trimmed();
            return t.mid(t.indexOf(QLatin1Char('=')) + 1).trimmed();
        }
    }
    return std::nullopt;
}

QString IniFile::readStr(const QString &section, const QString &key, const QString &def) const
{
    const auto v = find(load().lines, section, key);
    return v ? *v : def;
}

int IniFile::readInt(const QString &section, const QString &key, int def) const
{
    const auto v = find(load().lines, section, key);
    if (!v)
        return def;
    return strictInt(*v).value_or(def);
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInt(section, key, def ? 1 : 0) != 0;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return find(load().lines, section, key).has_value();
}

bool IniFile::writeStr(const QString &section, const QString &key, const QString &value)
{
    Loaded file = load();
    if (file.unreadable)
        return false;  // rewriting it would lose what we could not read
    QStringList &lines = file.lines;
    const QString entry = key + QLatin1Char('=') + value;

    int sectionStart = -1;   // index of the section's header line
    int lastKeyLine = -1;    // last key=value line of the section
    int keyLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (const auto s = sectionName(lines[i])) {
            if (sectionStart >= 0)
                break;
            if (sameName(*s, section))
                sectionStart = i;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (const auto k = keyName(lines[i])) {
            lastKeyLine = i;
            if (sameName(*k, key)) {
                keyLine = i;
                break;
            }
        }
    }
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionStart >= 0) {
        lines.insert((lastKeyLine >= 0 ? lastKeyLine : sectionStart) + 1, entry);
    } else {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }

    const QString text = lines.join(file.eol) + file.eol;
    QByteArray bytes;
    if (file.cp949) {
        QStringEncoder enc("CP949");
        bytes = enc.encode(text);
    } else {
        bytes = text.toUtf8();
    }
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    return out.commit();
}

bool IniFile::writeInt(const QString &section, const QString &key, int value)
{
    return writeStr(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeStr(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
