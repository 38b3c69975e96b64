// Writes the salary windows' two wizard pictures into the folder given as the argument.
#include <QGuiApplication>
#include <cstdio>

#include "homeledger/salary/KyuyoWizardPictures.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kyuyo_wizard_pictures FOLDER\n");
        return 2;
    }
    return homeledger::salary::SubWriteWizardPictures(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
