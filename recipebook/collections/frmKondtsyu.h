/*
 * Declares a window that edits a list of menu rows held in m_rows and shown in a grid, where the
 * grid's row number doubles as the index into m_rows. SubPlaceItem puts a food or recipe into a
 * row, and the number pad and unit list answer through SubTakeNumber and SubTakeUnit. All three
 * act on the grid's current row, so whatever moves that row also decides where the next answer
 * lands. Edits are noted in m_changed, and the sub-windows are held by pointers that clear
 * themselves when a window is deleted.
 */
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "common/cards/frmPhoto.h"
#include "recipebook/collections/KondtsyuStore.h"
#include "recipebook/nutrition/SeibunDetailWindow.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/MenuCollectionWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

namespace common {
class clsDBIO;
}
namespace platform::flexgrid {
class FlexGrid;
}
namespace recipebook {
class frmKOSeibun;
class frmP001;
class frmP002;
class frmP003;
}  // namespace recipebook

namespace recipebook::collections {

// "献立集": named one-person menus in kinds. Six pictures choose the kind, the list one of its
// collections; the grid edits the user's own kind through the search, the number pad and the
// unit list; "新規登録", "置換" and "献立削除" store it, "採用" copies the marked rows into the
// menu table's day and meal, "栄養計算" shows the nutrients and "印刷" prints the sheet.
class frmKondtsyu : public MenuCollectionWindow
{
    Q_OBJECT

public:
    explicit frmKondtsyu(QWidget* parent = nullptr);
    // Has to be defined where clsDBIO is a complete type: it is forward-declared here, and the
    // unique_ptr members cannot destroy an incomplete type.
    ~frmKondtsyu() override;

    void ProDispTYpe(uint8_t type) override { m_dispType = type; }
    void ProDispKonTab(uint8_t tab) override { m_konTab = tab; }
    void ProDateY(int16_t year) override { m_year = year; }
    void ProDateM(int16_t month) override { m_month = month; }
    void ProDateD(int16_t day) override;
    void SubGetKondtData(int16_t seq, uint8_t itemType, uint8_t itemKind, int32_t recipeCode,
                         const QString& foodCode, int16_t subCode, uint8_t displayType,
                         float quantity, int16_t unitCode) override;
    void SubDispFromKondt() override;
    void SubFrmUnload() override;

    // What the user does, callable as the clicks are.
    void SubSelectKind(int index);
    void SubListClick(int row);
    void cmdEditClick(int index);
    void cmdKCopyClick();
    void SubShowSeibun();
    void SubPrintStart();
    void SubRowEdit(int index);
    void SubOpenPhoto();
    void cmdSyoukaiClick();
    void SubGridClick();
    void SubMarkSelection();
    void SubPlaceItem(uint8_t type, uint8_t kind, int32_t recipeCode, const QString& foodCode,
                      int16_t subCode);
    // text goes into the grid cell as typed, value into the row, and a non-zero fraction says the
    // number was entered as a fraction.
    void SubTakeNumber(const QString& text, float value, int16_t fraction);
    void SubTakeUnit(const QString& name, int16_t code);

    // The state the window shows.
    const KondtRows& rows() const { return m_rows; }
    bool changed() const { return m_changed; }
    int kindIndex() const { return m_kindIndex; }
    int32_t currentNumber() const { return m_number; }
    QString photoName() const { return m_photo; }
    // The sub-windows while they are up, as the caller names them: this window knows them only
    // through their views.
    template <class W = frmP001>
    W* searchWindow() const
    {
        // Null when no such window is up or when it is not a W. The cast needs the full class, and
        // being a template puts that off until the call, so the caller must include the header of
        // W.
        return qobject_cast<W*>(m_search.data());
    }
    template <class W = frmP002>
    W* numberPad() const
    {
        return qobject_cast<W*>(m_pad.data());
    }
    template <class W = frmP003>
    W* unitList() const
    {
        return qobject_cast<W*>(m_tani.data());
    }
    PrintDialogWindow* printDialog() const { return m_print; }
    template <class W = frmKOSeibun>
    W* seibunWindow() const
    {
        return qobject_cast<W*>(m_seibunWin.data());
    }

