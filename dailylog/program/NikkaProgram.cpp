/*
 * Fills the window registry with a factory for each form name, so that a window can be opened by
 * its name alone. A factory takes the parent widget and gives back a QWidget pointer; the window
 * is built when the factory is called, not when it is registered. Many factories construct a new
 * window, some ask the class for one through instance(), and the month printout first reads its
 * settings from the calendar window and may give back null.
 */
#include "dailylog/program/NikkaProgram.h"

#include "common/print/basPrint3.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/bio/frmBio.h"
#include "dailylog/calendar/frmCalBmpAdd.h"
#include "dailylog/calendar/frmCalMemo.h"
#include "dailylog/calendar/frmCalSearch.h"
#include "dailylog/calendar/frmCalSet.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/calendar/frmKinen.h"
#include "dailylog/calendar/frmPrintCalender.h"
#include "dailylog/calendar/frmYotei.h"
#include "dailylog/calendar/frmYoteiKikanSet.h"
#include "dailylog/diary/NikkiDialogs.h"
#include "dailylog/diary/frmNikki.h"
#include "dailylog/diary/frmPrintNikki.h"
#include "dailylog/eco/frmEcoCheck.h"
#include "dailylog/eco/frmMemoCmb.h"
#include "dailylog/eco/frmMemoSet.h"
#include "dailylog/fortune/frmOmikuji.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/healthgraph/frmKenkouGraph.h"
#include "dailylog/healthgraph/frmPrintKenkou.h"
#include "dailylog/personal/NikkaTopicsBooks.h"
#include "dailylog/personal/frmCalFamily.h"
#include "dailylog/personal/frmCalKojin.h"
#include "platform/lazylib/ModuleWindow.h"

