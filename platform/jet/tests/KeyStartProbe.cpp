// A program's start reduced to its database part, for the kept-key tests: a new process that
// opens each file named on the command line with the suite's key, as a program opens its
// databases at start, and prints how many times it derived the key. Exits 0 when every file
// opened and its first table could be read, 1 otherwise.
#include <QCoreApplication>
#include <cstdio>

#include "platform/jet/Jet.h"
#include "platform/jet/KeyCache_p.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool all = true;
    for (int i = 1; i < argc; ++i) {
        platform::jet::Error e;
        auto db = platform::jet::Database::open(QString::fromLocal8Bit(argv[i]), false, &e);
        if (!db || !db->openRecordset(QStringLiteral("SELECT a FROM t"), &e)) all = false;
    }
    std::printf("derived %d\n", platform::jet::detail::keyDerivations());
    return all ? 0 : 1;
}
