/*
 * Turns a chosen search method into one or two grids of caption buttons, runs the clicked button's
 * search through m_q, and shows the foods and recipes found. Row i of a visible list stands for
 * entry i of the matching vector in m_q, so the two are filled and emptied together, and a click
 * reports the key found at that index. Loading waits for the first showing or the first call that
 * needs data, and closing returns the window to its unloaded state. The fridge check, compact
 * search and print dialog are separate windows that talk back through signals. This window hides
 * while one of the first two is open, and their closing normally brings it back.
 */
#include "recipebook/search/frmP001.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/search/SearchLayout.h"
#include "recipebook/search/frmP001Parts.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

using namespace frmP001_parts;

// The flag goes up before the sub-windows are closed, because their ULoadForm handlers would
// otherwise call show() or select an option on a window that is being destroyed.
frmP001::~frmP001()
{
    m_unloading = true;
    SubSubFrmUnload();
}

// ---- Loading --------------------------------------------------------------------------------

void frmP001::setVisible(bool visible)
{
    FoodSearchWindow::setVisible(visible);
    // The base call above runs showEvent, and the loading done there may set m_hideWhenShown, so
    // the flag can only be tested afterwards. It is cleared before the hide so that the next
    // showing stays on screen.
    if (visible && m_hideWhenShown) {
        m_hideWhenShown = false;
        FoodSearchWindow::setVisible(false);
    }
}

void frmP001::showEvent(QShowEvent* event)
{
    {
        // The fridge-check mode hides the window again as it loads (openFridgeCheck).
        const QScopedValueRollback<bool> showing(m_inShowEvent, true);
        ensureLoaded();
    }
    // A widget takes its owner's "updates disabled" when it is given a parent, and a window of
    // its own is never given it back: the recipe card opens this window while its frame holds
    // its drawing, and the window would then never draw its controls. It draws by itself.
    if (!updatesEnabled()) setUpdatesEnabled(true);
    RyoriChildWindow::showEvent(event);
}

// m_loaded is set before any work, so a nested call, such as a show() during loading, returns at
// once. It also stays set after a failed open: loading is not tried again until closeEvent clears
// it.
void frmP001::ensureLoaded()
{
    if (m_loaded) return;
    m_loaded = true;
    const QString folder = RyoriDataFolder();
    // A connection that fails to open is reset to null, so a null pointer means "not open" both
    // for m_q and for the visibility tests in SubSetTabCtl.
    auto openDb = [&folder](std::unique_ptr<common::clsDBIO>& db, const char* file) {
        db = std::make_unique<common::clsDBIO>();
        if (db->DbOpen(folder, QString::fromLatin1(file))) return true;
        db.reset();
        return false;
    };
    // Queries run on whatever opened; a failed open ends loading and leaves the window bare.
    auto makeQueries = [this] {
        m_q = std::make_unique<SearchQueries>(m_set.get(), m_shoku.get(), m_ryori.get());
        m_q->DispChk = m_DispChk;
    };
    // Set.mdb comes first because the button captions are needed in every mode. The food data is
    // opened for options 1 and 3 only, the recipe data for 2, 3 and 9, and the connection left out
    // reaches m_q as null.
    if (!openDb(m_set, "Set.mdb")) return makeQueries();
    if ((m_KenOpt == 1 || m_KenOpt == 3) && !openDb(m_shoku, "Shoku.mdb")) return makeQueries();
    if ((m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9) && !openDb(m_ryori, "Ryori.mdb"))
        return makeQueries();
    makeQueries();

    SubSetButtonData();
    SubSetTabVisible();
    // The budget reads through the suite's number reader: full-width digits and thousands
    // separators are taken, what is no number is told naming the box and searches nothing.
    common::numberbox::SubNumberBox(txtYosan, QStringLiteral("予算"),
                                    common::numberbox::NumberKind::Whole);
    selectOption(optA[0]);
    if (m_KenOpt == 2) {
        const int saved = common::basApi::FncGetIniInt(QStringLiteral("frmP001"),
                                                       QStringLiteral("CMB"), 0, tessalyIni(false));
        // The saved index is taken only if it still fits: with 4 entries a saved 4 falls back to
        // 0. A collection set through ProRyoNo and present in the box then wins over the saved
        // one.
        cboRyori->setCurrentIndex(saved >= 0 && saved < cboRyori->count() ? saved : 0);
        const int match = cboRyori->findData(m_RyoNo);
        if (match >= 0) cboRyori->setCurrentIndex(match);
    }
    if (m_KenOpt == 1)
        setWindowTitle(QStringLiteral("食品検索"));
    else if (m_KenOpt == 2 || m_KenOpt == 9)
        setWindowTitle(QStringLiteral("料理検索"));
    else if (m_KenOpt == 3)
        setWindowTitle(msg::kSearchCaption);
    auto mode = [](const char* key) {
        return uint8_t(platform::vb::Val(
            common::basApi::FncGetIniStr(QStringLiteral("SearchType"), QString::fromLatin1(key),
                                         QStringLiteral("0"), 2, ryori().KankyouIni)));
    };
    m_q->DSPMODE1 = mode("DSPMODE1");
    m_q->DSPMODE2 = mode("DSPMODE2");
    // The fridge-check mode goes straight to the fridge option on tab 0, whose handler opens the
    // fridge window and hides this one. This has to come last, as it needs the filled collection
    // box and m_q.
    if (m_KenOpt == 9) {
        SSTab1->setCurrentIndex(0);
        selectOption(optA[2]);
    }
}

