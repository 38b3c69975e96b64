// Makes "postdict.dat" from the project's postal-code table at build time:
//   postdict-make <ken_all.csv> <postdict.dat>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/postdict/PostDict.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: postdict-make TABLE.csv DICTIONARY.dat\n");
        return 2;
    }
    QString error;
    if (!platform::postdict::BuildDictionary(args[1], args[2], &error)) {
        std::fprintf(stderr, "postdict-make: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
