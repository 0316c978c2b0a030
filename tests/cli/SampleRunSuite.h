#pragma once

#include "support/Zezectl.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The sample workplace with its November 2026 payroll run, made once for all tests of a suite
// that runs report commands on it.
class SampleRunSuite : public ::testing::Test {
protected:
    static inline QTemporaryDir *tmp = nullptr;
    static QString dir() { return tmp->path() + "/work"; }

    static void SetUpTestSuite()
    {
        tmp = new QTemporaryDir;
        ASSERT_EQ(runZezectl({"init", dir(), "--sample"}).code, 0);
        const CtlRun payroll = runZezectl({"payroll", dir(), "--month", "2026-11"});
        ASSERT_EQ(payroll.code, 0) << payroll.err.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete tmp;
        tmp = nullptr;
    }
};