QString frmP001::tessalyIni(bool forWriting) const
{
    // The install folder is not writable: the file is kept in the user's configuration
    // folder and read from the install folder only while the user has none of their own.
    const QString own = platform::registry::configFolder() + QStringLiteral("tessaly.ini");
    if (forWriting || QFileInfo::exists(own)) return own;
    return common::basRegist::FncGetPath() + QStringLiteral("tessaly.ini");
}

void frmP001::SubSetButtonData()
{
    m_data = m_q->FncLoadButtonData(m_KenOpt);
    {
        // Signals are blocked while the box is emptied and filled, so no index change is announced
        // for a half-built list.
        const QSignalBlocker quiet(cboRyori);
        cboRyori->clear();
    }
    for (int i = 0; i < 3; ++i) optS[size_t(i)]->setText(m_data.shOptions.value(i));
    for (int i = 0; i < m_data.ryOptions.size() && i < 6; ++i)
        optR[size_t(i)]->setText(m_data.ryOptions[i]);
    // The ingredient option takes the button right after the recipe options: with three of them it
    // is optR[3]. SubCmdSearchStartClick finds it again by the same count. The buttons run from
    // optR[0] to optR[6], so there may be at most six recipe options before it.
    if (m_data.hasZairyouOption) optR[size_t(m_data.ryOptions.size())]->setText(kZairyouKara);
    if (m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9) {
        const QSignalBlocker quiet(cboRyori);
        for (const auto& c : m_data.collections) cboRyori->addItem(c.first, c.second);
        if (!m_data.collections.isEmpty()) cboRyori->setCurrentIndex(0);
        // The entry for all collections must stay the last one, because SubSetReizoukoMode selects
        // it by position. collections() recognises it by its number 99.
        cboRyori->addItem(kAllCollectionsText, kAllCollections);
    }
    cboTime->clear();
    // onTimeChosen narrows the stored number to uint8_t before searching, so StDispNo has to lie
    // within 0 to 255.
    for (const TyoriTimeRecord& t : ryori().TyoriTimeTbl) cboTime->addItem(t.StNm, t.StDispNo);
}

void frmP001::SubSetTabVisible()
{
    // With the signals blocked onTabChanged does not run, so m_curTab is set and the controls are
    // arranged by hand below. Option 3 hides no tab and starts on tab 2, which shows foods and
    // recipes side by side.
    const QSignalBlocker quiet(SSTab1);
    if (m_KenOpt == 1) {
        SSTab1->setTabVisible(0, false);
        SSTab1->setTabVisible(2, false);
        SSTab1->setCurrentIndex(1);
    } else if (m_KenOpt == 2 || m_KenOpt == 9) {
        SSTab1->setTabVisible(1, false);
        SSTab1->setTabVisible(2, false);
        SSTab1->setCurrentIndex(0);
    } else if (m_KenOpt == 3) {
        SSTab1->setCurrentIndex(2);
    }
    m_curTab = SSTab1->currentIndex();
    SubSetTabCtl(m_curTab);
    SubFormLayout();
}

// ---- Tabs and methods -----------------------------------------------------------------------

int16_t frmP001::currentTab() const { return int16_t(SSTab1->currentIndex()); }

bool frmP001::optionChosen(QRadioButton* option) const
{
    // isHidden() tells whether the option itself was hidden, whereas isVisible() would also be
    // false while the whole window is not yet on screen, as during loading. An option that stays
    // checked but is hidden by the current tab does not count.
    return option && !option->isHidden() && option->isChecked();
}

// Remembers the method of the tab being left and sets up the new one. The method is kept as 0 for
// optA[0] or as the button's index plus 2: optR[3] is stored as 5, and SubSetTabCtl takes 2 off
// again to restore optR[3]. Tab 2 has no methods of its own and stores 0. Changes before loading
// are ignored, since the buttons have no captions yet.
void frmP001::onTabChanged(int tab)
{
    const int previous = m_curTab;
    m_curTab = tab;
    if (!m_loaded || previous < 0) return;
    int16_t method = 0;
    if (previous == 0) {
        for (int n = 0; n < 7; ++n)
            if (optR[size_t(n)]->isChecked()) method = int16_t(n + 2);
    } else if (previous == 1) {
        for (int n = 0; n < 3; ++n)
            if (optS[size_t(n)]->isChecked()) method = int16_t(n + 2);
    }
    if (optA[0]->isChecked()) method = 0;
    m_TabKenHou[size_t(previous)] = previous == 2 ? int16_t(0) : method;
    SubSetTabCtl(tab);
    SubFormLayout();
}

// Does by hand what onTabChanged does, with the tab widget's signal blocked, so the change runs
// exactly once whether or not the index moves. The window is loaded first because the option
// counts used by SubSetTabCtl come from m_data.
void frmP001::ProActiveTab(int16_t tab)
{
    ensureLoaded();
    if (tab < 0 || tab > 2) return;
    const int previous = m_curTab;
    {
        const QSignalBlocker quiet(SSTab1);
        SSTab1->setCurrentIndex(tab);
    }
    m_curTab = SSTab1->currentIndex();
    // Runs the tab change also when the tab was current already.
    int16_t method = 0;
    if (previous == 0) {
        for (int n = 0; n < 7; ++n)
            if (optR[size_t(n)]->isChecked()) method = int16_t(n + 2);
    } else if (previous == 1) {
        for (int n = 0; n < 3; ++n)
            if (optS[size_t(n)]->isChecked()) method = int16_t(n + 2);
    }
    if (optA[0]->isChecked()) method = 0;
    if (previous >= 0) m_TabKenHou[size_t(previous)] = previous == 2 ? int16_t(0) : method;
    SubSetTabCtl(m_curTab);
    SubFormLayout();
}

