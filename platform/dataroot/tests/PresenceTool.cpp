// A program of the suite as far as the data root's presence goes, for the tests that run it as
// the household's accounts:
//   presence_tool hold ROOT PROGRAM   records the run and prints "held", or prints
//                                     "refused ACCOUNT" and ends; held, it runs until it is
//                                     killed or its input ends (an orderly end)
//   presence_tool who ROOT [PROGRAM…] prints "ACCOUNT PROGRAM" for every run found
#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/dataroot/Presence.h"

namespace presence = platform::dataroot::presence;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 4 && a[1] == QStringLiteral("hold")) {
        const presence::Entered entered = presence::enter(a[2], a[3]);
        if (entered == presence::Entered::OtherAccount) {
            std::printf("refused %s\n", qPrintable(presence::refusedBy().account));
            return 3;
        }
        std::printf(entered == presence::Entered::Yes ? "held\n" : "noroot\n");
        std::fflush(stdout);
        char c;
        while (::read(STDIN_FILENO, &c, 1) > 0) {
        }
        return 0;
    }
    if (a.size() >= 3 && a[1] == QStringLiteral("who")) {
        for (const presence::Holder& h : presence::running(a[2], a.mid(3)))
            std::printf("%s %s\n", qPrintable(h.account), qPrintable(h.program));
        return 0;
    }
    std::fprintf(stderr, "usage: presence_tool hold ROOT PROGRAM | who ROOT [PROGRAM...]\n");
    return 2;
}
