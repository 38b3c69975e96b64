#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <future>

#include "dailylog/app/NikkaTabPictures.h"

class QLabel;
class QMdiArea;
class QTimer;

// The daily log's frame window: a column of six tabs on the left and one tab window at a time
// in the area beside it. Tab windows, the diary selection window and the password prompt are
// reached by form name (frmCalender, frmNikki, frmEcoCheck, frmKenkou, frmBio, frmOmikuji,
// frmNikkiSelect). The diary tab is guarded: it starts through the selection window, the
// diary password or a personal calendar opened just before.
namespace dailylog {

class NikkaTabWindow;

class frmNikka : public QMainWindow
{
    Q_OBJECT

public:
    // Asks for a diary's password: window title, prompt, stored password; answers 1 for a
    // correct entry and 11 for a cancel. Tests and the diary area put their prompt here.
    using PasswordPrompt =
        std::function<int16_t(const QString& title, const QString& label, const QString& stored)>;
    static void SetPasswordPrompt(PasswordPrompt prompt);

    explicit frmNikka(QWidget* parent = nullptr);
    // Starts drawing the tab column's pictures ahead for the window the program will make;
    // called once at the program's start.
    static void PreparePictures();
    ~frmNikka() override;

    // 0 diary chosen: the diary becomes the current tab; 1: the highlight returns to the
    // current tab after the diary was chosen in vain.
    void SubNikkaChange(int16_t pFlg);
    int16_t pMenuPage() const { return m_menuPage; }
    void pMenuPage(int16_t page) { m_menuPage = page; }
    // The family member whose personal calendar was opened last; -1 when none or when it has
    // closed since.
    void ProDispKojinCalender(int32_t kazokuCd) { m_kojin = kazokuCd; }
    // The same, from the personal calendar window that opened: when that window closes the
    // value goes back to -1, so a later diary start asks for the password again.
    void ProDispKojinCalender(int32_t kazokuCd, QWidget* calendar);
    int32_t dispKojinCalender() const { return m_kojin; }
    // Chooses the start tab before the window loads: -1 the tab stored at the last close.
    void GetTab(int16_t pFlg);
    // Asks the open tab window whether it may close; pCancel 1 when the daily log stays open.
    void FrmUnload(int16_t& pCancel);
    void NikkiShow();
    // Loads the window (once): place, tab highlight, caption and the start tab's window, or
    // the diary start one second later.
    void Load();
    bool isLoaded() const { return m_loaded; }
    int16_t currentTab() const { return m_curTab; }
    QWidget* CurTabForm() const;
    QMdiArea* mdiArea() const { return m_mdi; }
    // A click on a tab of the column, as the user makes it.
    void tabClicked(int16_t index);

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubSetTabTable();
    void SubNikkiStart();
    void passwordResult(int16_t result, int32_t kojin);
    void openNikkiSelect();
    void highlight(int16_t index, bool on);
    void setCaptionFor(int16_t index);
    NikkaTabWindow* ensureTab(int16_t index);
    void showTab(int16_t index);
    void unloadTab(int16_t index);
    void onTabUnloaded(int16_t index);
    void SubAppEnd();
    // Puts the column's pictures, drawn on a helper thread since the window was made, into
    // their labels; waits for them the first time, does nothing after.
    void placePictures();

    QWidget* picMainTab = nullptr;
    std::array<QLabel*, 6> imgMainTab1{};
    std::array<QLabel*, 6> ImgMainTabIcon{};
    std::array<QLabel*, 2> imgMainTab2{};
    QLabel* imgTopic = nullptr;
    QLabel* imgToolLeft = nullptr;
    QLabel* imgTopicSub = nullptr;
    QMdiArea* m_mdi = nullptr;
    QTimer* timNikkiStart = nullptr;
    std::shared_future<NikkaTabPictures::ColumnPictures> m_pictures;

    std::array<QPointer<NikkaTabWindow>, 6> m_tabs{};
    QPointer<QWidget> m_select;
    QPointer<QWidget> m_kojinWindow;
    int16_t m_curTab = 0;
    int16_t m_menuPage = 0;
    int32_t m_kojin = -1;
    bool m_loaded = false;
};

}  // namespace dailylog
