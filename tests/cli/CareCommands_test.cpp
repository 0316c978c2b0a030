#include "support/Zezectl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The employees of the sample workplace's database, by number; "?" when unreadable.
QString employees(const QString &program)
{
    QString out = QStringLiteral("?");
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(program + QStringLiteral("/DATA/ZEZE.MDB"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("select count(*) from SaWon")) && q.next())
            out = q.value(0).toString();
        if (!q.exec(QStringLiteral("delete from SaWon")))
            out = QStringLiteral("?");
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

TEST(CareCommands, BackupRestoreAndCheckRoundTripOnTheSample)
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("work"), backups = tmp.filePath("backups");
    ASSERT_EQ(runZezectl({"init", program, "--sample"}).code, 0);

    struct Step {
        QStringList args;
        int code;
        QString out;  // stdout, or stderr for a refusal
    };
    const Step backups_[] = {
        {{"backup", program, "--to", backups}, 0, "성공적으로 백업을 시켰습니다.\n"},
        {{"backup", program, "--to", backups, "--zip"}, 0, "데이터가 백업되었습니다.\n"},
        {{"backup", program, "--to", program + "/DATA"}, 1,
         "백업 폴더가 원본 폴더와 같습니다. 원본 폴더가 아닌 다른 폴더를 선택하세요.\n"},
        {{"backup", program}, 2, "--to 옵션이 필요합니다.\n사용법: zezectl backup DIR --to FOLDER [--zip]\n"},
        {{"check", program}, 0, "데이터 검사 결과 이상이 없습니다.\n"},
        {{"check", program, "--compact"}, 0, "데이터 검사 및 압축이 완료되었습니다.\n"},
    };
    for (const Step &s : backups_) {
        SCOPED_TRACE(s.args.join(' ').toStdString());
        const CtlRun run = runZezectl(s.args);
        EXPECT_EQ(run.code, s.code);
        EXPECT_EQ(s.code == 0 ? run.out : run.err, s.out);
    }
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), (QStringList{"Zeze.mdb", "ZezeBack.zip"}));

    // Each restore brings back the employees deleted after the backup (employees() reads, then
    // deletes them).
    const QString count = employees(program);
    ASSERT_NE(count, QStringLiteral("0"));
    for (const QString &from : {backups, backups + "/ZezeBack.zip"}) {
        SCOPED_TRACE(from.toStdString());
        const CtlRun run = runZezectl({"restore", program, "--from", from});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(employees(program), count);
    }
    const CtlRun missing = runZezectl({"restore", program, "--from", tmp.filePath("nowhere")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "백업 폴더 안에 백업된 자료가 없어서 복구를 진행할 수 없습니다.\n");
}

}  // namespace
