#include "CareSample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using CareSample::initArgs;
using CareSample::takeEmployees;

TEST(CareCommands, BackupRestoreAndCheckRoundTripOnTheSample)
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("work"), backups = tmp.filePath("backups");
    const CtlRun init = runZezectl(initArgs(program));
    ASSERT_EQ(init.code, 0) << init.err.toStdString();

    struct Step {
        QStringList args;
        int code;
        QString out;  // stdout, or stderr for a refusal
        bool fileOnly = false;  // on the server the check says the server looks after its storage
    };
    const Step backups_[] = {
        {{"backup", program, "--to", backups}, 0, "성공적으로 백업을 시켰습니다.\n"},
        {{"backup", program, "--to", backups, "--zip"}, 0, "데이터가 백업되었습니다.\n"},
        {{"backup", program, "--to", program + "/DATA"}, 1,
         "백업 폴더가 원본 폴더와 같습니다. 원본 폴더가 아닌 다른 폴더를 선택하세요.\n"},
        {{"backup", program}, 2, "--to 옵션이 필요합니다.\n사용법: zezectl backup DIR --to FOLDER [--zip]\n"},
        {{"check", program}, 0, "데이터 검사 결과 이상이 없습니다.\n", true},
        {{"check", program, "--compact"}, 0, "데이터 검사 및 압축이 완료되었습니다.\n", true},
    };
    for (const Step &s : backups_) {
        SCOPED_TRACE(s.args.join(' ').toStdString());
        const CtlRun run = runZezectl(s.args);
        EXPECT_EQ(run.code, s.code) << run.err.toStdString();
        if (s.fileOnly && TestEngine::onServer())
            EXPECT_TRUE(run.out.contains("서버가 스스로 하므로")) << run.out.toStdString();
        else
            EXPECT_EQ(s.code == 0 ? run.out : run.err, s.out);
    }
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), (QStringList{"Zeze.mdb", "ZezeBack.zip"}));

    // Each restore brings back the employees deleted after the backup (takeEmployees() reads,
    // then deletes them).
    const QString count = takeEmployees(program);
    ASSERT_NE(count, QStringLiteral("0"));
    // The folder holds both kinds now: each is named (a folder with one is in RestoreBadDay).
    for (const QString &from : {backups + "/Zeze.mdb", backups + "/ZezeBack.zip"}) {
        SCOPED_TRACE(from.toStdString());
        const CtlRun run = runZezectl({"restore", program, "--from", from});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(takeEmployees(program), count);
    }
    const CtlRun missing = runZezectl({"restore", program, "--from", tmp.filePath("nowhere")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "백업 폴더 안에 백업된 자료가 없어서 복구를 진행할 수 없습니다.\n");
}

}  // namespace
