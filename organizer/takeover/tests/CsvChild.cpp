// A child process for the broken-import test: starts as the organizer does (operation check),
// then imports one CSV file until it is killed.
//   organizer_csv_child DATA_ROOT CSV_FOLDER FILE_NAME
#include <QCoreApplication>

#include "common/cards/CardsState.h"
#include "common/cards/basOperateCheckOrb.h"
#include "organizer/takeover/basDBCvtCsv.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) return 2;
    common::cards::cards().DataPath = QString::fromLocal8Bit(argv[1]);
    if (!common::cards::basOperateCheckOrb::FncOperateCheck()) return 3;
    const bool ok = organizer::takeover::basDBCvtCsv::FncCovCsv(QString::fromLocal8Bit(argv[2]),
                                                                QString::fromLocal8Bit(argv[3]));
    return ok ? 0 : 1;
}
