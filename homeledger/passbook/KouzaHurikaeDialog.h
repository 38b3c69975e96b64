#pragma once

#include <QDialog>
#include <cstdint>

// The transfer dialog as the passbook sees it: the passbook sets its mode and accounts, shows
// it modally, and hears the two accounts chosen through Kouza2Notify (from-account name,
// to-account name, their codes; two empty names and -1, -1 for ｷｬﾝｾﾙ). The dialog itself lives
// with the account windows and is asked of the window registry by its form name.
namespace homeledger {

class KouzaHurikaeDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Mode 1 fixes one side to pKouzaCode (the paying side when pTekiyoCode is 5, else the
    // receiving side) and presets the other to pKouzaCode2; mode 0 leaves both sides free.
    virtual void SetMode(int16_t pKouzaMode, int32_t pTekiyoCode, int16_t pKouzaCode,
                         int16_t pKouzaCode2) = 0;

Q_SIGNALS:
    void Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int16_t pCode1,
                      int16_t pCode2);
};

}  // namespace homeledger
