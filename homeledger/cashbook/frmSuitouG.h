#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "homeledger/cashbook/SuitouBook.h"

class QComboBox;
class QLabel;
class QCloseEvent;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

class SuitouTotals;

// One column of the cash-book grid.
struct SuitouColumn {
    QString KoumokuNm;      // caption
    int KoumokuCol = 0;     // grid column 1-12
    int KoumokuWidth = 0;   // half-width characters; 0 hidden
    int KoumokuLen = 0;     // input limit in bytes
    SuitouCol Kind = SuitouCol::None;
};

// The cash book: one accounting month (or one day) of the open ledger's data year in a grid
// that is typed into directly, with the period's cash sums and the cash in hand below it.
class frmSuitouG : public QWidget {
    Q_OBJECT
public:
    explicit frmSuitouG(QWidget* parent = nullptr);
    ~frmSuitouG() override;

    // The twelve columns in the order they apply without stored settings.
    static std::vector<SuitouColumn> FncDefaultColumns(bool felica);

    QString Keyget() const { return QStringLiteral("frmSuitouG"); }

    // Lays out the columns (from the shell's settings when given, else the defaults).
    void SubKoumokuSet(int first);
    void SetColumns(const std::vector<SuitouColumn>& columns);
    // Rebuilds all grid rows from the row list.
    void SubSuitouDisp();
    // Loads an accounting month (1-12 of the period table) and shows it.
    void SubKikanLoad(int32_t from, int32_t to);
    void SubSuitouRedraw();
    // Shows the cash sums of the shown rows and the cash in hand.
    void SubZandakaRefresh();
    // 0 saved or nothing to save, 1 the user cancelled or the save failed.
    int16_t SuitoHozon();

    // The main window's request to close the tab: offers to save first; pCancel 1 when the
    // user cancelled or the save failed, else the window has closed and raised ULoadForm.
    void FrmUnLoad(int16_t& pCancel);

    // How to save: 1 asks first (suitou.ini [出納帳の保存] モード), 0 saves without asking.
    int16_t SaveMode = 1;

    SuitouBook& book() { return m_book; }
    platform::flexgrid::FlexGrid* grid() const { return grdSuitou; }
    // The grid column of a column kind; 0 when it has none.
    int FncColOf(SuitouCol kind) const;
    SuitouCol FncKindOf(int gridCol) const;
    // The record index a grid row shows (0 none).
    int16_t FncRowIndex(int row) const;

    // The month totals panel beside the grid, and the print entry of the print dialog
    // (kind: 1 only the shown columns, 2 with the list of expenses); 1 when nothing was printed.
    SuitouTotals* totals() const { return grdSyukei; }
    const std::vector<SuitouColumn>& columns() const { return m_cols; }
    int16_t PRStart(int16_t& shorino);
    void SubPrintDialog();

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onBeforeEdit(int row, int col, bool& cancel);
    void onKeyPressEdit(int row, int col, int& key);
    void onAfterEdit(int row, int col);
    void onPeriodChosen();
    void writeRow(int row, const SuitouRecord& r);
    bool applyItem(int16_t index, const QString& text);
    int editMaxLen(SuitouCol kind) const;

    SuitouBook m_book;
    std::vector<SuitouColumn> m_cols;
    platform::flexgrid::FlexGrid* grdSuitou = nullptr;
    SuitouTotals* grdSyukei = nullptr;
    QComboBox* cboDate = nullptr;
    QLabel* lblInSum = nullptr;
    QLabel* lblOutSum = nullptr;
    QLabel* lblZandaka = nullptr;
    QLabel* lblCaption[3] = {};
    double MojiWidth = 90;
    int16_t RowCmdFlg = 0;
    int16_t DateSetFlg = 0;
    bool m_unloaded = false;
};

// Items whose name is the text or whose reading begins with it, in display order: the item
// search of the 費目 cell. Wildcards of the typed text match themselves.
struct HimokuHit {
    uint8_t HmkType = 0;
    int32_t HmkSeqCd = 0;
    QString HmkNm;
};
std::vector<HimokuHit> FncHimokuSearch(const QString& text);
// The text inside a quoted LIKE pattern: quotes doubled, wildcards bracketed.
QString FncLikeEscape(const QString& text);

}  // namespace homeledger
