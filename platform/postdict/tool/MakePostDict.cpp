// Makes "postdict.dat" from the project's postal-code table at build time:
//   postdict-make <ken_all.csv> [<jigyosyo.csv> ...] <postdict.dat>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/postdict/PostDict.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: postdict-make TABLE.csv [TABLE.csv ...] DICTIONARY.dat\n");
        return 2;
    }
    QString error;
    if (!platform::postdict::BuildDictionary(args.mid(1, args.size() - 2), args.last(), &error)) {
        std::fprintf(stderr, "postdict-make: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
