#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "common/cards/CardWindows.h"
#include "socialbook/app/OtukiaiListWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace common {
class PictureBox;
}

namespace socialbook::OtukiaiSkin {
class StripHover;
}

namespace platform::flexgrid {
class FlexGrid;
}

// "一覧表": the social book's list window beside its card window. A column of three main tabs
// (the address book, the gifts received, the gifts given), the kana tabs of the address book,
// the list with the user's columns, and the commands of its tool bar and menus: search, list
// printing, the hand-over to the postcard program, the search of the address book for the
// partners of gifts, the column order, the card window, help and closing.
namespace socialbook {

class frmList : public OtukiaiListWindow, public common::cards::CardListWindow
{
    Q_OBJECT

public:
    explicit frmList(QWidget* parent = nullptr);
    ~frmList() override;

    // The shell's members.
    void ShowList() override;
    void SubCallHagakiHide() override;
    int16_t VisibleMode() const override { return m_visibleMode; }
    void setVisibleMode(int16_t mode) override { m_visibleMode = mode; }
    void OtuToAddNotify(std::vector<int32_t>& pRecSeqCd, int32_t& pDataNum) override;
    void SearchNotify() override;
    void FrmUnload(int16_t& pCancel) override;

    // The card services' members.
    QString Keyget() const override { return m_keyget; }
    void ListNotify(int16_t& shori, QString& no) override;
    void ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow) override;
    platform::flexgrid::FlexGrid* listGrid() override { return grid; }
    void SetHighLight(int16_t mode) override;
    void SubClearSearchKeys() override;
    QStringList FncSearchKeys() const override;

    int16_t ActMainTabIdx() const { return m_mainTab; }
    int16_t ListKanaTab() const { return m_kanaTab; }
    int16_t SortCol() const { return m_sortCol; }
    int16_t SortOrder() const { return m_sortOrder; }
    double CharWidth() const { return m_charWidth; }
    int16_t HighLight() const { return m_highLight; }

    // What a click on the controls runs.
    void SubMainTabClick(int16_t index);
    void SubKanaTabClick(int16_t index);
    void SubHeaderClick(int16_t col);
    void SubColWidthChange(int col);
    void SubAllDataDisp();
    void SubListDelete();
    void SubListSearch();
    void SubListPrint();
    void SubHagakiPrint();
    // 住所録へ: the address-book search for the partners of the listed gifts.
    void SubOtuAddStart();
    void SubColumnOrder();
    void SubCardShow();
    void SubListHelp();
    void SubListClose();
    void onToolIcon(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void loadWindow();
    void SubListShow();
    void SubListColumnSet();
    // The columns at the list's default width show their texts whole (the caption with room for
    // the sort mark, every row's cell): a list meant to show all its columns shares its width
    // among them by those texts, a list meant to scroll widens a column its texts need; a
    // column the user gave a width keeps it.
    void SubListColumnFit();
    void SubListColumnShare();
    void SubListFill();
    void SubListRowAdd(int32_t code);
    void SubListSort(int16_t col);
    void restoreHeader(int16_t col);
    void SubToolIconArrange();
    void SubKanaTabDraw(int16_t selected);
    void SubSearchModePicture(uint8_t mode);
    void SubUrlButtonPos();
    void SubAddressComboLoad();
    void cboAddressNmClick();
    void cmdAddressNmClick();
    // The answers of the naming dialog: creating (1 a name given) and renaming.
    void EvtFrmAddressNm_ULoadForm(int16_t pEditMode, const QString& pAddressNm);
    void EvtFrmAddressNmChg_ULoadForm(int16_t pEditMode, const QString& pAddressNm);
    void onRowEntry();
    void openUrl();
    void layoutControls();
    // The skin's painting: the tool-bar strip for the slots in use, the tiled background and
    // the main-tab column below an offset in twips.
    void SubPaintToolBar();
    void SubPaintWindow();
    void SubPaintMainTab(int16_t offset);
    void EvtfrmPrintList_UnloadForm();
    int16_t kindOfTab(int16_t tab) const;
    QString tabTitle(int16_t tab) const;
    void finalUnload();

    common::PictureBox* picMainTab = nullptr;
    QLabel* imgTopic = nullptr;
    QLabel* imgTopicSub1 = nullptr;
    QLabel* imgToolLeft1 = nullptr;
    std::array<QLabel*, 3> imgMainTab1{};
    std::array<QLabel*, 2> imgMainTab2{};
    std::array<QLabel*, 5> imgToolBase1{};
    std::array<QLabel*, 6> imgMainTabBase1{};
    OtukiaiSkin::StripHover* m_toolHover = nullptr;
    OtukiaiSkin::StripHover* m_rowHover = nullptr;
    common::PictureBox* picCmdBase1 = nullptr;
    QLabel* picCmdBaseBeta1 = nullptr;
    std::array<QToolButton*, 3> ImgMainTabIcon{};
    common::PictureBox* picTool = nullptr;
    std::array<QToolButton*, 11> imgToolIcon{};
    std::array<QLabel*, 2> imgOpt1{};
    QPushButton* imgOptCap = nullptr;
    QComboBox* cboAddressNm = nullptr;
    QPushButton* cmdAddressNm = nullptr;
    std::array<QPushButton*, 12> picTab{};
    QPushButton* picTab98 = nullptr;
    QPushButton* picTab99 = nullptr;
    QWidget* TabLine = nullptr;
    platform::flexgrid::FlexGrid* grid2 = nullptr;
    platform::flexgrid::FlexGrid* grid = nullptr;
    QWidget* pKekkaBase = nullptr;
    QLabel* ken = nullptr;
    std::array<QLabel*, 2> lbl_ken{};
    std::array<QLabel*, 6> lblSearchKey{};
    QToolButton* imgRowEdit1 = nullptr;
    QPushButton* cmdUrl = nullptr;
    QMenuBar* menuBar = nullptr;
    std::array<QAction*, 7> mnuDataItem{};
    std::array<QAction*, 2> mnuToolItem{};
    std::array<QAction*, 2> mnuOptionItem{};
    std::array<QAction*, 2> mnuHelpItem{};
    QPointer<QWidget> m_search;
    QPointer<QWidget> m_print;

    QString m_keyget;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_comboFilling = false;
    int16_t m_visibleMode = 0;
    int16_t m_mainTab = 0;
    int16_t m_kanaTab = -1;
    int16_t m_toolSlotCount = 7;
    int16_t m_highLight = 0;
    int16_t m_sortCol = 0;
    int16_t m_sortOrder = 0;
    double m_charWidth = 0;
    std::array<int32_t, 24> m_colWidthSave{};
    int32_t m_colWidthSum = 0;
    // Per grid column: whether it fits its texts, the width in twips its rows' texts need, and
    // the width the layout gives it.
    std::array<bool, 24> m_colFits{};
    std::array<int32_t, 24> m_colTextWidths{};
    std::array<int32_t, 24> m_colLayoutWidths{};
    int16_t m_urlCol = 0;
    std::vector<int32_t> m_persons;
};

}  // namespace socialbook
