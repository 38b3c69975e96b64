#pragma once

#include <QPointer>
#include <QTimer>
#include <array>
#include <vector>

#include "organizer/app/SeiriWindows.h"
#include "organizer/list/basListRead.h"

class QLabel;
class QMenu;
class QMenuBar;
class QAction;
class QPushButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

// "一覧表": the organizer's working window. The box column (belongings, records, the locked
// safe keeper), up to seven kind tabs of the box, and the cards of the kind in view as a grid
// with the user's columns; a row opens its card in the card window of the box.
namespace organizer {

class frmListSearch;

class frmList : public ListWindowBase
{
    Q_OBJECT

public:
    explicit frmList(QWidget* parent = nullptr);
    ~frmList() override;

    // Card services.
    QString Keyget() const override { return m_keyget; }
    void ListNotify(int16_t& shori, QString& no) override;
    void ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow) override;
    int16_t VisibleMode() const override { return m_visibleMode; }
    platform::flexgrid::FlexGrid* listGrid() override { return grid; }
    // 1: selected rows look selected and Up and Down open cards; 0: neither.
    void SetHighLight(int16_t mode) override;
    int16_t HighLight() const { return m_highLight; }
    void SubClearSearchKeys() override;
    QStringList FncSearchKeys() const override;

    // Shell.
    void PROSlelctTab(int16_t tab) override;
    void setVisibleMode(int16_t mode) override { m_visibleMode = mode; }
    void FrmUnload(int16_t& cancel) override;
    void startAdviceTimer() override;
    void SearchNotify();

    int16_t ActMainTabIdx() const { return m_mainTab; }
    int16_t ActSubTabIdx() const { return m_subTab; }
    int16_t SortCol() const { return m_sortCol; }
    int16_t SortOrder() const { return m_sortOrder; }
    double HalfCharWidth() const { return m_halfCharWidth; }
    // The search conditions of a kind tab (0-6).
    list::ListSearchJoken& ListJoken(int16_t tab) { return m_joken[size_t(tab)]; }

    QString tabTitle(int16_t tab) const;
    void SubSearchShow();
    // A click on header column m (-1 outside the columns): sorts or toggles the direction.
    void SubHeaderClick(int16_t m);
    void SubCardSetShow();
    void EvtfrmCardSet_LoadCardSet2();
    void EvtfrmCardSet2_CardSettei();
    void EvtfrmCardSet1_CardSettei(int16_t pKoumokuCd, const QString& pCardNm, uint8_t pFlg);

    // The box and kind-tab switches as a click on their icons runs them.
    void SubMainTabClick(int16_t index);
    void SubSubTabClick(int16_t index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void loadPlace();
    // The least size of the window itself, inside its frame.
    static QSize leastSize();
    void savePlace();
    bool FncKinkoPassCheck();
    void SubSubTabDisp();
    void markSubTab(int16_t tab, bool selected);
    void placeSubTab(int16_t tab);
    void SubToolIconPlace();
    void SubSearchStateDisp(int mode);
    void SubUrlButtonPlace();
    void SubListDisp();
    void SubColumnSet();
    void SubGridRead();
    void SubAddGridRow(int32_t code);
    void SubGridSort(int16_t col);
    void restoreHeader(int16_t col);
    void onHeaderClick();
    void onRowEntry();
    void SubRowDelete();
    void SubColWidthChange(int col);
    void SubListSetShow();
    void SubListPrint();
    void SubMainShow();
    void SubListClose();
    void SubListHelp();
    void SubAllDisp();
    void onToolIcon(int index);
    void showAdvice();
    void openUrl();
    void layoutGrid();
    int16_t kindOfTab(int16_t tab) const;
    void finalUnload();

    QWidget* picMainTab = nullptr;
    std::array<QToolButton*, 3> ImgMainTabIcon{};
    QWidget* picTool = nullptr;
    std::array<QToolButton*, 11> imgToolIcon{};
    std::array<QPushButton*, 7> lblSubTabNm{};
    platform::flexgrid::FlexGrid* grid2 = nullptr;
    platform::flexgrid::FlexGrid* grid = nullptr;
    QPushButton* cmdUrl = nullptr;
    QWidget* pKekkaBase = nullptr;
    QLabel* ken = nullptr;
    std::array<QLabel*, 2> lbl_ken{};
    std::array<QLabel*, 6> lblSearchKey{};
    QWidget* PicSubTool = nullptr;
    std::array<QLabel*, 2> imgOpt2{};
    QPushButton* imgRowEdit2 = nullptr;
    QMenuBar* menuBar = nullptr;
    std::array<QAction*, 7> mnuDataItem{};
    std::array<QAction*, 2> mnuToolItem{};
    std::array<QAction*, 3> mnuOptionItem{};
    std::array<QAction*, 2> mnuHelpItem{};
    QTimer timAdvice;
    QPointer<frmListSearch> m_search;

    QString m_keyget;
    int16_t m_visibleMode = 0;
    int16_t m_mainTab = -1;
    int16_t m_subTab = -1;
    int16_t m_startBox = 0;
    int16_t m_toolSlotCount = 5;
    double m_halfCharWidth = 0;
    int16_t m_highLight = 0;
    int16_t m_sortCol = 0;
    int16_t m_sortOrder = 0;
    std::array<int32_t, 24> m_savedColWidth{};
    int32_t m_colWidthSum = 0;
    int16_t m_urlCol = 0;
    bool m_loaded = false;
    bool m_unloaded = false;
    std::array<list::ListSearchJoken, 7> m_joken{};
};

}  // namespace organizer