// Shows the controls that belong to the tab, then selects the method remembered for it, which runs
// that option's handler. Both lists are emptied last, so a tab starts empty whatever the restored
// option has listed.
void frmP001::SubSetTabCtl(int tab)
{
    const int ryCount = int(m_data.ryOptions.size()) + (m_data.hasZairyouOption ? 1 : 0);
    const int shCount = int(m_data.shOptions.size());
    for (int i = 0; i < 7; ++i) optR[size_t(i)]->setVisible(tab == 0 && i < ryCount);
    for (int i = 0; i < 3; ++i) optS[size_t(i)]->setVisible(tab == 1 && i < shCount);
    optA[0]->setVisible(true);
    optA[2]->setVisible(tab == 0);
    optA[3]->setVisible(tab == 0);
    // The collection box is shown only with an open recipe database; without one there is nothing
    // to choose from.
    cboRyori->setVisible(tab == 0 && m_ryori);
    Label3->setVisible(tab == 0 && m_ryori);
    lstname->setVisible(tab == 0 || tab == 2);
    grdList->setVisible(tab == 1 || tab == 2);
    lblList[0]->setVisible(tab == 2);
    lblList[1]->setVisible(tab == 2);
    // onPrint chooses its list by tab 0 or 1. Tab 2 shows both lists, so it has no print button.
    cmdEdit[1]->setVisible(tab != 2);
    if (tab == 0) cmdEdit[1]->setText(QStringLiteral("料理一覧印刷"));
    if (tab == 1) cmdEdit[1]->setText(QStringLiteral("食品一覧印刷"));

    // optA[0] is the fallback. A remembered method is used only while its index lies within the
    // options now loaded, because m_TabKenHou outlives a close and the next load may bring fewer
    // of them. In fridge-check mode tab 0 does not restore a recipe option.
    QRadioButton* restore = optA[0];
    const int m = m_TabKenHou[size_t(tab)];
    if (tab == 0 && m_KenOpt != 9 && m >= 2 && m - 2 < ryCount) restore = optR[size_t(m - 2)];
    if (tab == 1 && m >= 2 && m - 2 < shCount) restore = optS[size_t(m - 2)];
    selectOption(restore);
    SubListClearLocal(2);
}

// Checks the option and calls its handler directly, so the handler also runs when the option was
// already checked, a case in which setChecked signals nothing.
void frmP001::selectOption(QRadioButton* option)
{
    option->setChecked(true);
    for (int i : {0, 2, 3})
        if (option == optA[size_t(i)]) return onOptA(i);
    for (int i = 0; i < 3; ++i)
        if (option == optS[size_t(i)]) return onOptS(i);
    for (int i = 0; i < 7; ++i)
        if (option == optR[size_t(i)]) return onOptR(i);
}

void frmP001::onOptA(int index)
{
    // The tab numbers double as the kinds to clear: tab 0 empties the recipes, tab 1 the foods and
    // tab 2 both.
    SubListClearLocal(uint8_t(currentTab()));
    fraZaiKensaku->hide();
    picYosan->hide();
    lbl3->hide();
    picTime->hide();
    SubSubFrmUnload();
    if (index == 0) {
        SubSetButton(kGojuon, FncGojuonList(), 70);
        picZai->hide();
    } else if (index == 2) {
        // The collection box is switched to all collections before the fridge window opens, so the
        // search started from there covers every one.
        SubSetReizoukoMode();
        grdButton1->hide();
        grdButton2->hide();
        picZai->show();
        openFridgeCheck();
    } else if (index == 3) {
        grdButton1->hide();
        grdButton2->hide();
        picZai->hide();
        picYosan->show();
    }
}

// Shows the buttons of a food method. The frequently used foods have no buttons, so that option
// lists its result at once. A method without captions in m_data gets an empty list and a count of
// 0, which shapeGrid turns into a grid without rows.
void frmP001::onOptS(int index)
{
    SubListClearLocal(1);
    const QString caption = optS[size_t(index)]->text();
    if (caption == QStringLiteral("よく使う食品")) {
        picZai->hide();
        picYosan->hide();
        grdButton1->hide();
        grdButton2->hide();
        // onButton1Click leaves its last setting in orderByCode, so it is reset here; otherwise
        // this list could take over the order of an earlier search.
        m_q->orderByCode = false;
        m_q->FncShokuUse();
        showFoods();
        return;
    }
    SubSetButton(caption, m_data.shButtons.value(index), m_data.shCounts.value(index));
}

void frmP001::onOptR(int index)
{
    SubListClearLocal(0);
    lbl3->hide();
    picTime->hide();
    picZai->hide();
    fraZaiKensaku->hide();
    picYosan->hide();
    SubSubFrmUnload();
    // The choice goes by caption, not by index, because the code table decides which method stands
    // on which button.
    const QString caption = optR[size_t(index)]->text();
    if (caption == kZairyouKara) {
        grdButton1->hide();
        grdButton2->hide();
        picZai->show();
        openCompactSearch();
    } else if (caption == QStringLiteral("調理時間")) {
        grdButton1->hide();
        grdButton2->hide();
        lbl3->show();
        picTime->show();
    } else {
        SubSetButton(caption, m_data.ryButtons.value(index), m_data.ryCounts.value(index));
    }
}

