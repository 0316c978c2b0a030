#include "data/IniFile.h"
#include "payroll/PayrollLoader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The run's settings reader on one telva.ini line: a value it cannot use is refused once, with
// the key, the value and what is accepted, never replaced by the default or taken as it is.
TEST(PaySettingsRefusal, BadValuesAreNamedWithTheirRange)
{
    struct Case {
        const char *lines;
        const char *expected;  // empty: read
    };
    const Case cases[] = {
        {"[SetCompany]\nLawKuk=4.5\n", ""},
        {"[SetCompany]\nLawKuk=0\nLawGun=100\n", ""},
        {"[SetGunTae01]\nExtTime=150\n", ""},
        {"[SetCompany]\nLawKuk=-4.5\n",
         "설정 파일 telva.ini [SetCompany] LawKuk '-4.5'은(는) 쓸 수 없는 값입니다. "
         "0에서 100 사이의 숫자여야 합니다."},
        {"[SetCompany]\nLawGo=100.5\n",
         "설정 파일 telva.ini [SetCompany] LawGo '100.5'은(는) 쓸 수 없는 값입니다. "
         "0에서 100 사이의 숫자여야 합니다."},
        {"[SetCompany]\nLawGun=3,545\n",
         "설정 파일 telva.ini [SetCompany] LawGun '3,545'은(는) 쓸 수 없는 값입니다. "
         "0에서 100 사이의 숫자여야 합니다."},
        {"[SetCompany]\nLawJangKi=\n",
         "설정 파일 telva.ini [SetCompany] LawJangKi ''은(는) 쓸 수 없는 값입니다. "
         "0에서 100 사이의 숫자여야 합니다."},
        {"[SetGunTae01]\nExtTime=-100\n",
         "설정 파일 telva.ini [SetGunTae01] ExtTime '-100'은(는) 쓸 수 없는 값입니다. "
         "0에서 500 사이의 정수여야 합니다."},
        {"[SetGunTae02]\nHNTime=abc\n",
         "설정 파일 telva.ini [SetGunTae02] HNTime 'abc'은(는) 쓸 수 없는 값입니다. "
         "0에서 500 사이의 정수여야 합니다."},
        {"[SetGunTae02]\nMinDayMin=3\n",
         "설정 파일 telva.ini [SetGunTae02] MinDayMin '3'은(는) 쓸 수 없는 값입니다. "
         "0에서 2 사이의 정수여야 합니다."},
        {"[SetCompany]\nMaxWonGun=99999999999999999999\n",
         "설정 파일 telva.ini [SetCompany] MaxWonGun '99999999999999999999'은(는) 쓸 수 없는 "
         "값입니다. 금액으로 다룰 수 있는 범위를 넘습니다."},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("telva.ini"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.lines);
        f.close();
        QString error;
        const auto s = readPaySettings(IniFile(path), &error);
        EXPECT_EQ(s.has_value(), *c.expected == 0) << c.lines;
        EXPECT_EQ(error, QString::fromUtf8(c.expected)) << c.lines;
    }
}

// A bound written with separators is not refused here: it counts 0, and the run then asks for
// the bounds with its own message.
TEST(PaySettingsRefusal, BoundWithSeparatorsCountsZero)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("telva.ini"));
    IniFile ini(path);
    ASSERT_TRUE(ini.writeStr("SetCompany", "MinWonKuk", "250,000"));
    ASSERT_TRUE(ini.writeStr("SetCompany", "MaxWonKuk", "3980000"));
    QString error;
    const auto s = readPaySettings(IniFile(path), &error);
    ASSERT_TRUE(s.has_value()) << error.toStdString();
    EXPECT_TRUE(s->MinWonKuk.isZero());
    EXPECT_EQ(s->MaxWonKuk, Money::won(3980000));
}

}  // namespace
