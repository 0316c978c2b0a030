#include "data/ServerSettings.h"

#include "data/IniFile.h"

#include <libpq-fe.h>

namespace {

const QString kSection = QStringLiteral("SERVER");

QString passwordRefusal()
{
    return QStringLiteral(
        "davol.ini에 데이터베이스 암호를 둘 수 없습니다. 암호는 PostgreSQL의 암호 화일(.pgpass)이나 "
        "서비스 화일에 두고, davol.ini의 [SERVER]에서 PASSWORD 줄을 지우세요.");
}

}  // namespace

QString ServerSettings::describe() const
{
    return QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database);
}

EngineChoice readEngineChoice(const IniFile &davol)
{
    EngineChoice choice;
    const auto host = davol.value(kSection, QStringLiteral("HOST"));
    const auto database = davol.value(kSection, QStringLiteral("DATABASE"));
    const auto port = davol.value(kSection, QStringLiteral("PORT"));
    const auto user = davol.value(kSection, QStringLiteral("USER"));
    const bool password = davol.hasKey(kSection, QStringLiteral("PASSWORD"));
    if (!host && !database && !port && !user && !password)
        return choice;  // no server named: the data file
    choice.server = true;
    if (password) {
        choice.refusal = passwordRefusal();
        return choice;
    }
    if (!host || host->trimmed().isEmpty() || !database || database->trimmed().isEmpty()) {
        choice.refusal = QStringLiteral(
            "davol.ini의 [SERVER]에 HOST와 DATABASE가 모두 있어야 합니다.");
        return choice;
    }
    choice.settings.host = host->trimmed();
    choice.settings.database = database->trimmed();
    choice.settings.user = user ? user->trimmed() : QString();
    if (port && !port->trimmed().isEmpty()) {
        bool ok = false;
        const int n = port->trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 65535) {
            choice.refusal = QStringLiteral("davol.ini의 [SERVER] PORT '%1'은(는) 포트 번호가 아닙니다.")
                                 .arg(port->trimmed());
            return choice;
        }
        choice.settings.port = n;
    }
    return choice;
}

bool writeServerSection(const QString &davolPath, const ServerSettings &settings)
{
    IniFile ini(davolPath);
    return ini.writeStr(kSection, QStringLiteral("HOST"), settings.host)
           && ini.writeInt(kSection, QStringLiteral("PORT"), settings.port)
           && ini.writeStr(kSection, QStringLiteral("DATABASE"), settings.database)
           && ini.writeStr(kSection, QStringLiteral("USER"), settings.user);
}

bool parseConnInfo(const QString &connInfo, QMap<QString, QString> *keys, QString *error)
{
    char *message = nullptr;
    PQconninfoOption *options = PQconninfoParse(connInfo.toUtf8().constData(), &message);
    if (!options) {
        *error = QStringLiteral("연결 문자열을 읽을 수 없습니다: ")
                 + (message ? QString::fromUtf8(message).trimmed() : QStringLiteral("메모리 부족"));
        PQfreemem(message);
        return false;
    }
    keys->clear();
    for (PQconninfoOption *o = options; o->keyword; ++o) {
        if (o->val)
            keys->insert(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    }
    PQconninfoFree(options);
    return true;
}

bool serverSettingsFromConnInfo(const QString &connInfo, ServerSettings *out, QString *error)
{
    QMap<QString, QString> keys;
    if (!parseConnInfo(connInfo, &keys, error))
        return false;
    if (keys.contains(QStringLiteral("password"))) {
        *error = QStringLiteral(
            "연결 문자열에 암호(password)가 있습니다. 암호는 davol.ini에 쓰지 않습니다: "
            "PostgreSQL의 암호 화일(.pgpass)이나 서비스 화일에 두세요.");
        return false;
    }
    static const QStringList kept = {QStringLiteral("host"), QStringLiteral("port"),
                                     QStringLiteral("dbname"), QStringLiteral("user")};
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!kept.contains(it.key())) {
            *error = QStringLiteral("연결 문자열의 '%1'은(는) davol.ini에 둘 수 없습니다 "
                                    "(host, port, dbname, user만 씁니다).")
                         .arg(it.key());
            return false;
        }
    }
    for (const QString &key : kept) {
        const QString v = keys.value(key);
        if (v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'))) {
            *error = QStringLiteral("연결 문자열의 '%1'에 줄바꿈이 있습니다.").arg(key);
            return false;
        }
    }
    ServerSettings s;
    s.host = keys.value(QStringLiteral("host")).trimmed();
    s.database = keys.value(QStringLiteral("dbname")).trimmed();
    s.user = keys.value(QStringLiteral("user")).trimmed();
    if (s.host.isEmpty() || s.database.isEmpty()) {
        *error = QStringLiteral("연결 문자열에 host와 dbname이 모두 있어야 합니다.");
        return false;
    }
    if (s.host.contains(QLatin1Char(',')) || s.host.contains(QLatin1Char('\n'))) {
        *error = QStringLiteral("연결 문자열의 host에는 서버 하나만 쓸 수 있습니다.");
        return false;
    }
    const QString port = keys.value(QStringLiteral("port")).trimmed();
    if (!port.isEmpty()) {
        bool ok = false;
        s.port = port.toInt(&ok);
        if (!ok || s.port < 1 || s.port > 65535) {
            *error = QStringLiteral("연결 문자열의 port '%1'은(는) 포트 번호가 아닙니다.").arg(port);
            return false;
        }
    }
    *out = s;
    return true;
}
