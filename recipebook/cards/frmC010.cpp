/*
 * Creates and closes the recipe card window and answers the windows that use it: showing a given
 * card, making way for another one, and taking a serving count or a scaling factor. Control
 * set-up, database opening and loading are left to other methods, which run at the first use
 * rather than in the constructor. Two members carry the state between calls: m_RyChgFlg marks
 * unsaved edits, and m_ZaiRows holds the ingredient rows behind the grid. Closing goes through
 * FncRyChgCheck first, and the databases are closed only after the opener has been told of the
 * result.
 */
#include "recipebook/cards/frmC010.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/CardSettings.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010Parts.h"
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/cards/frmS001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cards {

using namespace frmC010_parts;

frmC010::frmC010(QWidget* parent) : RecipeCardWindow(parent)
{
    setObjectName(QStringLiteral("frmC010"));
    setWindowTitle(msg::kCaption);
    buildControls();
    buildMenus();
}

frmC010::~frmC010()
{
    // The QPointers turn null when their window has already gone, so each delete acts on a living
    // window or on null, which does nothing.
    for (auto* p : {m_EvtRKensaku.data(), m_EvtSKensaku.data()}) delete p;
    delete m_EvtSNumpad.data();
    delete m_EvtSTani.data();
}

frmPr001* frmC010::printDialog() const { return m_EvtPrint.data(); }
frmC015* frmC010::kanzanDialog() const { return m_EvtRKanzan.data(); }
common::cards::frmPhoto* frmC010::photoDialog() const { return m_EvtRPhoto.data(); }
frmS001* frmC010::renameWindow() const { return m_EvtSetRyNm.data(); }

// ---- Controls -------------------------------------------------------------------------------

// ---- Sub-windows ----------------------------------------------------------------------------

// ---- Closing --------------------------------------------------------------------------------

void frmC010::SubNaiyouRyCd(uint8_t kubun, int32_t cd, int16_t sub)
{
    // The order matters when kubun is 0: SubClearCardKey first sets m_SelKubun from the collection
    // box, and SubDispRyCard then keeps that value. Clearing the key also empties m_ZaiRows, which
    // SubDispRyCard does not do itself.
    ensureLoaded();
    SubClearRyCard();
    SubClearCardKey();
    SubDispRyCard(kubun, cd, sub);
    SubSetCmdMode(kubun == 0 ? 0 : 1);
}

bool frmC010::FncShowAnother()
{
    // Asks as the next-page command does, which leaves the sub-windows open. Clearing the mark
    // after a yes keeps the load that follows from asking about the same edits again.
    if (!FncRyChgCheck(9)) return false;
    m_RyChgFlg = 0;
    return true;
}

void frmC010::ProDispRyNum(float num)
{
    // Str puts a space before a positive number, hence the trim. A count of 0 leaves the box as it
    // is.
    if (num != 0) txtRyNum->setText(platform::vb::Str(num).trimmed());
}

void frmC010::ProKeisu(float keisu)
{
    show();
    // Entry 0 of m_ZaiRows is a filler, so that entry n belongs to grid row n.
    for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
        const RyZaiRec& r = m_ZaiRows[i];
        if (r.RyZaiKubun == 0) continue;
        // SubDispBunryo writes the scaled figure back into the row, so calls add up: 200 scaled by
        // 1.5 becomes 300, and a later factor of 2 makes it 600.
        const auto scaled = float(common::basSuji::FncRound(double(r.RyBunryo) * keisu, 3, 3));
        SubDispBunryo(scaled, r.RyZaiTaniCd, r.RyDispType, int32_t(i));
    }
}

void frmC010::FrmUnload(int16_t& cancel)
{
    // The food card opened from this card goes first: it may keep its own unsaved edits.
    int16_t flag = 0;
    if (m_EvtShokuCard && !FncSansyoUnload(flag)) {
        cancel = 1;
        return;
    }
    if (!FncRyChgCheck(7)) {
        cancel = 1;
        return;
    }
    // The question has been answered here. With the mark at 0, closeEvent passes its own check
    // without asking a second time.
    m_RyChgFlg = 0;
    cancel = 0;
    close();
}

void frmC010::closeEvent(QCloseEvent* event)
{
    // A window that was never loaded holds no card and closes without a question.
    if (m_loaded && !FncRyChgCheck(7)) {
        event->ignore();
        return;
    }
    // m_SansyoRetFlg is set when a card was added in reference mode, so the opener gets that
    // card's key and name as the window closes. Paging on resets the flag.
    if (m_ProSansyo == 1 && m_SansyoRetFlg == 1) {
        int16_t cmd = 7;
        uint8_t k = m_SelKubun;
        int32_t c = m_CardCd;
        int16_t s = m_CardCdSub;
        QString nm = txtRyNm->text().trimmed();
        emit SubRetRYData(cmd, k, c, s, nm);
    }
    for (auto* db : {&m_DbRyori, &m_DbShoku, &m_DbKondt, &m_DbKJNKo}) {
        if (*db) (*db)->DbClose();
        db->reset();
    }
    SubCloseSubForms(0);
    RyoriTabWindow::closeEvent(event);
}

}  // namespace recipebook::cards