void frmP001::shapeGrid(FlexGrid* grid, const QString& list, int16_t count, int fixedCols,
                        int fixedRows)
{
    int cols = 1, rows = 0;
    // Without a fixed shape, 50 or more captions make five columns and fewer make one column per
    // started ten: 70 give 5 by 14, 23 give 3 by 8 and 9 give 1 by 9. A fixed shape cuts the count
    // to its cells, so 2 by 6 shows at most 12.
    if (fixedCols > 0 && fixedRows > 0) {
        cols = fixedCols;
        rows = fixedRows;
        count = int16_t(std::min<int>(count, cols * rows));
    } else if (count >= 50) {
        cols = 5;
        rows = (count + 4) / 5;
    } else {
        cols = count / 10 + 1;
        rows = (count + cols - 1) / cols;
    }
    grid->setRows(0);
    grid->setCols(cols);
    grid->setRows(rows);
    const QRect place = twipsOf(grid);
    // One pixel per column and per row is set aside for the grid lines, counted in twips. At 15
    // twips per pixel, five columns in a width of 3135 get (3135 - 75) / 5 = 612 each.
    const double lineX = cols * 1 * tpp(), lineY = rows * 1 * tpp();
    for (int c = 0; c < cols; ++c) {
        grid->setColWidth(c, int(platform::vb::Round((place.width() - lineX) / cols)));
        grid->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    for (int r = 0; r < rows; ++r)
        grid->setRowHeight(r,
                           int(platform::vb::Round((place.height() - lineY) / std::max(rows, 1))));
    const QStringList pieces = list.split(QLatin1Char(','));
    const QColor normal = palette().color(QPalette::WindowText);
    // Cells are filled row by row, and a caption missing from the list becomes blank. The text
    // colour also records which button was clicked (see markedCell), so writing the normal colour
    // removes a mark left by earlier captions.
    for (int k = 0; k < count && cols > 0; ++k) {
        grid->setTextMatrix(k / cols, k % cols, pieces.value(k));
        grid->setCellForeColor(k / cols, k % cols, normal);
    }
    grid->clearSelection();
}

void frmP001::SubSetButton(const QString& caption, const QString& list, int16_t count)
{
    picZai->hide();
    fraZaiKensaku->hide();
    picYosan->hide();
    grdButton1->show();
    const bool kinds = caption == QStringLiteral("調理区分");
    if (kinds)
        placeTwips(grdButton1, 300, 2500, 3135, 1700);
    else if (caption == kGojuon)
        placeTwips(grdButton1, 300, 750, 3135, 3580);
    else
        placeTwips(grdButton1, 300, 750, 3135, 3580);
    // The visibility of grdButton2 is more than looks: onButton1Click reads it to know that a
    // search needs a choice in both grids. The first grid is made shorter above to leave room for
    // the second.
    grdButton2->setVisible(kinds);
    shapeGrid(grdButton1, list, count);
    m_grid1Current = false;
    if (kinds) {
        grdButton2->setRows(0);
        // The ingredient kinds always stand in six rows of two, however many there are.
        shapeGrid(grdButton2, m_data.zaiKubunList, m_data.zaiKubunCount, 2, 6);
    }
}

// Returns the caption of the chosen method, which the click handlers compare and pass on to m_q as
// it is, so a caption has to match the texts tested there. An option of the current tab goes
// before optA[0], and the result is empty when none of them is chosen.
QString frmP001::SubGetKenHouhou() const
{
    QString method;
    if (optionChosen(optA[0])) method = optA[0]->text();
    const int tab = currentTab();
    if (tab == 1) {
        for (int i = 0; i < int(m_data.shOptions.size()) && i < 3; ++i)
            if (optionChosen(optS[size_t(i)])) return optS[size_t(i)]->text();
    } else if (tab == 0) {
        for (int i = 0; i < 7; ++i)
            if (optionChosen(optR[size_t(i)])) return optR[size_t(i)]->text();
    } else if (optA[0]->isChecked()) {
        return optA[0]->text();
    }
    return method;
}

// ---- Button clicks --------------------------------------------------------------------------

int frmP001::markedCell(FlexGrid* grid) const
{
    // The mark is kept only as the cell's text colour, so kMarked must differ from the normal
    // colour. The result is one number that callers split again: row 2, column 3 of five columns
    // gives 13, and 13 / 5 and 13 % 5 give back 2 and 3. Without a mark it is -1.
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->CellForeColor(r, c) == kMarked) return r * grid->Cols() + c;
    return -1;
}

// The collection numbers to search, in the order of the box. The entry for all collections yields
// the number of each entry, its own 99 at the end included. A box without a choice gives an empty
// list.
QList<int32_t> frmP001::collections() const
{
    QList<int32_t> list;
    const int chosen = cboRyori->currentIndex();
    if (chosen < 0) return list;
    if (cboRyori->itemData(chosen).toInt() == kAllCollections) {
        for (int i = 0; i < cboRyori->count(); ++i) list << cboRyori->itemData(i).toInt();
    } else {
        list << cboRyori->itemData(chosen).toInt();
    }
    return list;
}

void frmP001::ProDispKekkaA()
{
    ensureLoaded();
    if (grdButton1->Rows() == 0) return;
    grdButton1->Select(0, 0);
    m_grid1Current = true;
    onButton1Click();
}

