// A program that does one care operation over and over until it is killed: the crash tests
// kill it with SIGKILL at many instants and then look at what it left.
//   care_crash_child backup  PROGRAM BACKUPS   (a copy and an archive in turn)
//   care_crash_child restore PROGRAM FOLDER_A FOLDER_B   (each backup in turn)
//   care_crash_child compact PROGRAM
// It says "ready" once the first round is done.

#include "data/TdmZeze.h"
#include "datacare/Backup.h"
#include "datacare/Compaction.h"
#include "datacare/Restore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    const QString op = args.at(0);
    TdmZeze dm(args.at(1));
    if (!dm.open().ok())
        return 1;
    const DataFolder folder = dm.dataFolder();
    dm.close();
    for (long round = 0;; ++round) {
        CareResult r;
        if (op == QLatin1String("backup") && args.size() == 3)
            r = Backup::run(folder, args.at(2), round % 2 == 1);
        else if (op == QLatin1String("restore") && args.size() == 4)
            r = Restore::run(folder, args.at(2 + round % 2), Restore::Source::Folder,
                             [&dm] { return dm.open(); });
        else if (op == QLatin1String("compact"))
            r = Compaction::run(folder.folder);
        else
            return 2;
        dm.close();
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", r.message.toUtf8().constData());
            return 1;
        }
        if (round == 0) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    }
}
