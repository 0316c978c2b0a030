#pragma once

#include <QMap>
#include <QString>

// The PostgreSQL server a workplace keeps its data on, as davol.ini names it in section
// [SERVER]: HOST (a host name, or a socket folder starting with '/'), PORT (5432 when not
// given), DATABASE and USER (the login name of the operating system when not given). The
// password is never in the ini: libpq reads it from the password file (~/.pgpass) or a
// service file, where the operator's own account keeps it.
struct ServerSettings {
    QString host;
    int port = 5432;
    QString database;
    QString user;

    // "host:port/database" for messages.
    QString describe() const;
};

// What davol.ini says about the engine. The file engine when it has no [SERVER] section;
// otherwise the server, or a refusal (ok false, message in Korean) when the section holds a
// password or lacks HOST or DATABASE, or PORT is not a port number.
struct EngineChoice {
    bool server = false;
    ServerSettings settings;
    QString refusal;  // non-empty: the section cannot be used, and why

    bool ok() const { return refusal.isEmpty(); }
};

class IniFile;
EngineChoice readEngineChoice(const IniFile &davol);

// Writes the [SERVER] section for settings into the ini at path; false when it cannot be written.
bool writeServerSection(const QString &davolPath, const ServerSettings &settings);

// A libpq connection string ("host=/run/postgresql port=5432 dbname=zeze user=zeze", values
// optionally in single quotes, or a postgresql:// address) parsed by libpq's own rules into
// its keys. Returns false with *error (Korean) when libpq refuses it.
bool parseConnInfo(const QString &connInfo, QMap<QString, QString> *keys, QString *error);

// The settings a connection string names, for davol.ini. Refused (false, *error) when it holds
// a password (it would be written into the ini) or a key davol.ini cannot hold, or lacks host
// or dbname.
bool serverSettingsFromConnInfo(const QString &connInfo, ServerSettings *out, QString *error);