// Marks the clicked button and runs its search. A blank cell, such as the gaps in the kana grid,
// returns before the marks are touched, so the earlier mark and results stay.
void frmP001::onButton1Click()
{
    if (!m_q) return;
    if (grdButton1->Rows() == 0) return;
    const int r = grdButton1->Row(), c = grdButton1->Col();
    if (r < 0 || c < 0) return;
    const QString clicked = grdButton1->TextMatrix(r, c);
    const QString key = platform::vb::Trim(clicked);
    if (key.isEmpty()) return;
    const QColor normal = palette().color(QPalette::WindowText);
    const int old = markedCell(grdButton1);
    if (old >= 0)
        grdButton1->setCellForeColor(old / grdButton1->Cols(), old % grdButton1->Cols(), normal);
    grdButton1->setCellForeColor(r, c, kMarked);
    const QString method = SubGetKenHouhou();

    // With both grids shown the search joins two conditions and needs a mark in each. A click here
    // before an ingredient kind is chosen only sets the mark, and onButton2Click runs the search
    // later. "指定なし" leaves the second condition empty, so the ingredient kind does not narrow the
    // result.
    if (!grdButton2->isHidden()) {
        const int zai = markedCell(grdButton2);
        if (zai < 0) return;
        const QString kind =
            grdButton2->TextMatrix(zai / grdButton2->Cols(), zai % grdButton2->Cols());
        QString c1, c2;
        m_q->SubMakeRyoriJoken(method, clicked, c1);
        if (kind != QStringLiteral("指定なし"))
            m_q->SubMakeRyoriJoken(QStringLiteral("材料区分"), kind, c2);
        m_q->SubDispRyoriList(c1, c2, collections());
        showRecipes();
        return;
    }
    // Only the foods are emptied here, because each recipe search empties its own side before it
    // starts.
    m_q->SubListClearLocal(1);
    const int tab = currentTab();
    if (tab == 1 || tab == 2) {
        // This has to be set before the search, which takes its order from it. On tab 2 the food
        // options are hidden, so it is false there.
        m_q->orderByCode = optionChosen(optS[0]);
        if (method == kGojuon || method == QStringLiteral("食品群"))
            m_q->FncShokuSearch(method, key);
        else if (method == QStringLiteral("栄養素"))
            m_q->FncShokuKeySearch(method, key);
        grdList->clearSelection();
    }
    if (tab == 0 || tab == 2) {
        // These four methods build their condition with SubMakeRyoriJoken; the remaining ones are
        // keyword methods and need the other pair of calls. A condition from one pair must not be
        // passed to the list operation of the other.
        if (method == QStringLiteral("調理区分") || method == QStringLiteral("季節区分") ||
            method == kGojuon || method == QStringLiteral("材料区分")) {
            QString c1;
            m_q->SubMakeRyoriJoken(method, key, c1);
            m_q->SubDispRyoriList(c1, QString(), collections());
        } else {
            QString c1;
            m_q->SubMakeRyoriKeyJoken(method, key, c1);
            m_q->SubDispRyoriKeyList(c1, collections());
        }
    }
    showFoods();
    showRecipes();
}

// The counterpart of onButton1Click for the ingredient kinds. It moves the mark in this grid and
// searches only if the first grid has a mark too. "指定なし" in the first grid leaves its condition
// empty.
void frmP001::onButton2Click()
{
    if (!m_q || grdButton2->Rows() == 0) return;
    const int r = grdButton2->Row(), c = grdButton2->Col();
    if (r < 0 || c < 0) return;
    const QColor normal = palette().color(QPalette::WindowText);
    const int old = markedCell(grdButton2);
    if (old >= 0)
        grdButton2->setCellForeColor(old / grdButton2->Cols(), old % grdButton2->Cols(), normal);
    grdButton2->setCellForeColor(r, c, kMarked);
    QString c2;
    m_q->SubMakeRyoriJoken(QStringLiteral("材料区分"), grdButton2->TextMatrix(r, c), c2);
    const int kind = markedCell(grdButton1);
    if (kind < 0) return;
    const QString kindText =
        grdButton1->TextMatrix(kind / grdButton1->Cols(), kind % grdButton1->Cols());
    QString c1;
    if (kindText != QStringLiteral("指定なし"))
        m_q->SubMakeRyoriJoken(SubGetKenHouhou(), kindText, c1);
    m_q->SubDispRyoriList(c1, c2, collections());
    showRecipes();
}

void frmP001::onTimeChosen(int index)
{
    if (!m_q || index < 0) return;
    m_q->SubDispRyoriTime(uint8_t(cboTime->itemData(index).toInt()), collections());
    showRecipes();
}

void frmP001::onYosanSearch()
{
    if (!m_q) return;
    double yen = 0;
    const auto read = common::numberbox::FncReadBox(txtYosan, yen, windowTitle());
    // A refused entry stops here with the box and the recipe list unchanged. An empty box is
    // searched as 0 and shows that 0 to the user.
    if (read == common::numberbox::Read::Refused) return;
    if (read == common::numberbox::Read::Empty) txtYosan->setText(QStringLiteral("0"));
    // SubDispRyoriYosan wants digits only, so the number read is written out afresh: a typed
    // "1,200" is passed on as "1200".
    m_q->SubDispRyoriYosan(QString::number(qint64(yen)), collections());
    showRecipes();
}

// ---- Result lists ---------------------------------------------------------------------------

void frmP001::showFoods()
{
    // The grid is rebuilt from nothing in the order of m_q->Shoku. onFoodClick and NextCode use
    // the grid row as an index into that vector, so the grid must not be sorted or filtered on its
    // own.
    grdList->setRows(0);
    // The list's one column is as wide as the list, and wider where a food's name needs more:
    // the list then scrolls sideways, and every name can be read whole.
    int width = twipsOf(grdList).width();
    for (const FoodRow& row : m_q->Shoku) {
        grdList->AddItem(row.text);
        if (row.color.isValid()) grdList->setCellForeColor(grdList->Rows() - 1, 0, row.color);
        width = std::max(width, grdList->TextWidth(row.text));
    }
    grdList->setColWidth(0, width);
    grdList->clearSelection();
    txtKensu->setText(m_q->countText);
}