namespace dailylog {

// No lambda in this function captures anything, so the factories stay usable after it has
// returned. Whatever a window needs besides its parent must therefore be looked up while the
// factory runs, as the calendar printout does. The string is the lookup key: changing one here
// means changing the code that opens the window by that name.
void SubRegisterProgramWindows()
{
    common::WindowRegistry::Register(QStringLiteral("frmOmikuji"), [](QWidget* parent) -> QWidget* {
        return new fortune::frmOmikuji(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmBio"), [](QWidget* parent) -> QWidget* {
        return new bio::frmBio(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmEcoCheck"),
        [](QWidget* parent) -> QWidget* { return new eco::frmEcoCheck(parent); });
    // The yearly CO2 chart comes from its module the first time it is opened.
    common::WindowRegistry::Register(
        QStringLiteral("frmEcoGraph"),
        platform::lazylib::moduleWindow("dailylog_eco_graph_module", "frmEcoGraph"));
    common::WindowRegistry::Register(QStringLiteral("frmMemoSet"), [](QWidget* parent) -> QWidget* {
        return new eco::frmMemoSet(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmMemoCmb"), [](QWidget* parent) -> QWidget* {
        return new eco::frmMemoCmb(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmCalender"),
        [](QWidget* parent) -> QWidget* { return new frmCalender(parent); });
    // This window comes from instance() instead of new, so the class decides which object the
    // caller gets. A plain constructor call here would bypass that decision.
    common::WindowRegistry::Register(QStringLiteral("frmCalMemo"), [](QWidget* parent) -> QWidget* {
        return frmCalMemo::instance(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmCalSet"), [](QWidget* parent) -> QWidget* {
        return new frmCalSet(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmCalSet3"), [](QWidget* parent) -> QWidget* {
        return new frmCalSet3(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmCalBmpAdd"),
        [](QWidget* parent) -> QWidget* { return new frmCalBmpAdd(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmCalBmpDel"),
        [](QWidget* parent) -> QWidget* { return new frmCalBmpDel(parent); });
    common::WindowRegistry::Register(QStringLiteral("frmKinen1"), [](QWidget* parent) -> QWidget* {
        return new frmKinen1(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmKinen2"), [](QWidget* parent) -> QWidget* {
        return new frmKinen2(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmKinen3"), [](QWidget* parent) -> QWidget* {
        return new frmKinen3(parent);
    });
    common::WindowRegistry::Register(QStringLiteral("frmYotei"), [](QWidget* parent) -> QWidget* {
        return new frmYotei(parent);
    });
    // The parent is handed over twice, once as frmYotei and once as a plain widget. qobject_cast
    // gives null when the parent is null or some other kind of widget, and that null goes on to
    // the constructor as its first argument.
    common::WindowRegistry::Register(
        QStringLiteral("frmYoteiKikanSet"), [](QWidget* parent) -> QWidget* {
            return new frmYoteiKikanSet(qobject_cast<frmYotei*>(parent), parent);
        });
    // The printed month is the one the family calendar shows; nothing opens without a printer.
    common::WindowRegistry::Register(
        QStringLiteral("frmPrintCalender"), [](QWidget* parent) -> QWidget* {
            // The calendar is looked up on each call, so the printout follows the month shown at
            // that moment. The cast also gives null if the entry under this name is not a
            // frmCalender.
            auto* cal =
                qobject_cast<frmCalender*>(NikkaWindows().Item(QStringLiteral("frmCalender")));
            // The calendar is tested first, so the printer check does not run without one. Either
            // failure returns null, and the code that calls this factory must be ready for that.
            if (!cal || !common::basPrint3::FncPrinterCheck(false)) return nullptr;
            auto* dlg = new frmPrintCalender(parent);
            // Year, month, start index and day count are all taken from the same calendar, so they
            // describe one month together. They are set before SubSetForm receives the calendar
            // itself.
            dlg->setProCalYear(cal->ProNowYear());
            dlg->setProCalMonth(cal->ProNowMonth());
            dlg->setProCalStartIndex(cal->mCalStartIndex());
            dlg->setProMonthDays(int16_t(cal->monthDays()));
            dlg->SubSetForm(cal);
            return dlg;
        });
    common::WindowRegistry::Register(QStringLiteral("frmKenkou"), [](QWidget* parent) -> QWidget* {
        return new health::frmKenkou(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmKenkouGraph"),
        [](QWidget* parent) -> QWidget* { return new healthgraph::frmKenkouGraph(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmPrintKenkou"),
        [](QWidget* parent) -> QWidget* { return new healthgraph::frmPrintKenkou(parent); });
    common::WindowRegistry::Register(QStringLiteral("frmNikki"), [](QWidget* parent) -> QWidget* {
        return new diary::frmNikki(parent);
    });
    common::WindowRegistry::Register(
        QStringLiteral("frmPrintNikki"),
        [](QWidget* parent) -> QWidget* { return new diary::frmPrintNikki(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmNikkiSelect"),
        [](QWidget* parent) -> QWidget* { return new diary::frmNikkiSelect(parent); });
    // As with frmCalMemo, instance() chooses the object; the same holds for the two windows
    // registered next.
    common::WindowRegistry::Register(
        QStringLiteral("frmCalSearch"),
        [](QWidget* parent) -> QWidget* { return frmCalSearch::instance(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmCalFamily"),
        [](QWidget* parent) -> QWidget* { return personal::frmCalFamily::instance(parent); });
    common::WindowRegistry::Register(
        QStringLiteral("frmCalKojin"),
        [](QWidget* parent) -> QWidget* { return personal::frmCalKojin::instance(parent); });
    // The books are made anew by makeNikkaTopicsBooks on each call and given to the window through
    // its constructor.
    common::WindowRegistry::Register(
        QStringLiteral("frmAddTopics"), [](QWidget* parent) -> QWidget* {
            auto* w = new topics::frmAddTopics(personal::makeNikkaTopicsBooks(), parent);
            // Qt deletes this window once it has been closed, so a pointer kept from the factory
            // must not be used after that. No other factory in this function sets the attribute
            // itself.
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
}

}  // namespace dailylog
