#include "homeledger/app/KakeiGlobals.h"

#include "common/print/frmPrCancel.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

QString AppPath;
QString ComPath = QStringLiteral("com/");
QString KakeiPath = QStringLiteral("kakeibo/");
QString OrbPath = QStringLiteral("orb/");
QString RyoriPath = QStringLiteral("ryori/");
QString KakeiIniPath;
QString SuitouIniPath;
QString HelpFilePath;
int16_t GridCharUnit = 90;

int16_t KakeiCd = 0;
QString KakeiNm;
uint8_t KakeiPassFlg = 0;

int16_t& KakeiDataYear = CurDataYear;

int16_t DentakuOpt = 1;
int16_t HozonMode = 0;
int16_t KikanMonthOpt = 0;
int16_t KikanDayOpt = 1;

std::array<int16_t, 3> SuitouChgFlg{};

QPointer<frmMain> MainForm;
QPointer<frmKakeiSel> KakeiSelForm;

common::CtrForms& TabForms()
{
    static common::CtrForms forms;
    return forms;
}

common::CtrForms& DlgForms()
{
    static common::CtrForms forms;
    // The print-progress window of the common printing code registers here while shown.
    static const bool registered = (common::frmPrCancel::SetDialogs(&forms), true);
    (void)registered;
    return forms;
}

QString NendoIniPath() { return KakeiFolder.trimmed() + QStringLiteral("nendo.ini"); }

}  // namespace homeledger
