#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Golden files: text kept in tests/golden, one line per thing compared, so that a change shows
// in review as the lines it moves. When a change is meant to move them, write them anew and
// read the diff:
//   ZEZE_UPDATE_GOLDEN=1 build/tests/core_tests --gtest_filter='*Golden*'
//   ZEZE_UPDATE_GOLDEN=1 build/tests/ui_tests --gtest_filter='*Golden*'

// The lines of tests/golden/<name>; empty when the file is missing.
QStringList readGolden(const QString &name);

// Whether actual equals tests/golden/<name>, with the differing lines when not. With
// ZEZE_UPDATE_GOLDEN set it writes actual as the file instead (failing only when it cannot).
::testing::AssertionResult matchesGolden(const QString &name, const QStringList &actual);

// The lines that differ, each as its number, "- expected" and "+ actual".
QString goldenDiff(const QStringList &expected, const QStringList &actual);
