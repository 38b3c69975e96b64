#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>

class QMdiArea;
class QMdiSubWindow;
class QLabel;
class QToolButton;

namespace common {
class PictureBox;
}

namespace homeledger {

class KakeiTabWindow;

// The household-accounts frame "家計簿": a column of six tab icons on the left and one tab
// window at a time in the rest. Tabs ask the open window to close before they switch; the
// frame stores the window and column settings when it closes, runs the end sequence, and
// raises ULoadForm last. A tab opens its window by form name through the window registry
// ("frmSuitouG" on the first); a tab whose window is not registered shows an empty page.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QString Keyget() const { return objectName(); }
    bool isLoaded() const { return m_loaded; }
    // Whether the last close ran the end sequence to its end.
    bool endSequenceRan() const { return m_endRan; }
    int16_t currentTab() const { return m_tab; }
    KakeiTabWindow* tabWindow(int16_t code) const;

    // Opens (creating when needed) and shows the window of the code, and the frame with it.
    void BtnMenuClick(int16_t index);
    // Asks the open tab window to close: pCancel 1 when it refused or a modal box is up;
    // left as passed when no tab window is open.
    void FrmUnLoad(int16_t& pCancel);
    void SubGoYosan();
    void SubSetForegroundWindow();
    // The caption while a tab window shows: the program, its version and the tab window's own
    // caption, "家計簿 Version6.0.0（予算集計表）".
    void SubShowTabCaption(const QString& caption);
    // What a click on a tab icon does.
    void TabClick(int16_t index);
    // Starts the delayed jump to the budget (the month-totals grids ask for it).
    void StartYosanTimer() { m_timer1.start(); }
    // The column lists stored at close ("2,0,3,1,...").
    static QString SubMakeKoumokuList(int16_t kind);

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadFrame();
    void writeSettings();
    void buildTabColumn();
    void showTabState();
    void onTabWindowUnloaded(int16_t code);

    common::PictureBox* Picture1 = nullptr;
    QLabel* imgTopic = nullptr;
    QLabel* imgToolLeft = nullptr;
    QLabel* imgTopicSub = nullptr;
    std::array<QLabel*, 2> imgMainTab2{};
    QMdiArea* m_mdi = nullptr;
    std::array<QToolButton*, 7> ImgMainTabIcon{};
    std::array<QLabel*, 6> imgMainTab1{};
    std::array<QPointer<KakeiTabWindow>, 7> m_windows{};
    std::array<QPointer<QMdiSubWindow>, 7> m_subWindows{};
    QTimer m_timer1;
    int16_t m_tab = 0;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_endRan = false;
};

}  // namespace homeledger
