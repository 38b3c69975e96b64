#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace lifeplanner {

class LifeSheet;

// The life planner's main window: a column of two tabs at its left edge and an MDI area that
// shows one sheet, the life design sheet (tab 0, "frmPlan") or the money plan (tab 1,
// "frmMoney"), both opened by form name. It holds the connection to "Life.mdb" while it is up
// and runs the clean end of the program.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Opens the database, places and shows the window and opens the life design sheet.
    void Load();
    bool isLoaded() const { return m_loaded; }
    // Closes the open sheet; cancel 1 when the sheet refuses.
    void FrmUnLoad(int16_t& cancel);
    int16_t selectedTab() const { return m_tab; }
    LifeSheet* openSheet() const;

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tabClick(int index);
    void SubTabChange(int index);
    void showTab(int index, bool selected);
    bool openSheetOf(int index);
    void Unload();

    QWidget* m_column = nullptr;  // Picture1
    QLabel* m_topic = nullptr;    // imgTopic
    std::array<QLabel*, 2> m_tabs{};
    std::array<QLabel*, 2> m_tabIcons{};
    QMdiArea* m_mdi = nullptr;
    QPointer<LifeSheet> m_evtPlan;
    QPointer<LifeSheet> m_evtMoney;
    int16_t m_tab = 0;
    bool m_loaded = false;
};

}  // namespace lifeplanner