void frmP001::showRecipes()
{
    // Line i must stay entry i of m_q->Ryori, because selectRecipe looks up the key by line
    // number.
    lstname->clear();
    for (const RecipeLine& line : m_q->Ryori) lstname->addItem(line.name);
    // A recipe list of its own empties the ingredients with it.
    if (m_q->zairyouCount() == 0) lstZairyou->clear();
    txtKensu->setText(m_q->countText);
}

void frmP001::onFoodClick()
{
    const int row = grdList->MouseRow();
    if (!m_q || row < 0 || row >= int(m_q->Shoku.size())) return;
    grdList->Select(row, 0);
    // The signal passes its arguments by reference, so a copy is sent: a handler can change it
    // without altering the stored row, and the values survive a new search started by the handler.
    KekkaShokuRec key = m_q->Shoku[size_t(row)].key;
    emit SListClick(key.ShKubun, key.ShCd, key.ShKeijyoCd);
}

void frmP001::selectRecipe(int line)
{
    if (!m_q || line < 0 || line >= int(m_q->Ryori.size())) return;
    lstname->setCurrentRow(line);
    // The compact search is closed before the recipe is reported; its ULoadForm handler brings
    // this window back.
    if (EvtZaikensaku) EvtZaikensaku->SubFrmUnload();
    KekkaRyoriRec key = m_q->Ryori[size_t(line)].key;
    emit RListClick(key.RyKubun, key.RyCd, key.RyCdSub);
}

// Steps through the current list and wraps at its ends: with 10 rows, row 9 and step 1 give 0, and
// row 0 and step -1 give 9. A longer step past the end also lands on the first row, so row 8 and
// step 3 give 0, not 1. A recipe list without a selection starts at its first line whatever the
// step.
bool frmP001::NextCode(int16_t step)
{
    ensureLoaded();
    const int tab = currentTab();
    if (tab == 1) {
        const int rows = grdList->Rows();
        if (rows == 0 || !m_q) return false;
        int r = grdList->Row() + step;
        if (r > rows - 1)
            r = 0;
        else if (r < 0)
            r = rows - 1;
        grdList->Select(r, 0);
        KekkaShokuRec key = m_q->Shoku[size_t(r)].key;
        emit SListClick(key.ShKubun, key.ShCd, key.ShKeijyoCd);
        return true;
    }
    if (tab == 0) {
        const int lines = lstname->count();
        if (lines == 0) return false;
        const int selected = lstname->currentRow();
        int i = 0;
        if (selected >= 0) {
            i = selected + step;
            if (i > lines - 1)
                i = 0;
            else if (i < 0)
                i = lines - 1;
        }
        selectRecipe(i);
        return true;
    }
    return true;
}

// Empties the widgets together with the vectors behind them, so no visible row is left pointing at
// an entry that is gone. m_q does not exist before loading, hence the tests.
void frmP001::SubListClearLocal(uint8_t kind)
{
    if (kind == 1 || kind == 2) {
        grdList->setRows(0);
        if (m_q) m_q->SubListClearLocal(1);
    }
    if (kind == 0 || kind == 2) {
        lstname->clear();
        lstZairyou->clear();
        if (m_q) m_q->SubListClearLocal(0);
    }
    if (m_q) m_q->countText.clear();
    txtKensu->clear();
}

// ---- Ingredients ----------------------------------------------------------------------------

void frmP001::addIngredient(uint8_t kubun, const QString& cd, int16_t keijyo, const QString& name)
{
    // The slot is reset first, so a range that follows a rejected food finds -1 and is dropped.
    // The list line is added only after m_q has accepted the food, which keeps line i and slot i
    // in step; a third food gets index 2.
    m_lastAddedSlot = -1;
    if (!m_q || lstZairyou->count() > 2) return;
    if (!m_q->FncAddZairyou(kubun, cd, keijyo)) return;
    lstZairyou->addItem(name);
    m_lastAddedSlot = lstZairyou->count() - 1;
}

void frmP001::SubCmdClearClick(int16_t index)
{
    if (index < 0 || index >= lstZairyou->count()) return;
    // takeItem hands the item over to the caller, so it must be deleted here. SubRemoveZairyou
    // moves the later slots up just as the list does, which keeps both in the same order.
    delete lstZairyou->takeItem(index);
    if (m_q) m_q->SubRemoveZairyou(index);
}

void frmP001::SubCmdSearchClearClick()
{
    lstZairyou->clear();
    // All slots are reset at once, while the recipes already found stay listed.
    if (m_q) m_q->ZaikenJoken = {};
}

void frmP001::setOptAndOr(int16_t index)
{
    if (index == 0 || index == 1) optAndOrBtn[size_t(index)]->setChecked(true);
}

bool frmP001::optAndOr(int16_t index) const
{
    return (index == 0 || index == 1) && optAndOrBtn[size_t(index)]->isChecked();
}

void frmP001::SubSetReizoukoMode()
{
    // Relies on SubSetButtonData adding the entry for all collections last.
    if (cboRyori->count() > 0) cboRyori->setCurrentIndex(cboRyori->count() - 1);
}

int16_t frmP001::ProKekkaNum() const { return m_q ? m_q->ProKekkaNum : int16_t(0); }

