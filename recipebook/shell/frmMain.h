#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace common {
class PictureBox;
}

namespace recipebook {

class RyoriTabWindow;

// The recipe book's frame "料理": a column of four tab icons on the left and one tab window at
// a time in the frame (0 the menu table, 1 the recipe card, 2 the food card, 3 the shopping
// list), each opened by form name through the window registry ("frmK010", "frmC010",
// "frmF010", "frmKAIMONO"; a stand-in while one is not registered). Switching tabs closes the
// open window first; one that refuses keeps its tab. While the menu table holds a recipe or
// food card for reference, the column shows which (backgrounds 4-7) and disables that icon.
// Closing the frame closes the tab window, saves the frame's place and runs the end sequence;
// ULoadForm is raised last.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Places and shows the frame and opens the menu table (the start routine calls it).
    void FormLoad();
    bool isLoaded() const { return m_loaded; }

    void SubSetCompackFlag(int16_t n);
    // Opens the tab's window; false when the open window refused to close or a reference card
    // stayed.
    bool FncMENU_SHOWFRM(int16_t tab);
    // kind 1 recipe card, 2 food card; flag not 0: held for reference.
    void SubSansyoMode(uint8_t kind, uint8_t flag);
    // Asks the open tab window to close: cancel 1 when it refused or a modal box is up; left
    // as passed when no tab window is open.
    void FrmUnload(int16_t& cancel);
    // Unloads the frame when cancel is 1.
    void SubFrmUnload(int16_t cancel);
    // What a click on a tab icon does.
    void SubTabClick(int16_t index);

    int16_t NowTab() const { return m_nowTab; }
    uint8_t SansyoMode() const { return m_sansyoMode; }
    RyoriTabWindow* tabWindow(int16_t tab) const;
    // The background shown (0-7), -1 when none.
    int visibleBackground() const;
    int16_t CompackFlg(int16_t n) const { return n >= 0 && n <= 6 ? m_compackFlg[size_t(n)] : 0; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FncCloseChild();
    void showTabState();
    void showBackground(int kind);
    void placeIcon(int16_t tab, bool selected);
    void drawColumnBase();
    void onChildUnloaded(int16_t tab);
    // A tab window that ended by itself (its 終了) leaves the frame empty: with no other window
    // of the program left, the recipe book ends.
    void onChildEnded(int16_t tab);
    // The frame's title names the page shown: "料理（食品カード）".
    void showTitleOf(int16_t tab);

    common::PictureBox* Picture1 = nullptr;
    QLabel* imgTopic = nullptr;
    QLabel* imgTopicSub = nullptr;
    QLabel* imgToolBase = nullptr;
    std::array<QToolButton*, 4> ImgMainTabIcon{};
    std::array<QLabel*, 8> imgMainTab1{};
    std::array<QLabel*, 2> imgMainTab2{};
    QMdiArea* m_mdi = nullptr;
    std::array<QPointer<RyoriTabWindow>, 4> m_child{};
    std::array<QPointer<QMdiSubWindow>, 4> m_sub{};
    std::array<uint8_t, 4> m_sansyoFlg{};
    std::array<int16_t, 7> m_compackFlg{};
    int16_t m_nowTab = 0;
    uint8_t m_sansyoMode = 0;
    bool m_loaded = false;
    bool m_unloading = false;
    // Set while the frame itself closes a tab window (a tab change), which ends nothing.
    bool m_closingChild = false;
};

}  // namespace recipebook
