// Reading the payroll's settings from a telva.ini that holds one very long line (a pasted
// note, a damaged file): the file is parsed once, not once per key.
//
//   settings_bench [MB ...]      (default: 1 50)

#include "data/IniFile.h"
#include "payroll/PayrollLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1, 50};
    for (const int mb : sizes) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("telva.ini"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        f.write("[SetCompany]\r\nMinWonKuk=250000\r\nMaxWonKuk=3980000\r\nMemo=");
        f.write(QByteArray(qsizetype(mb) * 1024 * 1024, 'x'));
        f.write("\r\n[SetGunTae01]\r\nExtTime=150\r\n");
        f.close();

        QElapsedTimer t;
        t.start();
        QString error;
        const auto s = readPaySettings(IniFile(path), &error);
        if (!s) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("%4d MB line: settings read in %lld ms\n", mb, qlonglong(t.elapsed()));
    }
    return 0;
}
