/*
 * Connects form names to the windows they open, so that one area can open another's window without
 * including its class. Each entry stores a small factory that builds a new window for a given
 * parent when the name is asked for; nothing is built at registration. SubRegisterProgramWindows
 * starts with the shared set, adds the remaining windows and then hands the start module its
 * handlers for three commands. It has to run before a window is opened by name or one of those
 * commands is carried out.
 */
#include "recipebook/program/RyoriProgram.h"

#include <QPointer>

#include "common/ui/WindowRegistry.h"
#include "recipebook/advice/frmAdvice.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmP009.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/collections/frmKondtsyu.h"
#include "recipebook/collections/frmReizouko.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/foodcard/frmS003.h"
#include "recipebook/menuprint/frmKikanset2.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/menutable/frmMK01.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/nutrition/basDNavi.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/nutrition/frmS010.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP005.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/Start.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmSub1.h"
#include "recipebook/shell/frmSyokai.h"
#include "recipebook/shopping/frmKAIMONO.h"
#include "recipebook/takeover/basRyoriConv.h"

namespace recipebook {

// Can be called without the rest of the program, which is how the tests of the standards window
// get their number pad. A window that such callers open by name belongs here and not in the larger
// function below.
void SubRegisterSharedWindows()
{
    using common::WindowRegistry;
    // The factory passes the parent on, so Qt deletes the window with it. Without a parent the
    // window belongs to the caller. The same holds for the factories that follow.
    WindowRegistry::Register(QStringLiteral("frmC010"),
                             [](QWidget* parent) { return new cards::frmC010(parent); });
    WindowRegistry::Register(QStringLiteral("frmF010"),
                             [](QWidget* parent) { return new frmF010(parent); });
    WindowRegistry::Register(QStringLiteral("frmP001"),
                             [](QWidget* parent) { return new frmP001(parent); });
    WindowRegistry::Register(QStringLiteral("frmP006"),
                             [](QWidget* parent) { return new frmP006(parent); });
    // One factory serves both names below. Each request still builds a pad of its own, so windows
    // using different names do not share an entry.
    const auto numberPad = [](QWidget* parent) { return new frmP002(parent); };
    WindowRegistry::Register(QStringLiteral("frmP002"), numberPad);
    // The suite's other number pad goes by this name; windows of the recipe book that ask for
    // a pad by it get this one.
    WindowRegistry::Register(QStringLiteral("frmNumpad"), numberPad);
    WindowRegistry::Register(QStringLiteral("frmP003"),
                             [](QWidget* parent) { return new frmP003(parent); });
    WindowRegistry::Register(QStringLiteral("frmP005"),
                             [](QWidget* parent) { return new frmP005(parent); });
    WindowRegistry::Register(QStringLiteral("frmKOSeibun"),
                             [](QWidget* parent) { return new frmKOSeibun(parent); });
}

// Includes the shared set, so a caller needs just this one call. It may be repeated within one
// process, as the program tests do.
void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    // The windows below may open shared ones by name, so both sets have to be registered by the
    // time this function returns.
    SubRegisterSharedWindows();
    WindowRegistry::Register(QStringLiteral("frmCal"),
                             [](QWidget* parent) { return new frmCal(parent); });
    WindowRegistry::Register(QStringLiteral("frmSub1"),
                             [](QWidget* parent) { return new frmSub1(parent); });
    WindowRegistry::Register(QStringLiteral("frmSyokai"),
                             [](QWidget* parent) { return new frmSyokai(parent); });
    WindowRegistry::Register(QStringLiteral("frmKAIMONO"),
                             [](QWidget* parent) { return new shopping::frmKAIMONO(parent); });
    // The caller looks at this window through the PeriodPrintDialog interface, so the class
    // registered under this name has to implement it.
    WindowRegistry::Register(QStringLiteral("frmKikanset2"),
                             [](QWidget* parent) { return new menuprint::frmKikanset2(parent); });
    WindowRegistry::Register(QStringLiteral("frmS003"),
                             [](QWidget* parent) { return new frmS003(parent); });
    WindowRegistry::Register(QStringLiteral("frmP009"),
                             [](QWidget* parent) { return new cards::frmP009(parent); });
    WindowRegistry::Register(QStringLiteral("frmPr001"),
                             [](QWidget* parent) { return new cards::frmPr001(parent); });
    // This window and the next are also reached through interfaces, MenuCollectionWindow and
    // FridgeCheckWindow. A replacement class must keep them, or the dynamic_cast on the created
    // window gives null.
    WindowRegistry::Register(QStringLiteral("frmKondtsyu"),
                             [](QWidget* parent) { return new collections::frmKondtsyu(parent); });
    WindowRegistry::Register(QStringLiteral("frmReizouko"),
                             [](QWidget* parent) { return new collections::frmReizouko(parent); });
    WindowRegistry::Register(QStringLiteral("frmAdvice"),
                             [](QWidget* parent) { return new advice::frmAdvice(parent); });
    WindowRegistry::Register(QStringLiteral("frmS010"),
                             [](QWidget* parent) { return new frmS010(parent); });
    WindowRegistry::Register(QStringLiteral("frmK010"),
                             [](QWidget* parent) { return new menutable::frmK010(parent); });
    WindowRegistry::Register(QStringLiteral("frmS002"),
                             [](QWidget* parent) { return new menutable::frmS002(parent); });
    WindowRegistry::Register(QStringLiteral("frmS004"),
                             [](QWidget* parent) { return new menutable::frmS004(parent); });
    WindowRegistry::Register(QStringLiteral("frmMK01"),
                             [](QWidget* parent) { return new menutable::frmMK01(parent); });
    // Command "18": the answer to the daily log's diet navigator.
    Start::SubSetDNaviMain(&nutrition::basDNavi::SubDNaviMain);
    // Commands "14" and "19": the take-over of the older versions' recipe data.
    Start::SubSetConvertMain([](QString& folder, uint8_t version) {
        takeover::TakeoverJob job;
        // folder is a non-const reference, so a change made to it here would reach the caller of
        // the command.
        return job.FncDataConvert(folder, version, 1, 1, 1, 1, 0);
    });
    // Works like the handler above, but passes on item as a second reference and takes no flags.
    Start::SubSetBackupConvert([](QString& folder, uint8_t version, QString& item) {
        takeover::TakeoverJob job;
        return job.FncBackupConvert(folder, version, item);
    });
}

}  // namespace recipebook
