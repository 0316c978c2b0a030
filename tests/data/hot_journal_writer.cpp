// A writer that is killed in the middle of its transaction: it changes every Dept row and adds
// many more with a page cache so small that the changed pages reach the file before any commit,
// says "ready" and waits to be killed. The file it leaves is what a power cut or kill -9 during
// a commit leaves: a hot journal beside a half-written database.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: hot_journal_writer DATABASE\n", stderr);
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open()) {
        std::fputs(qPrintable(db.lastError().text()), stderr);
        return 1;
    }
    const char *const steps[] = {
        "PRAGMA cache_size = 10",
        "BEGIN IMMEDIATE",
        "update Dept set DeptName = 'changed ' || DeptNo",
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 4000) "
        "insert into Dept (DeptNo, DeptName) select 'x' || i, hex(randomblob(300)) from n",
    };
    QSqlQuery q(db);
    for (const char *step : steps) {
        if (!q.exec(QString::fromLatin1(step))) {
            std::fprintf(stderr, "%s: %s\n", step, qPrintable(q.lastError().text()));
            return 1;
        }
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QThread::sleep(120);  // killed long before this ends
    return 3;
}