// Searches by the collected ingredients, but only on tab 0 and while the ingredient option, the
// fridge option or the fridge-check mode is active. With a hit the sub-windows give way to this
// window; in fridge-check mode the fridge window is only hidden, so it keeps its state. Without
// one they stay open under the message, and the user can change the ingredients.
void frmP001::SubCmdSearchStartClick()
{
    if (!m_q || currentTab() != 0) return;
    const int zaiIndex = int(m_data.ryOptions.size());
    const bool fromIngredients = m_data.hasZairyouOption && optR[size_t(zaiIndex)]->isChecked();
    if (!fromIngredients && !optA[2]->isChecked() && m_KenOpt != 9) return;
    const int16_t n = m_q->FncZaiKensaku(optAndOrBtn[0]->isChecked(), collections());
    showRecipes();
    if (n > 0) {
        if (m_KenOpt != 9) SubSubFrmUnload();
        if (EvtReizouko) EvtReizouko->hide();
        show();
        return;
    }
    common::basModalShow::FncMsgBox(msg::kNoRecipeFound, common::basModalShow::vbOKOnly, QString());
}

// ---- Sub-windows ----------------------------------------------------------------------------

void frmP001::openFridgeCheck()
{
    auto* fridge =
        common::WindowRegistry::CreateAs<FridgeCheckWindow>(QStringLiteral("frmReizouko"), this);
    // Returning here, before any hide, leaves this window on screen when there is no fridge window
    // to take its place.
    if (!fridge) {
        common::basModalShow::FncMsgBox(msg::kNotReady, common::basModalShow::vbOKOnly, QString());
        return;
    }
    fridge->setAttribute(Qt::WA_DeleteOnClose);
    fridge->setWindowFlag(Qt::Window);
    EvtReizouko = fridge;
    fridge->SubSetP001(this);
    connect(fridge, &FridgeCheckWindow::SListClick, this,
            [this](uint8_t datano, const QString& code, int16_t keijyo, const QString& name) {
                addIngredient(datano, code, keijyo, name);
            });
    connect(fridge, &FridgeCheckWindow::SendSearchCode, this,
            [this](uint8_t d1, const QString& c1, int16_t k1, uint8_t d2, const QString& c2,
                   int16_t k2) {
                // The range belongs to the food added by the SListClick just before it, so the
                // fridge window has to send the food first and the range second. The slot is then
                // given up, so one food takes one range.
                if (m_lastAddedSlot >= 0 && m_q)
                    m_q->SubSetZairyouRange(m_lastAddedSlot, d1, c1, k1, d2, c2, k2);
                m_lastAddedSlot = -1;
            });
    connect(fridge, &FridgeCheckWindow::ULoadForm, this, [this] {
        // The pointer is cleared first because selectOption(optA[0]) runs SubSubFrmUnload, which
        // would otherwise try to unload the closing window again. While m_unloading is set nothing
        // more happens, so closing this window does not bring it back.
        EvtReizouko = nullptr;
        if (m_unloading) return;
        if (m_DispMode != 0)
            selectOption(optA[0]);
        else
            show();
    });
    if (QWidget* main = ryori().MainForm) {
        // Lines up this window's right edge with the main window's: a main window at x 100 and
        // 1000 wide puts a window 300 wide at 800. The height on screen stays as it was, and the
        // fridge window takes the main window's corner.
        move(main->x() + main->width() - width(), y());
        fridge->move(main->pos());
    }
    fridge->show();
    // A window hidden while its show event runs is still put on the screen when the event
    // returns, though the program counts it hidden: an empty frame over the fridge window. The
    // hide waits for the show to end (setVisible).
    if (m_inShowEvent) {
        m_hideWhenShown = true;
        return;
    }
    hide();
}

void frmP001::openCompactSearch()
{
    // An open compact search is reused and keeps its results; only a new one is set up, connected
    // and given a first search.
    const bool fresh = !EvtZaikensaku;
    if (fresh) {
        auto* pick = new frmP006(ryori().MainForm);
        pick->setAttribute(Qt::WA_DeleteOnClose);
        EvtZaikensaku = pick;
        // These settings must come before show(), since the compact search loads on its first
        // showing.
        pick->ProKenOpt(1);
        pick->ProKenType(1);
        pick->ProKenRyNm(cboRyori->currentText());
        pick->SubSetP001(this);
        pick->move(x() + tw(0) + int(1000 / tpp()), pick->y());
        connect(pick, &frmP006::SListClick, this,
                [this](uint8_t datano, const QString& code, int16_t keijyo, const QString& name) {
                    addIngredient(datano, code, keijyo, name);
                });
        connect(pick, &frmP006::ULoadForm, this, [this] {
            EvtZaikensaku = nullptr;
            if (!m_unloading) show();
        });
    }
    EvtZaikensaku->show();
    if (fresh) EvtZaikensaku->ProDispKekkaA();
    hide();
}

// Closes whichever sub-windows are open. Their ULoadForm handlers clear the pointers, so a
// repeated call finds nothing to do. Two of those handlers can show this window again, so a caller
// that is closing it must set m_unloading beforehand.
void frmP001::SubSubFrmUnload()
{
    if (EvtReizouko) EvtReizouko->SubFrmUnload();
    if (EvtZaikensaku) EvtZaikensaku->SubFrmUnload();
    if (EvtPrint) EvtPrint->SubFrmUnload();
}

// ---- Printing -------------------------------------------------------------------------------

