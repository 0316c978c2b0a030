/*
 * Runs two tables of cases over the settings for a database server. One feeds connection strings
 * straight to serverSettingsFromConnInfo; the other writes a small davol.ini into a temporary
 * folder and lets DataFolder::resolve read it. Accepted settings are compared field by field,
 * while a refusal is recognised by a fragment of its message, so the rest of the wording may
 * change.
 */
#include "data/DataFolder.h"
#include "data/ServerSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ServerConnInfo, KeepsWhatDavolIniHoldsAndRefusesTheRest)
{
    // Parts left out of an accepted string take defaults: the second row names neither port nor
    // user and expects 5432 and an empty user. For a refused row the host, database, user and port
    // here are not compared.
    const struct {
        const char *connInfo;
        bool ok;
        const char *host, *database, *user;
        int port;
        const char *refusal;  // part of the message when refused
    } cases[] = {
        {"host=/run/postgresql port=5433 dbname=zeze user=kim", true, "/run/postgresql", "zeze", "kim", 5433, ""},
        {"host='/tmp/a b' dbname='급여 자료'", true, "/tmp/a b", "급여 자료", "", 5432, ""},
        {"postgresql://kim@db.local:6000/zeze", true, "db.local", "zeze", "kim", 6000, ""},
        {"host=db dbname=zeze password=secret", false, "", "", "", 0, "password"},
        {"postgresql://kim:secret@db/zeze", false, "", "", "", 0, "password"},
        {"host=db dbname=zeze sslmode=require", false, "", "", "", 0, "sslmode"},
        {"host=db", false, "", "", "", 0, "dbname"},
        {"host=db dbname=zeze port=abc", false, "", "", "", 0, "abc"},
        {"host=a,b dbname=zeze", false, "", "", "", 0, "host"},
        {"host='unclosed dbname=zeze", false, "", "", "", 0, "연결 문자열"},
        {"host=db dbname='zeze\n[DAVOL]'", false, "", "", "", 0, "줄바꿈"},
    };
    for (const auto &c : cases) {
        ServerSettings s;
        QString error;
        const bool ok = serverSettingsFromConnInfo(QString::fromUtf8(c.connInfo), &s, &error);
        EXPECT_EQ(ok, c.ok) << c.connInfo << ": " << error.toStdString();
        if (ok) {
            EXPECT_EQ(s.host, QString::fromUtf8(c.host)) << c.connInfo;
            EXPECT_EQ(s.database, QString::fromUtf8(c.database)) << c.connInfo;
            EXPECT_EQ(s.user, QString::fromUtf8(c.user)) << c.connInfo;
            EXPECT_EQ(s.port, c.port) << c.connInfo;
        } else {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.refusal))) << c.connInfo << ": " << error.toStdString();
        }
    }
}

// davol.ini's [SERVER] section: the file engine without it, the server with it, refused when it
// cannot be used. Nothing is connected to here.
TEST(ServerDavolIni, ChoosesTheEngineAndRefusesAPassword)
{
    // The first row has no [SERVER] section, so the database file itself is looked for; none was
    // created, hence DatabaseMissing naming ZEZE.MDB.
    const struct {
        const char *server;  // the [SERVER] section's lines, "" for none
        OpenError error;
        bool onServer;
        const char *said;
    } cases[] = {
        {"", OpenError::DatabaseMissing, false, "ZEZE.MDB"},
        {"HOST=/run/postgresql\nDATABASE=zeze\nUSER=kim\n", OpenError::None, true, ""},
        {"HOST=/run/postgresql\nDATABASE=zeze\nPASSWORD=secret\n", OpenError::ServerSettingsRefused, true, "암호"},
        {"HOST=/run/postgresql\n", OpenError::ServerSettingsRefused, true, "DATABASE"},
        {"HOST=db\nDATABASE=zeze\nPORT=99999\n", OpenError::ServerSettingsRefused, true, "99999"},
    };
    for (const auto &c : cases) {
        // A new folder for each case keeps one row's davol.ini from being read by the next.
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("davol.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[DAVOL]\nDATAPATH=DATA/\n");
        if (*c.server)
            ini.write(QByteArray("[SERVER]\n") + c.server);
        // Closing flushes the buffered lines to disk before resolve opens the file.
        ini.close();
        DataFolder folder;
        const OpenResult r = DataFolder::resolve(dir.path(), &folder);
        EXPECT_EQ(r.error, c.error) << c.server << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.said))) << c.server << r.message.toStdString();
        // The folder is examined only after success. The accepted row gives no PORT, so 5432 is
        // the default, and commonPath still follows DATAPATH although the data is on a server.
        if (r.ok()) {
            EXPECT_EQ(folder.onServer, c.onServer);
            EXPECT_EQ(folder.server.port, 5432);
            EXPECT_TRUE(folder.commonPath.endsWith(QStringLiteral("DATA/Common.mdb"))) << folder.commonPath.toStdString();
        }
    }
}

}  // namespace
