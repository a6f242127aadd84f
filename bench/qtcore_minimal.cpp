// The yardstick for tvd-cli --help: a QtCore program that creates its
// application object and prints one line.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("Usage: qtcore_minimal");
    return 0;
}
