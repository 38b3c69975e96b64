#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

// What the ledger control keeps between its showings: the suite's folders fixed at start, the
// ledger and data year the last load step chose, and the clock. The connections, record buffers
// and accounting months are those of the ledger data layer's state (kakei()), which this
// library opens only for reading. Tests start each case from resetSindan().
namespace panelctl::ledger {

struct SindanState
{
    QString AppPath;  // install folder, ending with "/"
    QString DataDir;  // data root, ending with "/"
    QString KakeiDir = QStringLiteral("kakeibo/");
    QString KakeiFolder;          // the chosen ledger's folder
    QString NendoYearStr;         // four-digit year of the chosen yearly database
    QString SindanStatus;         // "" a year was loaded, "6" none covers today, "7" none at all
    bool PasswordLocked = false;  // the chosen ledger asks for a password: it is not diagnosed
    int16_t KikanNo = 0;
    QString SuitouIniPath;
    int16_t SyukeiOpt = 0;
    std::function<QDate()> clock;  // today; the system date when empty

    QDate today() const { return clock ? clock() : QDate::currentDate(); }
};

SindanState& sindan();
void resetSindan();

}  // namespace panelctl::ledger
