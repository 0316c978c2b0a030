#include "data/WorkFiles.h"
#include "support/Workplace.h"
#include "support/Zezectl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// What a restore killed halfway leaves in the data folder: its copy of the backup with the
// engine's journal beside it, and the old database kept under a work name.
const QStringList kLeftovers = {"Zeze.mdb.care-1a2b.tmp", "Zeze.mdb.care-1a2b.tmp-journal",
                                "Zeze.mdb.care-9z.tmp"};

struct LeftoverWorkplace : Workplace {
    LeftoverWorkplace() : Workplace(Sample)
    {
        if (dm)
            dm->close();
    }
    QString data() const { return dm->dataFolder().folder; }
    void plant() const
    {
        for (const QString &name : kLeftovers) {
            QFile f(QDir(data()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("work of a run that was cut off");
        }
        // Not a work file of ours: the operator's own.
        QFile mine(QDir(data()).filePath("notes.tmp"));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    }
    QStringList left() const
    {
        return QDir(data()).entryList({"*.care-*", "notes.tmp"}, QDir::Files);
    }
};

// The next program that opens the workplace alone removes them; the operator's file stays.
TEST(WorkLeftovers, TheNextProgramToOpenTheWorkplaceAloneRemovesThem)
{
    SKIP_ON_SERVER("work files lie beside the database file");
    LeftoverWorkplace w;
    w.plant();
    ASSERT_EQ(w.left().size(), kLeftovers.size() + 1);
    ASSERT_TRUE(w.dm->open().ok());
    EXPECT_EQ(w.left(), QStringList{"notes.tmp"});
    w.dm->close();

    // zezectl too.
    w.plant();
    const CtlRun pay = runZezectl({"payroll", w.dir.path(), "--month", "2026-11"});
    EXPECT_EQ(pay.code, 0) << pay.err.toStdString();
    EXPECT_EQ(w.left(), QStringList{"notes.tmp"});
}

// While another program has the workplace open (here, or on another PC), a work file may be
// that program's own, in use: it stays. So it does for the open that ends a restore.
TEST(WorkLeftovers, StayWhileAnotherProgramHasTheWorkplaceOrWhenAskedToKeep)
{
    SKIP_ON_SERVER("work files lie beside the database file");
    LeftoverWorkplace w;
    TdmZeze other(w.programFolder());
    ASSERT_TRUE(other.open().ok());
    w.plant();  // by the other program, at work
    ASSERT_TRUE(w.dm->open().ok());
    EXPECT_EQ(w.left().size(), kLeftovers.size() + 1);
    const CtlRun pay = runZezectl({"payroll", w.dir.path(), "--month", "2026-11"});
    EXPECT_EQ(pay.code, 0) << pay.err.toStdString();
    EXPECT_EQ(w.left().size(), kLeftovers.size() + 1);
    other.close();
    w.dm->close();

    ASSERT_TRUE(w.dm->open(TdmZeze::Leftovers::Keep).ok());
    EXPECT_EQ(w.left().size(), kLeftovers.size() + 1);
}

}  // namespace
