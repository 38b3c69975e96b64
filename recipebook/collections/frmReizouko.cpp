/*
 * Lists foods with their dates in a fixed-size window and passes a chosen food on to a companion
 * ingredient window and to the receivers of its signals. The first show event opens the food
 * database, fills the grid and creates the ingredient window; the close event releases the
 * database. A grid click and a pick in the compact search both end in SListClick, but the grid
 * click also sends the food's two alternate keys. Both companions are held by QPointer because
 * they delete themselves on close, so either may be gone when the next pick arrives.
 */
#include "recipebook/collections/frmReizouko.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "common/db/clsDBIO.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/collections/CollectionPictures.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::collections {
namespace {

// Adding 0.5 before the cast rounds a positive size to the nearest pixel. At 15 twips per pixel,
// 4890 gives 326.
int px(double twips) { return int(twips / common::ui::twipsPerPixel() + 0.5); }

}  // namespace

frmReizouko::frmReizouko(QWidget* parent) : FridgeCheckWindow(parent)
{
    setObjectName(QStringLiteral("frmReizouko"));
    setWindowTitle(QStringLiteral("冷蔵庫チェック"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(px(7050), px(4890));
    imgBack = new QLabel(this);
    imgBack->setObjectName(QStringLiteral("imgBack"));
    // The backdrop covers the window exactly, no more.
    imgBack->setGeometry(0, 0, px(7050), px(4890));
    imgBack->setPixmap(pictures::fridgeBackground(imgBack->size()));
    grdList = new platform::flexgrid::FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList_0"));
    grdList->setGeometry(common::ui::twipsRect(1950, 630, 3195, 3375));
    cmdEdit = new QPushButton(QStringLiteral("他の材料"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setGeometry(common::ui::twipsRect(5550, 4470, 1245, 405));
    connect(cmdEdit, &QPushButton::clicked, this, &frmReizouko::cmdEditClick);
    connect(grdList, &platform::flexgrid::FlexGrid::Click, this, [this] {
        // Clicks with a negative mouse row or column are dropped. The row passed on is the grid's
        // current row, not the mouse row.
        if (grdList->MouseRow() < 0 || grdList->MouseCol() < 0) return;
        SubPickRow(grdList->Row());
    });
}

frmReizouko::~frmReizouko() = default;

void frmReizouko::showEvent(QShowEvent* event)
{
    FridgeCheckWindow::showEvent(event);
    // A window can be shown many times, but its data is loaded once. The flag is set before
    // loading, so a failed database open is not tried again on a later show.
    if (!m_loaded) {
        m_loaded = true;
        SubFormLoad();
    }
}

void frmReizouko::SubFormLoad()
{
    m_shoku = std::make_unique<common::clsDBIO>();
    if (!m_shoku->DbOpen(RyoriDataFolder(), QStringLiteral("Shoku.mdb"))) {
        // Without the foods nothing can be named: the window stays empty.
        m_shoku.reset();
        // Leaving here also skips the ingredient window, so code that uses m_EvtZaiKenList has to
        // test it first.
        return;
    }
    grdList->setCols(2);
    grdList->setFixedRows(1);
    grdList->setFixedCols(0);
    grdList->setRows(12);
    // The food column gives up a little room so the whole date heading shows.
    grdList->setColWidth(0, 1620);
    grdList->setColWidth(1, 1500);
    grdList->setColAlignment(0, 4);
    grdList->setTextMatrix(0, 0, QStringLiteral("食品"));
    grdList->setTextMatrix(0, 1, QStringLiteral("消費・賞味期限"));
    SubFillList();
    if (!m_EvtZaiKenList) {
        auto* dialog = common::WindowRegistry::CreateAs<MultiIngredientWindow>(
            QStringLiteral("frmP009"), this);
        if (dialog) {
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowFlag(Qt::Window);
            m_EvtZaiKenList = dialog;
            dialog->SubSetP001(m_host);
            dialog->ProKenType(2);
            dialog->ProKenRyNm(QStringLiteral("全料理集から"));
            connect(dialog, &MultiIngredientWindow::CmdClose, this, [this] {
                if (m_EvtZaiKenList) m_EvtZaiKenList->SubFrmUnload();
                SubFrmUnload();
            });
            // When the ingredient window goes, the compact search goes with it. Clearing the
            // pointer at once stops later picks from reaching a window that is closing.
            connect(dialog, &MultiIngredientWindow::ULoadForm, this, [this] {
                if (m_EvtZaikensaku) m_EvtZaikensaku->SubFrmUnload();
                m_EvtZaiKenList = nullptr;
            });
        }
    }
    if (m_EvtZaiKenList) {
        m_EvtZaiKenList->show();
        placeIngredientWindow();
    }
}

void frmReizouko::SubFillList()
{
    // Dereferences m_shoku, so this may run only after DbOpen has succeeded.
    m_items = FncReadFridgeList(FncPullDateFile(), FncKrOrbFile(), *m_shoku);
    int row = 1;
    for (const FridgeItem& item : m_items) {
        // Keeps at least one empty row under the last food. With 12 rows, the eleventh food meets
        // 11 >= 11 and the grid grows to 13 before the text is written.
        if (row >= grdList->Rows() - 1) grdList->setRows(row + 2);
        grdList->setTextMatrix(row, 0, item.name);
        // The date is a yyyymmdd integer taken apart by division: 20050201 gives 2005, then 200502
        // % 100 = 2, then 1, shown as 2005/02/01.
        grdList->setTextMatrix(row, 1,
                               QStringLiteral("%1/%2/%3")
                                   .arg(item.date / 10000, 4, 10, QLatin1Char('0'))
                                   .arg(item.date / 100 % 100, 2, 10, QLatin1Char('0'))
                                   .arg(item.date % 100, 2, 10, QLatin1Char('0')));
        ++row;
    }
}

void frmReizouko::SubPickRow(int row)
{
    // Row 0 is the heading and row r shows m_items[r - 1]. With four foods, rows 5 and up are
    // spare and are ignored.
    if (grdList->Rows() <= 1 || row < 1 || row > int(m_items.size())) return;
    if (grdList->TextMatrix(row, grdList->Col()).isEmpty()) return;
    const FridgeItem& item = m_items[size_t(row - 1)];
    const QString name = grdList->TextMatrix(row, 0);
    if (m_EvtZaiKenList) m_EvtZaiKenList->SubSlistClick(name);
    Q_EMIT SListClick(item.main.kind, item.main.code, item.main.shape, name);
    Q_EMIT SendSearchCode(item.alt1.kind, item.alt1.code, item.alt1.shape, item.alt2.kind,
                          item.alt2.code, item.alt2.shape);
}

void frmReizouko::cmdEditClick()
{
    // Taken before the window is created, because ProDispKekkaA below runs just once for a new
    // window, after it is shown.
    const bool fresh = !m_EvtZaikensaku;
    if (fresh) {
        auto* pick =
            common::WindowRegistry::CreateAs<CompactSearchWindow>(QStringLiteral("frmP006"), this);
        if (!pick) return;
        pick->setAttribute(Qt::WA_DeleteOnClose);
        pick->setWindowFlag(Qt::Window);
        m_EvtZaikensaku = pick;
        pick->ProKenOpt(1);
        pick->ProKenType(2);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int screenTwips =
            screen ? int(screen->geometry().width() * common::ui::twipsPerPixel()) : 0;
        // On a screen wider than 9000 twips the search goes to the right of this frame. A narrower
        // screen, or none (width 0), gets a fixed left edge.
        const int left =
            screenTwips > 9000 ? frameGeometry().left() + frameGeometry().width() : px(5280);
        pick->move(left, frameGeometry().top());
        connect(pick, &CompactSearchWindow::SListClick, this,
                [this](uint8_t kind, const QString& code, int16_t shape, const QString& name) {
                    if (m_EvtZaiKenList) m_EvtZaiKenList->SubSlistClick(name);
                    Q_EMIT SListClick(kind, code, shape, name);
                });
        connect(pick, &CompactSearchWindow::ULoadForm, this, [this] { m_EvtZaikensaku = nullptr; });
    }
    m_EvtZaikensaku->show();
    if (fresh) m_EvtZaikensaku->ProDispKekkaA();
}

void frmReizouko::placeIngredientWindow()
{
    if (!m_EvtZaiKenList) return;
    const QRect f = frameGeometry();
    // Top plus height is the first pixel row below the frame, so the two windows touch without
    // overlapping.
    m_EvtZaiKenList->move(f.left(), f.top() + f.height());
}

void frmReizouko::changeEvent(QEvent* event)
{
    FridgeCheckWindow::changeEvent(event);
    // ActivationChange comes on gaining and on losing activation. Only gaining it puts the
    // ingredient window back under this one, wherever this window has been moved.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) placeIngredientWindow();
}

void frmReizouko::SubFrmUnload() { close(); }

void frmReizouko::closeEvent(QCloseEvent* event)
{
    if (m_shoku) m_shoku->DbClose();
    m_shoku.reset();
    if (m_EvtZaikensaku) m_EvtZaikensaku->SubFrmUnload();
    FridgeCheckWindow::closeEvent(event);
}

}  // namespace recipebook::collections
