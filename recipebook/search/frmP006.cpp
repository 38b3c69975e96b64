/*
 * Runs the compact food search: a category radio button fills the button grid, a button runs a
 * query, and the rows found go to the list, where a click reports the food. The constructor only
 * builds the controls; ensureLoaded opens the data on the first showing or the first
 * ProDispKekkaA. m_q holds the current result, and showList copies it to the list row for row, so
 * a row number is also an index into m_q->Shoku. With m_KenType 1 a second window is opened below
 * this one, receives the picked foods and is closed together with it.
 */
#include "recipebook/search/frmP006.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/db/clsDBIO.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/search/SearchLayout.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

namespace {

using platform::flexgrid::FlexGrid;
using searchui::placeTwips;

const QColor kBack(0xFB, 0xCD, 0xA0);  // &H00A0CDFB&
const QColor kMark(255, 0, 0);

}  // namespace

frmP006::frmP006(QWidget* owner) : CompactSearchWindow(owner)
{
    setObjectName(QStringLiteral("frmP006"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(msg::kSearchCaption);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(common::ui::twipsRect(0, 0, 6180 - 90, 4425 - 405).size());

    grdList = new FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList_0"));
    grdList->setFixedRows(0);
    grdList->setFixedCols(0);
    grdList->setRows(0);
    grdList->setCols(1);
    grdList->setSelectionMode(platform::flexgrid::flexSelectionByRow);
    placeTwips(grdList, 60, 120, 2685, 3885);
    // Tab leaves the list for the next control instead of stepping through its rows.
    grdList->setTabKeyNavigation(false);
    // Stays hidden until ensureLoaded has a query object to fill it from.
    grdList->hide();
    grdList->installEventFilter(this);
    connect(grdList, &FlexGrid::Click, this, &frmP006::onListClick);

    auto* group = new QButtonGroup(this);
    auto radio = [this, group](const QString& name, const QString& caption, int left, int top,
                               int width) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(name);
        placeTwips(r, left, top, width, 255);
        group->addButton(r);
        // clicked comes from the user's action and not from setChecked, so code that checks a
        // button must call onOptionClicked itself, as ensureLoaded does.
        connect(r, &QRadioButton::clicked, this, [this, r] { onOptionClicked(r); });
        return r;
    };
    optA[0] = radio(QStringLiteral("optA_0"), QStringLiteral("50音"), 2820, 150, 735);
    optS[0] = radio(QStringLiteral("optS_0"), QString(), 3630, 150, 1035);
    optS[1] = radio(QStringLiteral("optS_1"), QString(), 4680, 150, 1485);
    // A third category gets a place of its own below the first two.
    optS[2] = radio(QStringLiteral("optS_2"), QString(), 3630, 420, 1485);
    // Placed at 5910 twips while the window is 4020 twips high, so it lies outside the visible
    // area.
    optA[1] = radio(QStringLiteral("optA_1"), QStringLiteral("頭出し"), 150, 5910, 975);
    for (QRadioButton* s : optS) s->hide();

    grdButton1 = new FlexGrid(this);
    grdButton1->setObjectName(QStringLiteral("grdButton1"));
    grdButton1->setFixedRows(0);
    grdButton1->setFixedCols(0);
    grdButton1->setRows(0);
    grdButton1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdButton1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(grdButton1, 2850, 510, 3135, 1755);
    grdButton1->setTabKeyNavigation(false);
    grdButton1->installEventFilter(this);
    connect(grdButton1, &FlexGrid::Click, this, [this] {
        m_hasCurrentButton = true;
        onButtonClick();
    });

    txtKensu = new QLineEdit(this);
    txtKensu->setObjectName(QStringLiteral("txtKensu"));
    txtKensu->setEnabled(false);
    txtKensu->setFrame(false);
    txtKensu->setReadOnly(true);
    // The count and the close button share the row below the button grid, clear of the list
    // and inside the window.
    placeTwips(txtKensu, 2850, 4020 - 300, 1065, 270);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdEdit_0"));
    placeTwips(cmdClose, 4920, 4020 - 360, 1185, 345);
    connect(cmdClose, &QPushButton::clicked, this, &frmP006::SubFrmUnload);
}

frmP006::~frmP006()
{
    if (EvtZaiKenList) EvtZaiKenList->SubFrmUnload();
}

MultiIngredientWindow* frmP006::ingredientWindow() const { return EvtZaiKenList; }

void frmP006::showEvent(QShowEvent* event)
{
    ensureLoaded();
    RyoriChildWindow::showEvent(event);
}

void frmP006::ensureLoaded()
{
    // The flag is set before the work, so loading is tried once. If Shoku.mdb does not open, m_q
    // stays null, and the click handlers test for that before they use it.
    if (m_loaded) return;
    m_loaded = true;
    // Categories come from a connection of their own, closed again at once.
    {
        common::clsDBIO set;
        if (set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb")) && m_KenOpt == 1) {
            SearchQueries lookup(&set, nullptr, nullptr);
            m_data = lookup.FncLoadButtonData(1);
        }
        set.DbClose();
    }
    if (m_KenOpt == 1) {
        m_shoku = std::make_unique<common::clsDBIO>();
        if (!m_shoku->DbOpen(RyoriDataFolder(), QStringLiteral("Shoku.mdb"))) {
            m_shoku.reset();
            return;
        }
    }
    m_q = std::make_unique<SearchQueries>(nullptr, m_shoku.get(), nullptr);
    m_q->compact = true;
    grdList->show();
    // The index ties optS[i] to entry i of shOptions, shButtons and shCounts; onOptionClicked
    // relies on this. Categories after the third are not shown.
    for (int i = 0; i < int(m_data.shOptions.size()) && i < 3; ++i) {
        optS[size_t(i)]->setText(m_data.shOptions[i]);
        optS[size_t(i)]->show();
    }
    optA[0]->setChecked(true);
    onOptionClicked(optA[0]);
    if (m_KenType == 1) {
        if (!EvtZaiKenList) {
            // Created by its registered name. When nothing comes back, the food search goes on
            // without the second window.
            auto* list = common::WindowRegistry::CreateAs<MultiIngredientWindow>(
                QStringLiteral("frmP009"), ryori().MainForm);
            if (list) {
                list->setAttribute(Qt::WA_DeleteOnClose);
                list->setWindowFlag(Qt::Window);
                EvtZaiKenList = list;
                // Closing the ingredient window ends the whole search: it is unloaded first, then
                // this window.
                connect(list, &MultiIngredientWindow::CmdClose, this, [this] {
                    if (EvtZaiKenList) EvtZaiKenList->SubFrmUnload();
                    SubFrmUnload();
                });
                // WA_DeleteOnClose deletes the window later, from the event loop, so the QPointer
                // alone would still point to it for a while after the close. Clearing it here
                // stops further calls at once.
                connect(list, &MultiIngredientWindow::ULoadForm, this,
                        [this] { EvtZaiKenList = nullptr; });
            }
        }
        if (EvtZaiKenList) {
            EvtZaiKenList->SubSetP001(m_P001);
            EvtZaiKenList->ProKenType(1);
            EvtZaiKenList->ProKenRyNm(m_KenRyNm);
            EvtZaiKenList->show();
            placeIngredientWindow();
        }
    }
}

void frmP006::placeIngredientWindow()
{
    // x(), y() and frameGeometry() all include the window frame, so the second window starts right
    // under the border: with y 100 and a frame height of 300 it goes to 400.
    if (EvtZaiKenList) EvtZaiKenList->move(x(), y() + frameGeometry().height());
}

void frmP006::changeEvent(QEvent* event)
{
    RyoriChildWindow::changeEvent(event);
    // Whenever this window becomes active again, the second one is brought back below it, wherever
    // either was moved.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) placeIngredientWindow();
}

void frmP006::onOptionClicked(QRadioButton* option)
{
    if (!m_q) return;
    m_q->SubListClearLocal(1);
    showList();
    if (option == optA[0]) {
        SubSetButton(QStringLiteral("50音"), FncGojuonList(), 70);
        return;
    }
    if (option == optA[1]) return;
    for (int i = 0; i < 3; ++i) {
        if (option != optS[size_t(i)]) continue;
        // This category has no buttons to choose from, so its query runs at once and the button
        // grid is hidden.
        if (option->text() == QStringLiteral("よく使う食品")) {
            grdButton1->hide();
            m_q->orderByCode = false;
            m_q->FncShokuUse();
            showList();
        } else {
            // value(i) gives an empty text and 0 for a missing entry. SubSetButton then makes a
            // grid without rows, which onButtonClick and ProDispKekkaA both check for.
            SubSetButton(option->text(), m_data.shButtons.value(i), m_data.shCounts.value(i));
        }
    }
}

void frmP006::SubSetButton(const QString& caption, const QString& list, int16_t count)
{
    Q_UNUSED(caption);
    grdButton1->show();
    // The filled button grid leaves the window's last row to the count and the close button.
    placeTwips(grdButton1, 2850, 540, 3135, 3500 - 420);
    int cols = 1, rows = 0;
    // From 50 captions on the grid has five columns: 70 give (70 + 4) / 5 = 14 rows. Below that a
    // column is added for each full ten: 18 give 18 / 10 + 1 = 2 columns and (18 + 1) / 2 = 9
    // rows. Both row counts round up, so the last row may be partly blank.
    if (count >= 50) {
        cols = 5;
        rows = (count + 4) / 5;
    } else {
        cols = count / 10 + 1;
        rows = (count + cols - 1) / cols;
    }
    grdButton1->setRows(0);
    grdButton1->setCols(cols);
    grdButton1->setRows(rows);
    const double tpp = common::ui::twipsPerPixel();
    const double widthTw = grdButton1->width() * tpp, heightTw = grdButton1->height() * tpp;
    for (int c = 0; c < cols; ++c) {
        // One pixel per column is taken off before the width is shared out. At 15 twips per pixel,
        // a grid of 3135 twips with five columns gives (3135 - 75) / 5 = 612 for each.
        grdButton1->setColWidth(c, int(platform::vb::Round((widthTw - cols * tpp) / cols)));
        grdButton1->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    for (int r = 0; r < rows; ++r)
        grdButton1->setRowHeight(r, int(platform::vb::Round((heightTw - rows * tpp) / rows)));
    const QStringList pieces = list.split(QLatin1Char(','));
    // Filled row by row: with five columns, caption 7 goes to row 1, column 2. A list shorter than
    // count leaves empty cells, which onButtonClick ignores.
    for (int k = 0; k < count; ++k) grdButton1->setTextMatrix(k / cols, k % cols, pieces.value(k));
    grdButton1->clearSelection();
    // No button counts as pressed in a fresh grid until a click or ProDispKekkaA says so.
    m_hasCurrentButton = false;
}

QString frmP006::SubGetKenHouhou() const
{
    QString method;
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would be false
    // until the window is on the screen. ProDispKekkaA can therefore search before the first
    // showing.
    if (!optA[0]->isHidden() && optA[0]->isChecked()) method = optA[0]->text();
    if (!optA[1]->isHidden() && optA[1]->isChecked()) method = optA[1]->text();
    for (QRadioButton* s : optS)
        if (!s->isHidden() && s->isChecked()) method = s->text();
    return method;
}

void frmP006::ProDispKekkaA()
{
    ensureLoaded();
    if (grdButton1->Rows() == 0) return;
    // Acts as a press of the first button, through the same path as a click.
    grdButton1->Select(0, 0);
    m_hasCurrentButton = true;
    onButtonClick();
}

void frmP006::onButtonClick()
{
    if (!m_q || !m_hasCurrentButton || grdButton1->Rows() == 0) return;
    const int r = grdButton1->Row(), c = grdButton1->Col();
    // The blank cell in the や row of the 50音 captions trims to nothing and is left here, before
    // the mark or the result changes.
    const QString key = platform::vb::Trim(grdButton1->TextMatrix(r, c));
    if (key.isEmpty()) return;
    const QColor normal = palette().color(QPalette::WindowText);
    // The old mark is found by its colour, so no position has to be remembered; at most the
    // pressed button is red afterwards.
    for (int rr = 0; rr < grdButton1->Rows(); ++rr)
        for (int cc = 0; cc < grdButton1->Cols(); ++cc)
            if (grdButton1->CellForeColor(rr, cc) == kMark)
                grdButton1->setCellForeColor(rr, cc, normal);
    grdButton1->setCellForeColor(r, c, kMark);
    const QString method = SubGetKenHouhou();
    m_q->SubListClearLocal(1);
    if (method == QStringLiteral("食品群") || method == QStringLiteral("50音")) {
        // The first category lists its foods by code; the 50音 buttons leave this false.
        m_q->orderByCode = !optS[0]->isHidden() && optS[0]->isChecked();
        // Readings are looked up on the connection of the moment, groups on a connection of
        // their own.
        common::clsDBIO set;
        if (method == QStringLiteral("食品群"))
            set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb"));
        // The query runs in an object of its own because m_q has no Set.mdb connection. Its rows
        // and count text are then copied to m_q, where showList and onListClick read them. Set.mdb
        // has to stay open until the search is done.
        SearchQueries pass(set.isOpen() ? &set : nullptr, m_shoku.get(), nullptr);
        pass.compact = true;
        pass.orderByCode = m_q->orderByCode;
        pass.FncShokuSearch(method, key);
        m_q->Shoku = pass.Shoku;
        m_q->countText = pass.countText;
        set.DbClose();
    }
    showList();
}

void frmP006::showList()
{
    grdList->setRows(0);
    for (const FoodRow& row : m_q->Shoku) {
        grdList->AddItem(row.text);
        // An invalid colour means the row has none of its own and keeps the grid's text colour.
        if (row.color.isValid()) grdList->setCellForeColor(grdList->Rows() - 1, 0, row.color);
    }
    grdList->setColWidth(0, int(grdList->viewport()->width() * common::ui::twipsPerPixel()));
    grdList->clearSelection();
    txtKensu->setText(m_q->countText);
}

void frmP006::onListClick()
{
    const int row = grdList->MouseRow();
    // A click that hits no food row gives a number outside the result and is dropped.
    if (!m_q || row < 0 || row >= int(m_q->Shoku.size())) return;
    grdList->Select(row, 0);
    // A copy, not a reference: the calls below leave this class, and a handler that starts another
    // search would replace m_q->Shoku while the row is still in use.
    const FoodRow picked = m_q->Shoku[size_t(row)];
    if (m_KenType == 1 && EvtZaiKenList) EvtZaiKenList->SubSlistClick(picked.text);
    emit SListClick(picked.key.ShKubun, picked.key.ShCd, picked.key.ShKeijyoCd, picked.text);
}

void frmP006::SubFrmUnload() { close(); }

void frmP006::closeEvent(QCloseEvent* event)
{
    // Covers a close by the user as well as SubFrmUnload, so the ingredient window does not stay
    // behind alone.
    if (EvtZaiKenList) EvtZaiKenList->SubFrmUnload();
    if (m_shoku) m_shoku->DbClose();
    RyoriChildWindow::closeEvent(event);
}

bool frmP006::eventFilter(QObject* watched, QEvent* event)
{
    // Keys never move the button grid or the list; Tab still moves the focus on.
    if (event->type() == QEvent::KeyPress && (watched == grdList || watched == grdButton1)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // true swallows the key before the grid sees it. Tab and Backtab pass, and since tab
        // navigation is off in both grids they move the focus.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    return RyoriChildWindow::eventFilter(watched, event);
}

}  // namespace recipebook
