#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fputs("사용법: zezectl init DIR [--sample]\n", stderr);
    return 2;
}
