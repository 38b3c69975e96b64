#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "common/ui/CtrForms.h"

class QWidget;

// The application-wide state of the household-accounts application that its shell sets: the
// folders fixed at start, the open ledger and its options, the two window collections and the
// references to the main window and the ledger selection. The data layer's own globals
// (DataRootPath, KakeiFolder, CurDataYear, the Nendo and Work values) stay where it keeps them;
// KakeiDataYear is the data layer's CurDataYear under the name the shell uses.
namespace homeledger {

class frmMain;
class frmKakeiSel;

extern QString AppPath;  // install folder, ending with "/"
extern QString ComPath;  // sub-folder names of "DirName.ini", each ending with "/"
extern QString KakeiPath;
extern QString OrbPath;
extern QString RyoriPath;
extern QString KakeiIniPath;   // data root + kakeiPath + "kakei.ini"
extern QString SuitouIniPath;  // open ledger's "suitou.ini"
extern QString HelpFilePath;
extern int16_t GridCharUnit;  // twips per character unit of the statement grids (90)

// The open ledger (its row of the ledger list). The password itself is never held: only
// whether the ledger has one.
extern int16_t KakeiCd;
extern QString KakeiNm;
extern uint8_t KakeiPassFlg;

extern int16_t& KakeiDataYear;  // the data layer's CurDataYear

// Options of the open ledger's suitou.ini.
extern int16_t DentakuOpt;
extern int16_t HozonMode;
extern int16_t KikanMonthOpt;
extern int16_t KikanDayOpt;

// Unsaved-changes flags: element 1 the cash book's, element 2 the passbook's.
extern std::array<int16_t, 3> SuitouChgFlg;

// The tab windows and the ledger selection; the dialogs.
common::CtrForms& TabForms();
common::CtrForms& DlgForms();

// The main window and the ledger selection that MainShow created (null when absent).
extern QPointer<frmMain> MainForm;
extern QPointer<frmKakeiSel> KakeiSelForm;

// "nendo.ini" of the open ledger.
QString NendoIniPath();

}  // namespace homeledger