    // The print dialog's event: gathers the sheet and prints it.
    void EvtPrint_GoPrint();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void SubFormLoad();
    void SubClearKondtData();
    // False makes SubPlaceItem stop before it writes the new item. After true it indexes m_rows[n]
    // at once, so element n must exist by then.
    bool FncChkRowMax(int n);
    // Callers index element n straight after this, and row insertion does so in m_seibun as well
    // as m_rows, so both must reach n on return.
    void SubReDimRows(int n);
    void SubSetGridRows(int n, int force);
    void SubDispQuantity(int row);
    // selectionOnly is true when another item is about to take over the row, and false when a row
    // is pasted over, inserted or deleted.
    void SubClearRow(int row, bool selectionOnly);
    void SubClearDisp();
    void SubDispKondtRows();
    void SubSetCmdEnabled(int mode);
    bool FncChgCheck(const QString& action);
    bool FncEntryCheck();
    void SubSetKondtsyuList();
    void SubLoadKondtsyu(int32_t number, int16_t kindCode);
    bool SubSaveKondtsyu(uint8_t mode);
    bool SubDelKondtsyu();
    void SubDispPhoto();
    void SubSumKondtSeibun();
    void SubCalcAll();
    void SubReleaseSubForms();
    void SubShowKensaku();
    void SubShowNumpad();
    void SubShowTani();
    void SubScrollTo(int row);
    void showKindLooks(int chosen);
    void markAllRows();
    QString itemName(const KondtRow& row);
    common::clsDBIO* dbFor(uint8_t type) const;
    // The second test matters when both indexes are -1: they are equal, yet no kind is chosen.
    bool ownKind() const { return m_kindIndex == m_ownIndex && m_kindIndex >= 0; }
    int16_t kindCodeAt(int index) const;
    void reportFailure(const KondtsyuResult& result);

    bool m_loaded = false;
    bool m_loading = true;
    bool m_changed = false;
    bool m_closingFromCode = false;
    uint8_t m_dispType = 0;
    uint8_t m_konTab = 0;
    int16_t m_year = 0, m_month = 0, m_day = 0;
    int m_kindIndex = 0;
    int16_t m_kindCode = 0;
    int m_ownIndex = 0;
    int32_t m_number = 0;
    QString m_photo;
    // Indexed by grid row. Row 0 is the heading, so items start at element 1.
    KondtRows m_rows;
    // Runs parallel to m_rows: a row that moves must take its element here along.
    std::vector<nutrition::basSeibun::SeibunArray> m_seibun;
    std::vector<KondtsyuListEntry> m_list;
    KondtRows m_copyRows;  // element 0 unused
    // The grid text belonging to m_copyRows: one line per row, parted by character 13, with the
    // cells parted by tabs.
    QString m_copyText;

    std::unique_ptr<common::clsDBIO> m_shoku, m_ryori, m_kondt, m_shoku2;
    // Declared after the databases, so it is destroyed before them.
    std::unique_ptr<KondtsyuStore> m_store;

    // The pad and the unit list delete themselves on closing, so plain pointers would dangle. Test
    // for null before each use.
    QPointer<FoodSearchWindow> m_search;
    QPointer<NumberPadWindow> m_pad;
    QPointer<PickListWindow> m_tani;
    QPointer<QWidget> m_syokai;
    QPointer<SeibunDetailWindow> m_seibunWin;
    QPointer<PrintDialogWindow> m_print;
    QPointer<common::cards::frmPhoto> m_photoDialog;

    // The controls are children of the window and Qt deletes them with it. Until buildControls has
    // run these pointers are null.
    std::array<QToolButton*, 6> imgMenu{};
    QLabel* lblList = nullptr;
    QListWidget* lstTITLE = nullptr;
    QLineEdit* txtTitle = nullptr;
    QComboBox* cboToki = nullptr;
    QLabel* lblDate = nullptr;
    QPushButton* cmdKCopy = nullptr;
    QPushButton* cmdEiyou = nullptr;
    QPushButton* cmdSyoukai = nullptr;
    QPushButton* btnPic = nullptr;
    QLabel* imgPhoto = nullptr;
    QLabel* imgPrintOrnament = nullptr;
    QLabel* imgPrintBack = nullptr;
    platform::flexgrid::FlexGrid* grdKONDT = nullptr;
    std::array<QToolButton*, 4> imgRowEdit{};
    QMenu* mnuEdit = nullptr;
    std::array<QPushButton*, 6> cmdEdit{};
};

}  // namespace recipebook::collections
