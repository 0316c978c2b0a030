#include "data/IniFile.h"

#include "data/DataValueError.h"

#include "data/SafeOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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

bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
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
    out.stamp = stamp();  // before reading: a change during the read is seen next time
    QByteArray bytes;
    // Opened without waiting and checked on the same descriptor: a FIFO or device would be read
    // for ever, a file of a gigabyte would fill the memory before anything was said.
    const FileCheck check = readRegularFile(path_, kTextFileLimit, &bytes);
    if (check.refusal == FileRefusal::Missing)
        return Loaded{};
    if (!check.ok()) {
        out.refusal = fileRefusalMessage(check, path_);
        return out;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        out.bom = true;
    }

    QStringDecoder cp949("CP949");
    bool sawCrLf = false, sawLf = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        Line line;
        if (end < 0) {
            line.raw = bytes.mid(start);
            end = bytes.size();
        } else if (end > start && bytes.at(end - 1) == '\r') {
            line.raw = bytes.mid(start, end - 1 - start);
            line.eol = "\r\n";
            sawCrLf = true;
        } else {
            line.raw = bytes.mid(start, end - start);
            line.eol = "\n";
            sawLf = true;
        }
        start = end + 1;
        if (isAscii(line.raw)) {
            line.text = QString::fromLatin1(line.raw);
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            line.text = utf8.decode(line.raw);
            if (utf8.hasError() && cp949.isValid()) {
                line.text = cp949.decode(line.raw);
                line.cp949 = true;
                out.anyCp949 = true;
            } else {
                out.anyUtf8Wide = true;
            }
        }
        out.lines.append(std::move(line));
    }
    out.eol = sawCrLf || !sawLf ? QByteArray("\r\n") : QByteArray("\n");
    index(out);
    return out;
}

void IniFile::index(Loaded &file)
{
    file.values.clear();
    QHash<QString, QString> *section = nullptr;  // null outside a section that counts
    for (const Line &line : file.lines) {
        if (const auto s = sectionName(line.text)) {
            const QString name = s->toLower();
            section = file.values.contains(name) ? nullptr : &file.values[name];
            continue;
        }
        if (!section)
            continue;
        if (const auto k = keyName(line.text)) {
            const QString name = k->toLower();
            if (section->contains(name))
                continue;
            const QString t = line.text.trimmed();
            section->insert(name, t.mid(t.indexOf(QLatin1Char('=')) + 1).trimmed());
        }
    }
}

QByteArray IniFile::stamp() const
{
#ifdef Q_OS_UNIX
    // The inode tells a file replaced by a save from the one read, even within one tick of
    // the clock that stamps modification times.
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) != 0)
        return {};
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino))
           + ':' + QByteArray::number(qlonglong(st.st_size)) + ':'
           + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
#else
    const QFileInfo info(path_);
    if (!info.exists())
        return {};
    return QByteArray::number(info.size()) + ':'
           + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
#endif
}

const IniFile::Loaded &IniFile::current() const
{
    if (!cache_ || cache_->stamp != stamp())
        cache_ = load();
    return *cache_;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const Loaded &file = current();
    // A file that is there but cannot be read is not a file without settings: its defaults
    // would run a month on rates nobody chose.
    if (!file.refusal.isEmpty())
        throw DataValueError(QStringLiteral("설정 파일을 읽을 수 없습니다. ") + file.refusal);
    const auto s = file.values.constFind(section.toLower());
    if (s == file.values.cend())
        return std::nullopt;
    const auto k = s->constFind(key.toLower());
    if (k == s->cend())
        return std::nullopt;
    return *k;
}

QString IniFile::readStr(const QString &section, const QString &key, const QString &def) const
{
    return value(section, key).value_or(def);
}

int IniFile::readInt(const QString &section, const QString &key, int def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    return strictInt(*v).value_or(def);
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    const QString t = v->trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("0"))
        return t == QLatin1String("1");
    throw DataValueError(QStringLiteral("설정 파일 %1의 [%2] %3 값 '%4'은(는) 1 또는 0이어야 합니다.")
                             .arg(QDir::toNativeSeparators(path_), section, key, *v));
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return value(section, key).has_value();
}

QByteArray IniFile::encode(const QString &text, bool cp949) const
{
    if (cp949) {
        QStringEncoder enc("CP949");
        if (enc.isValid()) {
            const QByteArray bytes = enc.encode(text);
            if (!enc.hasError())
                return bytes;
        }
        // A character CP949 lacks: UTF-8 keeps it, the line being decoded on its own.
    }
    return text.toUtf8();
}

bool IniFile::writeStr(const QString &section, const QString &key, const QString &value)
{
    Loaded file = load();  // as it is now, not as cached: another writer may have been first
    if (!file.refusal.isEmpty())
        return false;  // rewriting it would lose what we could not read
    QList<Line> &lines = file.lines;
    // Added lines follow the file: CP949 only in a file that is CP949 throughout.
    const bool addCp949 = file.anyCp949 && !file.anyUtf8Wide;
    const auto makeLine = [&](const QString &text, bool cp949, const QByteArray &eol) {
        return Line{encode(text, cp949), eol, text, cp949};
    };
    const QString entry = key + QLatin1Char('=') + value;

    int sectionStart = -1;   // index of the section's header line
    int lastKeyLine = -1;    // last key=value line of the section
    int keyLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (const auto s = sectionName(lines[i].text)) {
            if (sectionStart >= 0)
                break;
            if (sameName(*s, section))
                sectionStart = i;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (const auto k = keyName(lines[i].text)) {
            lastKeyLine = i;
            if (sameName(*k, key)) {
                keyLine = i;
                break;
            }
        }
    }
    // A line added after the last one needs that line ended first.
    const auto endLine = [&](int i) {
        if (i >= 0 && i < lines.size() && lines[i].eol.isEmpty())
            lines[i].eol = file.eol;
    };
    if (keyLine >= 0) {
        const Line &old = lines[keyLine];
        lines[keyLine] = makeLine(entry, old.cp949, old.eol);
    } else if (sectionStart >= 0) {
        const int after = lastKeyLine >= 0 ? lastKeyLine : sectionStart;
        endLine(after);
        lines.insert(after + 1, makeLine(entry, addCp949, file.eol));
    } else {
        endLine(int(lines.size()) - 1);
        lines << makeLine(QLatin1Char('[') + section + QLatin1Char(']'), addCp949, file.eol)
              << makeLine(entry, addCp949, file.eol);
    }

    QByteArray bytes = file.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const Line &line : lines)
        bytes += line.raw + line.eol;
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    if (!out.commit())
        return false;
    // Our own change is known without reading the file again.
    file.stamp = stamp();
    index(file);
    cache_ = std::move(file);
    return true;
}

bool IniFile::writeInt(const QString &section, const QString &key, int value)
{
    return writeStr(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeStr(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
