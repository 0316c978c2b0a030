#include "support/Zezectl.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InitCommand : public ::testing::Test {
protected:
    QString dir() const { return tmp_.path() + QStringLiteral("/prog"); }
    QString zeze() const { return dir() + QStringLiteral("/DATA/ZEZE.MDB"); }

    QTemporaryDir tmp_;
};

TEST_F(InitCommand, MakesTheFolderOnceAndRefusesBadUsage)
{
    const auto run = [](const QStringList &args, QString *err = nullptr) {
        const CtlRun r = runZezectl(args);
        if (err)
            *err = r.err;
        return r.code;
    };
    QString err;
    EXPECT_EQ(run({"init", dir()}), 0);
    EXPECT_TRUE(QFile::exists(zeze()));
    EXPECT_EQ(run({"init", dir()}, &err), 1);
    EXPECT_TRUE(err.contains("이미 davol.ini가 있습니다")) << err.toStdString();
    EXPECT_EQ(run({"init"}), 2);
    EXPECT_EQ(run({"init", dir(), "--bogus"}), 2);
}

}  // namespace