void frmP001::onPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    const int tab = currentTab();
    bool empty = false;
    if (tab == 0) {
        // The kind is remembered for onGoPrint, which runs later when the dialog raises GoPrint: 1
        // prints the recipe names, 0 the foods.
        m_PrKind = 1;
        empty = lstname->count() == 0;
    } else if (tab == 1) {
        m_PrKind = 0;
        empty = grdList->Rows() == 0;
    }
    if (empty) {
        common::basModalShow::FncMsgBox(msg::kNothingToPrint, common::basModalShow::vbOKOnly,
                                        QString());
        return;
    }
    // This also closes a print dialog left from an earlier request, so EvtPrint is free for the
    // new one.
    SubSubFrmUnload();
    auto* dialog = common::WindowRegistry::CreateAs<PrintDialogWindow>(QStringLiteral("frmPr001"),
                                                                       ryori().MainForm);
    if (!dialog) {
        common::basModalShow::FncMsgBox(msg::kNotReady, common::basModalShow::vbOKOnly, QString());
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    EvtPrint = dialog;
    dialog->ProTitleCap(QStringLiteral("表示中の一覧表を印刷します"));
    dialog->ProPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。"));
    connect(dialog, &PrintDialogWindow::GoPrint, this, &frmP001::onGoPrint);
    connect(dialog, &PrintDialogWindow::ULoadForm, this, [this] { EvtPrint = nullptr; });
    dialog->show();
    dialog->ProPrMode(tab == 0 ? 21 : 22);
}

void frmP001::onGoPrint()
{
    if (!EvtPrint || !m_q) return;
    if (m_PrKind == 1) {
        QStringList names;
        for (int i = 0; i < lstname->count(); ++i) names << lstname->item(i)->text();
        EvtPrint->basPrRyM(QString(), names);
        return;
    }
    // Holds the last index, not the count: 40 foods give 39, and an empty list gives -1, for which
    // the loop does not run. The indexes are int16_t, so the list must stay within that range.
    const int16_t last = int16_t(m_q->Shoku.size()) - 1;
    if (!EvtPrint->basPrShStart(QString(), last)) return;
    for (int16_t i = 0; i <= last; ++i) {
        const KekkaShokuRec& k = m_q->Shoku[size_t(i)].key;
        // The dialog can be closed while lines are printing, and its ULoadForm handler then clears
        // EvtPrint, so the pointer is tested before each line. A false answer ends the printing as
        // well.
        if (!EvtPrint || !EvtPrint->basPrShLine(i, k.ShKubun, k.ShCd, k.ShKeijyoCd)) break;
    }
}

// ---- Layout and closing ---------------------------------------------------------------------

void frmP001::resizeEvent(QResizeEvent* event)
{
    RyoriChildWindow::resizeEvent(event);
    // m_layingOut keeps a resize caused by the layout itself from starting another layout.
    if (isMinimized() || m_layingOut) return;
    // The least size is the window's minimum size (set at construction), so the window system
    // never gives a smaller one: every size that arrives is laid out at once, instead of being
    // sent back as a new request that a window manager may answer with the same size again,
    // leaving the controls where no layout put them.
    SubFormLayout();
}

void frmP001::FrmUnload() { close(); }

void frmP001::closeEvent(QCloseEvent* event)
{
    // The choice is saved only after a load, because before it the box does not hold the
    // collections and its index would overwrite a good one. It must be read before the window is
    // reset below.
    if (m_loaded && (m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9))
        common::basApi::SubWriteIni(QStringLiteral("frmP001"), QStringLiteral("CMB"),
                                    QString::number(cboRyori->currentIndex()), tessalyIni(true));
    // The sub-windows closed below must not show this window again.
    m_unloading = true;
    for (auto* db : {&m_set, &m_shoku, &m_ryori}) {
        if (*db) (*db)->DbClose();
        db->reset();
    }
    // m_q was given raw pointers to the connections just destroyed, so it is replaced by one
    // without connections before the sub-windows close and their handlers can reach it. This also
    // drops the found rows and the ingredient slots.
    if (m_q) m_q = std::make_unique<SearchQueries>(nullptr, nullptr, nullptr);
    SubSubFrmUnload();
    m_unloading = false;
    // Shown again, the window loads afresh, as a new one would.
    m_loaded = false;
    RyoriChildWindow::closeEvent(event);
}

bool frmP001::eventFilter(QObject* watched, QEvent* event)
{
    // Keys never move the button grids or the result lists; Tab still moves the focus on.
    if (event->type() == QEvent::KeyPress && (watched == grdButton1 || watched == grdButton2 ||
                                              watched == grdList || watched == lstname)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // True swallows the key before the widget sees it; Tab and Shift+Tab give false and pass
        // through.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    return RyoriChildWindow::eventFilter(watched, event);
}

void frmP001::ProDispChk(int16_t value)
{
    // The value is kept here as well, because m_q is made only on loading; makeQueries hands it
    // over then.
    m_DispChk = value;
    if (m_q) m_q->DispChk = value;
}

void frmP001::ProRyoNo(int16_t collection)
{
    // Loading comes first so that the box is filled when the number is looked up. A number without
    // an entry leaves the present choice, and in the food-only mode it is merely stored.
    ensureLoaded();
    m_RyoNo = collection;
    if (m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9) {
        const int match = cboRyori->findData(int32_t(collection));
        if (match >= 0) cboRyori->setCurrentIndex(match);
    }
}

// Null while no compact search is open; the window deletes itself on closing, so callers should
// not keep the pointer.
frmP006* frmP001::compactSearch() const { return EvtZaikensaku; }

}  // namespace recipebook
