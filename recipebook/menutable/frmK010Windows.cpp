/*
 * Opens, positions, wires and closes the windows that work around the menu table: search, number
 * pad, unit list, calendar, printing, collections, settings and the two reference cards. The
 * window members such as EvttKensaku or EvtRycard hold what is open, and a null one means the next
 * request may create it. Picks and edits come back through signals, whose handlers write into the
 * day (m_day) and the grids and then refresh the totals. Changed settings go through
 * reloadAfterSettings, which must save the day before it reads it again. Handlers that can run
 * while this window goes down check m_unloading before they touch its display.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/RecipeCardWindow.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/foodcard/FoodCardWindow.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/MenuReads.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/menutable/frmK010Parts.h"
#include "recipebook/menutable/frmK014.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/nutrition/SeibunDetailWindow.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/MenuCollectionWindow.h"
#include "recipebook/shell/PeriodPrintDialog.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/shell/frmSub1.h"

namespace recipebook::menutable {

namespace mb = common::basModalShow;
namespace bs = nutrition::basSeibun;
using platform::flexgrid::FlexGrid;

using namespace frmK010_parts;

// The window is built and connected once and afterwards only shown again, so position, tab and
// search options are set on creation and survive repeated calls. If the registry cannot supply it,
// the call ends with no effect.
void frmK010::SubShowSearch()
{
    // Remembered now because EvttKensaku is no longer null after creation, and the last step must
    // still know whether this call created it.
    const bool created = !EvttKensaku;
    if (created) {
        auto* w =
            common::WindowRegistry::CreateAs<FoodSearchWindow>(QStringLiteral("frmP001"), this);
        if (!w) return;
        EvttKensaku = w;
        w->ProDispChk(1);
        w->ProKenOpt(3);
        w->ProDispMode(0);
        // The two lists identify an item differently: a food comes with a text code and goes on as
        // kind 1 with number 0, a recipe comes with a numeric code and goes on as kind 2 with an
        // empty text.
        connect(w, &FoodSearchWindow::SListClick, this,
                [this](uint8_t& k, QString& c, int16_t& s) { SubPutPickedItem(1, k, 0, c, s); });
        connect(w, &FoodSearchWindow::RListClick, this, [this](uint8_t& k, int32_t& c, int16_t& s) {
            SubPutPickedItem(2, k, c, QString(), s);
        });
        // Position and tab are read from the window, so they are stored before it is scheduled for
        // deletion. Clearing the member makes the next call build a new window instead of showing
        // one that is about to vanish.
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH1"));
            basFrPos::SubPutFormInt(this, QStringLiteral("TKENSAKUTAB"), w->currentTab());
            w->deleteLater();
            EvttKensaku = nullptr;
        });
        // The default place lines up the right edges of both windows, in twips. At 15 twips per
        // pixel, a form at left 1000 that is 800 pixels wide and a search window of 300 pixels
        // give 1000 + 12000 - 4500 = 8500.
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(w->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, w, QStringLiteral("SEARCH1"), basFrPos::FormTop(this), left);
        w->ProActiveTab(basFrPos::FncGetFormInt(this, QStringLiteral("TKENSAKUTAB"), 2));
    }
    EvttKensaku->show();
    // Runs only for a window created by this call, and only after it has been shown; one shown
    // again keeps the results it has.
    if (created) EvttKensaku->ProDispKekkaA();
}

// Shows the pad and, when the current row holds a food without a unit, prepares the unit list as
// well, so that the amount typed can be given a unit.
void frmK010::SubShowNumpad()
{
    const bool created = !EvtNumpad;
    if (created) {
        auto* pad =
            common::WindowRegistry::CreateAs<NumberPadWindow>(QStringLiteral("frmP002"), this);
        if (!pad) return;
        EvtNumpad = pad;
        pad->ProOpt(2);
        connect(pad, &NumberPadWindow::CmdClick, this,
                [this](int16_t&, QString& text, float& value, int16_t& fraction) {
                    // The signal's first argument is dropped; text, value and fraction are what
                    // the row handler needs.
                    EvtNumpad_CmdClick(text, value, fraction);
                });
        connect(pad, &RyoriChildWindow::ULoadForm, this, [this, pad] {
            basFrPos::SubSaveFormPos(this, pad, QStringLiteral("NUM1"));
            pad->deleteLater();
            EvtNumpad = nullptr;
        });
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(pad->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, pad, QStringLiteral("NUM1"), basFrPos::FormTop(this), left);
    }
    EvtNumpad->show();
    // The grid can have its cursor on a line the day has no row for, or on none at all (-1), so
    // the index is checked against the day's last row before the row is read.
    FlexGrid* g = viewGrid();
    const int r = g->Row();
    if (r >= 0 && r <= m_day.lastRow(CurPerson)) {
        const MenuRow& row = m_day.row(CurPerson, m_CurMeal, r);
        // Kind 1 is a food and unit code 0 means no unit has been chosen yet. Recipes, and foods
        // that already have a unit, leave the unit list alone.
        if (row.KoZaiType == 1 && row.KoZaiTaniCd == 0) SubShowTaniList();
    }
    // The unit list may just have come up over the pad, so the pad is brought to the front again.
    if (EvtNumpad) EvtNumpad->raise();
}

// Creating the list and filling it are separate steps: the window is made once, while its contents
// are set on every call for the food in the current row.
void frmK010::SubShowTaniList()
{
    if (!EvtTani) {
        auto* list =
            common::WindowRegistry::CreateAs<PickListWindow>(QStringLiteral("frmP003"), this);
        if (!list) return;
        EvtTani = list;
        connect(list, &PickListWindow::ListClick, this,
                [this](const QString& text, int16_t number) { EvtTani_ListClick(text, number); });
        connect(list, &RyoriChildWindow::ULoadForm, this, [this, list] {
            basFrPos::SubSaveFormPos(this, list, QStringLiteral("TANI"));
            list->deleteLater();
            EvtTani = nullptr;
        });
        // Same right-aligned default as the number pad, but 2600 twips further down, so that the
        // two do not start at the same spot.
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(list->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, list, QStringLiteral("TANI"), basFrPos::FormTop(this) + 2600,
                                 left);
    }
    FlexGrid* g = viewGrid();
    const int r = g->Row();
    // Without the food database or a row inside the day there is nothing to look units up for, and
    // the list keeps whatever it showed before.
    if (!DbShoku || r < 0 || r > m_day.lastRow(CurPerson)) return;
    const MenuRow& row = m_day.row(CurPerson, m_CurMeal, r);
    bas002E::SubSetTaniList(*DbShoku, *EvtTani, row.KoZaiKubun, row.KoZaiShCd, row.KoZaiCdSub);
}

QWidget* frmK010::openByName(const QString& formName, const QString& caption)
{
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    QWidget* w = common::WindowRegistry::Create(formName, owner);
    if (!w) w = new frmStandIn(formName, caption, owner);
    w->setObjectName(formName);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    return w;
}

// Returns true when nothing is open any more, false when the window refused and is still held.
// Callers use false to raise the old window instead of opening another.
bool frmK010::closeNamed(QPointer<QWidget>& ref)
{
    if (!ref) return true;
    // A window that refuses to close (it asked about unsaved edits) stays this window's.
    QWidget* w = ref;
    if (!w->close()) return false;
    // A window with WA_DeleteOnClose is deleted later, from the event loop, so the pointer would
    // still be set right after close(). Clearing it here makes the slot free at once.
    ref = nullptr;
    return true;
}

// The mode decides what survives: 0 closes everything handled here, 1 keeps both the settings
// window and the eating-out list, and other values keep only the settings window. The reference
// cards and the dialogs of the settings menu are not touched in any mode.
void frmK010::SubCloseSubForms(uint8_t mode)
{
    // The member is cleared here as well as in the ULoadForm handler, so it is null afterwards
    // even if the unload does not raise that signal. The same holds for the other tool windows
    // below.
    if (EvttKensaku) {
        FoodSearchWindow* w = EvttKensaku;
        w->FrmUnload();
        EvttKensaku = nullptr;
    }
    if (EvtNumpad) {
        NumberPadWindow* w = EvtNumpad;
        w->SubFrmUnload();
        EvtNumpad = nullptr;
    }
    if (EvtTani) {
        PickListWindow* w = EvtTani;
        w->SubFrmUnload();
        EvtTani = nullptr;
    }
    // The collections window asks before it drops unsaved edits; kept open, it stays this
    // window's, so that no second one is opened beside it.
    if (EvtKondtSyu) {
        QWidget* w = EvtKondtSyu;
        if (w->close()) EvtKondtSyu = nullptr;
    }
    if (EvtSeibun) {
        SeibunDetailWindow* w = EvtSeibun;
        w->SubFrmUnload();
        EvtSeibun = nullptr;
    }
    if (EvtCalender) {
        frmCal* w = EvtCalender;
        w->FrmUnload();
        EvtCalender = nullptr;
    }
    if (auto* print = qobject_cast<PeriodPrintDialog*>(EvtKikanSet.data())) {
        EvtKikanSet = nullptr;
        print->FrmUnload();
    }
    closeNamed(EvtKikanSet);
    closeNamed(EvtTblAdvice);
    if (mode == 0) closeNamed(EvtSettei);
    if (mode != 1) {
        // The eating-out list refuses its own close while it edits; its owner's close works.
        if (auto* list = qobject_cast<frmS004*>(EvtGaisyokuList.data())) {
            EvtGaisyokuList = nullptr;
            list->SubFrmUnload();
        }
        closeNamed(EvtGaisyokuList);
    }
    update();
}

// ---- Tools and menus -------------------------------------------------------------------------

void frmK010::SubToolCommand(int16_t index)
{
    // Each command starts with the tool windows closed, the settings window included. Commands 0,
    // 3 and 5 then need the day saved and stop when that fails, which leaves the table open with
    // the tool windows already gone.
    SubCloseSubForms(0);
    switch (index) {
        case 0: {
            if (!FncSaveKondt()) return;
            // The check names the missing printer itself; the period dialog would only fail later.
            if (!common::basPrint3::FncPrinterCheck(false)) return;
            QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
            QWidget* w = nullptr;
            if (auto* dialog = common::WindowRegistry::CreateAs<PeriodPrintDialog>(
                    QStringLiteral("frmKikanset2"), owner)) {
                dialog->setObjectName(QStringLiteral("frmKikanset2"));
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setWindowFlag(Qt::Window);
                dialog->ProTitleCap(
                    QStringLiteral("献立表を印刷する期間をｶﾚﾝﾀﾞｰから選択してください"));
                dialog->ProPRCap(
                    QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
                w = dialog;
            } else {
                w = openByName(QStringLiteral("frmKikanset2"), QStringLiteral("印刷"));
            }
            EvtKikanSet = w;
            connect(w, &QObject::destroyed, this, [this] { EvtKikanSet = nullptr; });
            // The dialog is set 1440 twips, one inch, to the right of the main form's left edge
            // and level with its top. Without a main form it stays where the window system puts
            // it.
            if (QWidget* main = ryori().MainForm)
                basFrPos::MoveForm(w, basFrPos::FormTop(main), basFrPos::FormLeft(main) + 1440);
            w->show();
            break;
        }
        case 1: {
            // No check for an existing window is needed, because SubCloseSubForms has just emptied
            // EvttKensaku.
            auto* w =
                common::WindowRegistry::CreateAs<FoodSearchWindow>(QStringLiteral("frmP001"), this);
            if (!w) return;
            EvttKensaku = w;
            w->ProDispChk(1);
            w->ProKenOpt(9);
            w->ProDispMode(1);
            connect(
                w, &FoodSearchWindow::SListClick, this,
                [this](uint8_t& k, QString& c, int16_t& s) { SubPutPickedItem(1, k, 0, c, s); });
            connect(w, &FoodSearchWindow::RListClick, this,
                    [this](uint8_t& k, int32_t& c, int16_t& s) {
                        SubPutPickedItem(2, k, c, QString(), s);
                    });
            // Unlike the window made by SubShowSearch, this one stores neither position nor tab,
            // so the values saved under SEARCH1 are not overwritten from here.
            connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
                w->deleteLater();
                EvttKensaku = nullptr;
            });
            // The window goes through its showing once and ends up hidden, but stays held in
            // EvttKensaku. A later SubShowSearch therefore shows this same window, with the
            // options set here.
            w->show();
            w->hide();
            break;
        }
        case 2:
            SubOpenCollections(false);
            break;
        case 3: {
            if (!FncSaveKondt()) return;
            QWidget* w = openByName(QStringLiteral("frmSub1"), QStringLiteral("基本設定"));
            EvtSettei = w;
            // The head count it opens starts on the day shown.
            if (auto* settings = qobject_cast<frmSub1*>(w))
                settings->ProDate(m_day.dayKey());
            else if (auto* child = qobject_cast<RyoriChildWindow*>(w))
                child->ProDate(m_day.dayKey());
            connect(w, &QObject::destroyed, this, [this] { EvtSettei = nullptr; });
            // What the basic settings changed (servings, standards) shows on the same day.
            if (auto* settings = qobject_cast<frmSub1*>(w)) {
                // SubKijunAutoEntry comes before the reload so that the reload already works with
                // what it entered. Its messages are passed out through the callback and shown as
                // plain message boxes.
                const auto afterSettings = [this] {
                    nutrition::bas000::SubKijunAutoEntry(
                        [](const QString& title, const QString& text) {
                            mb::FncMsgBox(text, mb::vbOKOnly, title);
                        });
                    reloadAfterSettings();
                };
                // Both signals come from dialogs under the settings window, so the day is reloaded
                // when one of them closes, while the settings window itself can stay open.
                connect(settings, &frmSub1::SetNinUnload, this, afterSettings);
                connect(settings, &frmSub1::SetKijunUnload, this, afterSettings);
            }
            w->show();
            break;
        }
        case 4:
            common::basApiOld::SubShowHelp(this);
            break;
        case 5: {
            if (!FncSaveKondt()) return;
            // Fetched before close(), so that everything after it works on local values and the
            // application alone and no longer needs this window.
            QWidget* main = ryori().MainForm;
            close();
            if (main) {
                // The main form is closed too only when nothing else is visible. Tool tips and
                // popups do not count, and neither do hidden windows; a table that refused to
                // close is still visible and so keeps the main form open.
                bool others = false;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top != main && top->isVisible() && top->isWindow() &&
                        top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
                        others = true;
                if (!others) main->close();
            }
            break;
        }
        case 6: {
            QWidget* w = openByName(QStringLiteral("frmAdvice"),
                                    QStringLiteral("楽しくテーブルセッティング"));
            EvtTblAdvice = w;
            connect(w, &QObject::destroyed, this, [this] { EvtTblAdvice = nullptr; });
            w->show();
            break;
        }
        default:
            break;
    }
}

// Serves two callers: with withSelection false it only opens or raises the window, with true it
// also passes over the rows selected in the plan. A reused window gets its type and tab again but
// not the date.
void frmK010::SubOpenCollections(bool withSelection)
{
    // The tool bar's command has closed the tool windows before; the data button hands its
    // rows to the collections window that is open, which keeps the day it opened on.
    auto* collections = qobject_cast<MenuCollectionWindow*>(EvtKondtSyu.data());
    if (collections) {
        collections->ProDispTYpe(withSelection ? 1 : 0);
        collections->ProDispKonTab(uint8_t(CurTab));
        collections->show();
        collections->raise();
        if (withSelection) handCollectionRows(collections);
        return;
    }
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    collections = common::WindowRegistry::CreateAs<MenuCollectionWindow>(
        QStringLiteral("frmKondtsyu"), owner);
    if (!collections) {
        // Until the menu collections are there, their place says so.
        QWidget* w = openByName(QStringLiteral("frmKondtsyu"), QStringLiteral("献立集"));
        EvtKondtSyu = w;
        connect(w, &QObject::destroyed, this, [this] { EvtKondtSyu = nullptr; });
        w->show();
        return;
    }
    collections->setObjectName(QStringLiteral("frmKondtsyu"));
    collections->setAttribute(Qt::WA_DeleteOnClose);
    collections->setWindowFlag(Qt::Window);
    EvtKondtSyu = collections;
    // On closing, the table is activated again so that it picks up work. While the table itself is
    // being unloaded this is left out, because its display is already going away.
    connect(collections, &RyoriChildWindow::ULoadForm, this, [this] {
        EvtKondtSyu = nullptr;
        if (!m_unloading) FormActivate();
    });
    // Type, tab and date are set before the window is shown, and the selected rows follow once it
    // is up.
    collections->ProDispTYpe(withSelection ? 1 : 0);
    collections->ProDispKonTab(uint8_t(CurTab));
    collections->ProDateY(m_day.year());
    collections->ProDateM(m_day.month());
    collections->ProDateD(m_day.day());
    collections->show();
    if (withSelection) handCollectionRows(collections);
}

// Sends the selected rows of the current plan grid one by one and then has the window display them
// all in a single step. It reads person 0, the plan, whichever member is shown, and does nothing
// without a current grid from 0 to 4.
void frmK010::handCollectionRows(MenuCollectionWindow* collections)
{
    if (m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    int16_t seq = 0;
    for (int i = 0; i < plan->Rows(); ++i) {
        // Grid lines below the day's last row have no MenuRow behind them, even if they are
        // selected.
        if (i > m_day.lastRow(0) || !plan->IsSelected(i)) continue;
        const MenuRow& r = m_day.row(0, m_CurMeal, i);
        // A recipe goes over as one serving: the collections keep one person's amounts.
        const float quantity = r.KoZaiRyCd > 0 && r.KoBunryou > 1 ? 1.f : r.KoBunryou;
        // The quantity is cut to 1 only for recipes above one serving: a recipe planned for 4 goes
        // over as 1, one for 0.5 stays 0.5, and a food of 150 stays 150.
        collections->SubGetKondtData(seq++, r.KoZaiType, r.KoZaiKubun, r.KoZaiRyCd, r.KoZaiShCd,
                                     r.KoZaiCdSub, r.KoDispType, quantity, r.KoZaiTaniCd);
    }
    collections->SubDispFromKondt();
}

// Brings the table up to date after settings changed: save, rebuild the family tabs, find the
// member shown before, then read the same day again. The member is remembered by code, since the
// position in the family may have shifted.
void frmK010::reloadAfterSettings()
{
    // The day is saved before it is read again, so what the user planned is not dropped; a
    // failed save keeps the edits on screen and shows the day as it was.
    if (!FncSaveKondt()) return;
    // The day is read again below, so the family as it is now lays it out; a member shown
    // before stays shown while still in the family.
    const int32_t shown = CurPerson > 0 ? m_day.memberCode(CurPerson) : 0;
    SubSetFamilyTabs(TabTop, true);
    // A person number is the index in m_familyCodes plus one, because 0 stands for the plan. With
    // codes 11, 14, 20 and member 14 shown before, the index is 1 and CurPerson becomes 2. A code
    // no longer in the list gives 0.
    const auto it = std::find(m_familyCodes.begin(), m_familyCodes.end(), shown);
    CurPerson = shown != 0 && it != m_familyCodes.end() ? int16_t(it - m_familyCodes.begin() + 1)
                                                        : int16_t(0);
    // Three tabs are visible at a time, for persons TabTop + 1 to TabTop + 3. With TabTop 3,
    // persons 4 to 6 stay shown, while 2 or 7 would have no tab and the plan is shown instead.
    if (CurPerson > TabTop + 3 || (CurPerson > 0 && CurPerson <= TabTop)) CurPerson = 0;
    if (CurPerson > 0) {
        // Within the visible three the tab number is 1 to 3, so person 5 with TabTop 3 is on tab
        // 2.
        CurTab = int16_t(CurPerson - TabTop);
        SubSelectTab(CurTab);
    } else {
        // The pages share one stacked widget as parent, and page 0 is the plan. The guide text and
        // the two button panels are set along with it, since a member's page may have been showing
        // until now.
        auto* pages = qobject_cast<QStackedWidget*>(picKondt[0]->parentWidget());
        pages->setCurrentIndex(0);
        CurTab = 0;
        SubSelectTab(0);
        lblGuide->setText(QStringLiteral("献立の予定をたてます。"));
        picCmdBase3->show();
        picCmdBase->show();
    }
    if (CurPerson > 0) SubSetKijunCombo();
    // Comes last: the day is laid out for the family and the person settled above, on the same
    // date as before.
    FncSetDate(m_day.year(), m_day.month(), m_day.day());
}

// The three dialogs follow one pattern: an open one is asked to close first, and if it refuses it
// is raised and no second one is made. When a dialog goes, the table takes over what was changed.
void frmK010::SubSettingsMenu(int16_t index)
{
    switch (index) {
        case 0: {
            if (!closeNamed(EvtSetShoku)) {
                EvtSetShoku->raise();
                break;
            }
            QWidget* w =
                openByName(QStringLiteral("frmS003"), QStringLiteral("食品検索結果ﾓｰﾄﾞの設定"));
            EvtSetShoku = w;
            // A dialog replaced by a new one goes only after the new one is held: it forgets
            // itself, never its successor.
            connect(w, &QObject::destroyed, this, [this, w] {
                if (EvtSetShoku.data() == w) EvtSetShoku = nullptr;
                // The member is released even while this window unloads; the totals and the main
                // form are left alone then.
                if (m_unloading) return;
                SubDispTotal();
                if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
                    main->SubSansyoMode(2, 0);
            });
            w->show();
            break;
        }
        case 1: {
            if (!closeNamed(EvtSetNin)) {
                EvtSetNin->raise();
                break;
            }
            QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
            auto* w = new frmS002(owner);
            w->setAttribute(Qt::WA_DeleteOnClose);
            // The dialog receives the day before it is shown, so it starts on the day of the
            // table.
            w->ProDate(m_day.dayKey());
            EvtSetNin = w;
            connect(w, &RyoriChildWindow::ULoadForm, this, [this] {
                EvtSetNin = nullptr;
                if (!m_unloading) reloadAfterSettings();
            });
            w->show();
            break;
        }
        case 2: {
            if (!closeNamed(EvtSetKijun)) {
                EvtSetKijun->raise();
                break;
            }
            QWidget* w = openByName(QStringLiteral("frmS010"), QStringLiteral("基準値"));
            EvtSetKijun = w;
            connect(w, &QObject::destroyed, this, [this] {
                EvtSetKijun = nullptr;
                if (!m_unloading) reloadAfterSettings();
            });
            w->show();
            break;
        }
        default:
            break;
    }
}

// Recalculates the shown member's rows for all six meals and passes the counted ones to the detail
// window by name. The plan (person 0) has no such detail, so the call returns at once for it.
void frmK010::cmdSyosai_Click()
{
    if (CurPerson <= 0) return;
    if (!EvtSeibun) {
        QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
        auto* w = common::WindowRegistry::CreateAs<SeibunDetailWindow>(
            QStringLiteral("frmKOSeibun"), owner);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        EvtSeibun = w;
        connect(w, &RyoriChildWindow::ULoadForm, this, [this] { EvtSeibun = nullptr; });
    }
    // An override cursor stays until it is restored, so a return added between this line and
    // restoreOverrideCursor would leave the wait cursor on for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int16_t last = m_day.lastRow(CurPerson);
    // Meals count from 1, but the check grids and kDetailMeals from 0: meal 1 uses grid 0 and
    // label 0.
    for (int m = 1; m <= 6; ++m) {
        FlexGrid* g = checkGrid(m - 1);
        for (int16_t r = 0; r <= last; ++r) {
            MenuRow& row = m_day.row(CurPerson, m, r);
            // Only rows with the flag at 1 take part. NutrientsSet is put to 0 first, so that
            // calcRow works the row out anew and does not rely on earlier figures.
            if (row.KoEiFlg != 1) continue;
            row.NutrientsSet = 0;
            calcRow(CurPerson, m, r);
            // A row is listed only if the grid has a line for it with both column 5 and the name
            // in column 1 filled. The meal label goes ahead of each name, so the two arrive as a
            // pair. Rows that fail this test have still been recalculated.
            if (r < g->Rows() && !g->TextMatrix(r, 5).isEmpty() && !g->TextMatrix(r, 1).isEmpty()) {
                EvtSeibun->ProToki(QString::fromUtf8(kDetailMeals[m - 1]));
                EvtSeibun->ProRSName(g->TextMatrix(r, 1));
            }
        }
    }
    EvtSeibun->ProKname(m_familyNames[size_t(CurPerson - 1)]);
    EvtSeibun->ProDispTYpe(0);
    EvtSeibun->ProDateY(m_day.year());
    EvtSeibun->ProDateM(m_day.month());
    EvtSeibun->ProDateD(m_day.day());
    QApplication::restoreOverrideCursor();
    EvtSeibun->show();
}

// ---- Reference cards -------------------------------------------------------------------------

void frmK010::SubOpenReference()
{
    // Chooses a row and a kind, asks the user if the selection does not settle it, and then sets
    // up the card that is open or creates one. RefChoice and RefRow are written only at the end,
    // past all the early returns.
    SubCloseSubForms(0);
    // The cards open for reference through the choice dialog; the cards themselves are
    // reached by form name.
    if (m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    const int r = std::max(0, plan->Row());
    bool hasFood = false, hasRecipe = false;
    int firstFood = -1, firstRecipe = -1;
    // A cursor below the day's rows asks which kind to pick, whatever else is selected.
    const bool withinDay = r <= m_day.lastRow(0);
    // Finds the first selected food (kind 1) and the first selected recipe (kind 2). With a food
    // on 2, a recipe on 3 and a food on 5, firstFood is 2 and firstRecipe is 3, and the food on 5
    // is reached later by paging.
    for (int i = 0; withinDay && i < plan->Rows() && i <= m_day.lastRow(0); ++i) {
        if (!plan->IsSelected(i)) continue;
        const uint8_t t = m_day.row(0, m_CurMeal, i).KoZaiType;
        if (t == 1 && !hasFood) {
            hasFood = true;
            firstFood = i;
        }
        if (t == 2 && !hasRecipe) {
            hasRecipe = true;
            firstRecipe = i;
        }
    }
    // The choice and the card's row change only when a card opens: a question answered with
    // "キャンセル" leaves the card that is open as it was, its row and its paging included.
    uint8_t choice = 0;
    int16_t target = -1;
    if (hasFood && hasRecipe) {
        frmK014 dialog(this);
        dialog.ProDispTYpe(2);
        connect(&dialog, &frmK014::CmdClick, this, [&choice](uint8_t c) { choice = c; });
        dialog.exec();
        // A cancelled dialog leaves choice at 0 and also gets the recipe's row here, but the check
        // for 0 below returns before that row is used.
        target = int16_t(choice == 1 ? firstFood : firstRecipe);
    } else if (hasFood || hasRecipe) {
        choice = hasFood ? 1 : 2;
        target = int16_t(hasFood ? firstFood : firstRecipe);
    } else {
        frmK014 dialog(this);
        dialog.ProDispTYpe(1);
        connect(&dialog, &frmK014::CmdClick, this, [&choice](uint8_t c) { choice = c; });
        dialog.exec();
        if (choice == 0) return;
        // The cursor may lie below the day's last row, so the day is extended to it before it
        // becomes the target. A cancel has returned by now and leaves the day's length unchanged.
        m_day.SubExtendRows(int16_t(r), 0, -1);
        target = int16_t(r);
    }
    if (choice == 0) return;
    const bool isFood = choice == 1;
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    // Held as a copy, so that nothing the questions and calls below do to the day's rows can
    // change it. A target outside the day gives an empty row, which is neither food nor recipe.
    const MenuRow shown =
        target >= 0 && target <= m_day.lastRow(0) ? m_day.row(0, m_CurMeal, target) : MenuRow{};
    QPointer<QWidget>& ref = isFood ? EvtShokuCard : EvtRycard;
    // A card still open for reference is set up again for the row, never a second one beside
    // it; edits it holds are asked about first, and kept, they keep the card as it is.
    QWidget* open = ref;
    if (open) {
        auto* food = qobject_cast<FoodCardWindow*>(open);
        auto* recipe = qobject_cast<cards::RecipeCardWindow*>(open);
        if ((food && !food->FncShowAnother()) || (recipe && !recipe->FncShowAnother())) {
            open->raise();
            return;
        }
    }
    // From here on, open tells whether the card existed before: null means it is new and still
    // needs its signals, window settings and place in the member.
    QWidget* card = open;
    if (isFood) {
        auto* food = qobject_cast<FoodCardWindow*>(open);
        if (!food) {
            food =
                common::WindowRegistry::CreateAs<FoodCardWindow>(QStringLiteral("frmF010"), owner);
            if (!food) return;
            // Connected only for a new card. Doing it again for a reused one would deliver every
            // click twice, so one press of the page button would move two rows.
            connect(
                food, &FoodCardWindow::CmdClick, this,
                [this](int cmd, int kubun, const QString& code, int shape, const QString& name) {
                    EvtShokuCard_CmdClick(int16_t(cmd), uint8_t(kubun), code, int16_t(shape), name);
                });
            connect(food, &FoodCardWindow::NextPage, this, [this] { pageCard(false, 1); });
            connect(food, &FoodCardWindow::PrePage, this, [this] { pageCard(false, -1); });
        }
        food->setProSansyo(1);
        if (shown.KoZaiType == 1)
            food->SubSetShCd(shown.KoZaiKubun, shown.KoZaiShCd, shown.KoZaiCdSub);
        else if (open)
            food->SubSetShCd(0, QString(), 0);  // emptied for the empty row, as a new card is
        card = food;
    } else {
        auto* recipe = qobject_cast<cards::RecipeCardWindow*>(open);
        if (!recipe) {
            recipe = common::WindowRegistry::CreateAs<cards::RecipeCardWindow>(
                QStringLiteral("frmC010"), owner);
            if (!recipe) return;
            connect(recipe, &cards::RecipeCardWindow::SubRetRYData, this,
                    [this](int16_t& cmd, uint8_t& kubun, int32_t& cd, int16_t& sub, QString& name) {
                        EvtRycard_SubRetRYData(cmd, kubun, cd, sub, name);
                    });
            connect(recipe, &cards::RecipeCardWindow::NextPage, this,
                    [this] { pageCard(true, 1); });
            connect(recipe, &cards::RecipeCardWindow::PrePage, this,
                    [this] { pageCard(true, -1); });
        }
        recipe->ProSansyo(1);
        // The card keeps the menu's standards instead of choosing its own.
        recipe->setProperty("Tag", QStringLiteral("frmK010"));
        // The recipe is loaded first and the planned servings are set after it, since they apply
        // to the recipe now in the card.
        if (shown.KoZaiType == 2) {
            recipe->SubNaiyouRyCd(shown.KoZaiKubun, shown.KoZaiRyCd, shown.KoZaiCdSub);
            recipe->ProDispRyNum(shown.KoBunryou);
            // The card shows the quantities for the servings planned, not the recipe's own.
            if (DbRyori) {
                // The factor is optional; when none can be worked out, ProKeisu is not called and
                // the card keeps its quantities as loaded.
                const std::optional<float> keisu = FncCardKeisu(
                    *DbRyori, shown.KoZaiKubun, shown.KoZaiRyCd, shown.KoZaiCdSub, shown.KoBunryou);
                if (keisu) recipe->ProKeisu(*keisu);
            }
        } else if (open) {
            // An empty row: the card that showed another row's recipe is emptied for it.
            recipe->SubNaiyouRyCd(0, 0, 0);
        }
        recipe->SubGetKoKijunData(ryori().KijunSeibunLTbl, ryori().KijunSeibunUTbl);
        card = recipe;
    }
    if (!open) {
        card->setObjectName(isFood ? QStringLiteral("frmF010") : QStringLiteral("frmC010"));
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->setWindowFlag(Qt::Window);
        ref = card;
        connect(card, &QObject::destroyed, this, [this, isFood, card] {
            // When destroyed arrives, the QPointer has normally become null by itself, and that
            // counts as this card ending. Only a different card held by now makes the handler
            // stop, so an old card going late cannot end its successor's reference.
            QPointer<QWidget>& held = isFood ? EvtShokuCard : EvtRycard;
            // Only the card this window holds ends the reference.
            if (held && held.data() != card) return;
            held = nullptr;
            if (m_unloading) return;
            if (!isFood) SubDispTotal();
            // Tells the main form that the reference has ended, with 2 for the food card and 1 for
            // the recipe card; the same call with 1 as the second argument announces it when the
            // card opens.
            if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
                main->SubSansyoMode(isFood ? 2 : 1, 0);
            FormActivate();
        });
        card->resize(size());
    }
    // pageCard moves on from RefRow, and FncSansyoUnload falls back on RefChoice, so both must
    // describe the card that is now on screen.
    RefChoice = choice;
    RefRow = target;
    card->show();
    card->raise();
    if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
        main->SubSansyoMode(isFood ? 2 : 1, 1);
}

// Closes and reopens one of the two databases after a card may have written to it, so that later
// reads start on a new connection.
void frmK010::refreshConnection(bool recipe)
{
    std::unique_ptr<common::clsDBIO>& db = recipe ? DbRyori : DbShoku;
    const QString file = recipe ? QStringLiteral("Ryori.mdb") : QStringLiteral("Shoku.mdb");
    if (db) db->DbClose();
    db = std::make_unique<common::clsDBIO>();
    // A failed open leaves the member null instead of holding a closed connection; users of
    // DbShoku and DbRyori therefore test it before reading.
    if (!db->DbOpen(RyoriDataFolder(), file)) {
        db.reset();
        basMsg::SubFileErrMsg(msg::kCaption, file);
    }
    // Must run after success and failure alike: the old connection object has been destroyed, and
    // the references kept in bas000 have to be replaced by the new pointers or by null.
    nutrition::bas000::SubSetDbRefs(this, DbShoku.get(), DbRyori.get(), DbRyori.get());
}

// Handles what the recipe card reports, by command: 2 ends after the reconnect, 7 puts the card's
// recipe in the cursor row, 4 empties the rows that hold it, and others take over its new name.
// Only the current meal of the current person is searched.
void frmK010::EvtRycard_SubRetRYData(int16_t cmd, uint8_t kubun, int32_t cd, int16_t sub,
                                     const QString& name)
{
    // The recipe database is reopened only while a member is shown; the food handler below reopens
    // its own in every case.
    if (CurPerson > 0) refreshConnection(true);
    if (cmd == 2 || m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    const int r = plan->Row();
    if (cmd == 7) {
        if (cd == 0) return;
        const MenuRow empty;
        // A cursor outside the day is treated like an empty row, so the comparison below needs no
        // special case for it.
        const MenuRow& R =
            r >= 0 && r <= m_day.lastRow(CurPerson) ? m_day.row(CurPerson, m_CurMeal, r) : empty;
        // An occupied row is replaced only by a different recipe, an empty one only if the card's
        // kubun is not 0. A row holding 1/250/0 stays untouched when the card returns 1/250/0, so
        // its amount is not reset, but 1/251/0 replaces it.
        const bool differs = R.KoZaiKubun != kubun || R.KoZaiRyCd != cd || R.KoZaiCdSub != sub;
        if ((R.KoZaiKubun != 0 && differs) || (R.KoZaiKubun == 0 && kubun != 0))
            SubPutPickedItem(2, kubun, cd, QString(), sub);
        return;
    }
    // The loop goes on after a match, because the same recipe can stand in several rows of a meal.
    for (int16_t i = 0; i <= m_day.lastRow(CurPerson); ++i) {
        MenuRow& row = m_day.row(CurPerson, m_CurMeal, i);
        if (row.KoZaiKubun != kubun || row.KoZaiRyCd != cd || row.KoZaiCdSub != sub) continue;
        if (cmd == 4) {
            KondtDay::SubClearRow(row);
            // The grid line is cleared before the notice is written, since clearing afterwards
            // would wipe it. The notice exists only in the grid; the row behind it is empty.
            clearGridRow(plan, i);
            plan->setTextMatrix(i, 1, QStringLiteral("該当料理がありません"));
        } else {
            plan->setTextMatrix(i, 1, name);
            // The card may have changed the ingredients as well as the name, so the row's figures
            // are marked as not set before the totals are shown.
            row.NutrientsSet = 0;
        }
    }
    SubDispTotal();
}

// The counterpart for the food card, with the same commands, but a food is matched by its text
// code, its kubun and its shape number.
void frmK010::EvtShokuCard_CmdClick(int16_t cmd, uint8_t kubun, const QString& code, int16_t shape,
                                    const QString& name)
{
    refreshConnection(false);
    if (cmd == 2 || m_CurGrid < 0 || m_CurGrid > 4) return;
    // Codes are compared with surrounding spaces removed on both sides, so padding does not make
    // equal foods look different.
    const QString trimmed = code.trimmed();
    FlexGrid* plan = planGrid(m_CurGrid);
    const int r = plan->Row();
    if (cmd == 7) {
        if (trimmed.isEmpty()) return;
        const MenuRow empty;
        const MenuRow& R =
            r >= 0 && r <= m_day.lastRow(CurPerson) ? m_day.row(CurPerson, m_CurMeal, r) : empty;
        const bool differs =
            R.KoZaiCdSub != shape || R.KoZaiShCd.trimmed() != trimmed || R.KoZaiKubun != kubun;
        if ((R.KoZaiKubun != 0 && differs) || (R.KoZaiKubun == 0 && kubun != 0))
            SubPutPickedItem(1, kubun, 0, trimmed, shape);
        return;
    }
    for (int16_t i = 0; i <= m_day.lastRow(CurPerson); ++i) {
        MenuRow& row = m_day.row(CurPerson, m_CurMeal, i);
        if (row.KoZaiCdSub != shape || row.KoZaiShCd.trimmed() != trimmed ||
            row.KoZaiKubun != kubun)
            continue;
        if (cmd == 4) {
            // A food that no longer exists is handled more lightly than a recipe: the row is not
            // passed to SubClearRow, and only for a member are its nutrients cleared.
            if (CurPerson > 0) m_day.SubClearRowNutrients(m_CurMeal, i);
            plan->setTextMatrix(i, 1, QStringLiteral("該当食品がありません"));
        } else {
            plan->setTextMatrix(i, 1, name);
            row.NutrientsSet = 0;
            // A member's row is recalculated at once, so that the totals below include the changed
            // food; in the plan it is only marked.
            if (CurPerson > 0) calcRow(CurPerson, m_CurMeal, i);
        }
    }
    SubDispTotal();
}

// Moves the open card to the next (step 1) or previous (step -1) selected row of its own kind.
// With a food on 2, a recipe on 3 and a food on 5 selected, paging the food card forward from 2
// skips 3 and 4 and lands on 5. If no such row follows, card and RefRow stay as they are.
void frmK010::pageCard(bool recipe, int step)
{
    if (m_CurGrid < 0 || m_CurGrid > 4 || RefRow < 0) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    if (step < 0 && RefRow == 0) return;
    const uint8_t kind = recipe ? 2 : 1;
    for (int i = RefRow + step; i >= 0 && i < plan->Rows(); i += step) {
        // A line below the day's last row is skipped rather than ending the search, because a
        // backward step can still reach rows inside the day.
        if (i > m_day.lastRow(0) || !plan->IsSelected(i)) continue;
        const MenuRow& row = m_day.row(0, m_CurMeal, i);
        if (row.KoZaiType != kind) continue;
        RefRow = int16_t(i);
        if (recipe) {
            if (auto* card = qobject_cast<cards::RecipeCardWindow*>(EvtRycard.data())) {
                card->SubNaiyouRyCd(row.KoZaiKubun, row.KoZaiRyCd, row.KoZaiCdSub);
                card->ProDispRyNum(row.KoBunryou);
            }
        } else if (auto* card = qobject_cast<FoodCardWindow*>(EvtShokuCard.data())) {
            card->SubSetShCd(row.KoZaiKubun, row.KoZaiShCd, row.KoZaiCdSub);
        }
        return;
    }
}

// Closes one reference card and returns true if none is open or it agreed to go, false if it
// stays. The caller's flag is only read.
bool frmK010::FncSansyoUnload(int16_t& flag)
{
    QPointer<QWidget> card;
    // The two numberings run opposite ways: flag 1 is the recipe card and 2 the food card, while
    // in RefChoice 2 is the recipe and 1 the food. Any other flag takes the card opened last,
    // according to RefChoice.
    if (flag == 1)
        card = EvtRycard;
    else if (flag == 2)
        card = EvtShokuCard;
    else
        card = RefChoice == 2 ? EvtRycard : RefChoice == 1 ? EvtShokuCard : QPointer<QWidget>();
    if (!card) return true;
    // Tab windows have their own unload, which reports a refusal through cancel; a plain window
    // answers through close().
    if (auto* tab = qobject_cast<RyoriTabWindow*>(card.data())) {
        int16_t cancel = 0;
        tab->FrmUnload(cancel);
        return cancel == 0;
    }
    return card->close();
}

// Passes the request on to the open recipe card, which unloads the reference windows it has itself
// opened. The card is not closed here, and whether its windows agreed is not reported back.
void frmK010::SubSansyoRSClose()
{
    if (auto* tab = qobject_cast<RyoriTabWindow*>(EvtRycard.data())) {
        int16_t flag = 0;
        tab->FncSansyoUnload(flag);
    }
}

}  // namespace recipebook::menutable
