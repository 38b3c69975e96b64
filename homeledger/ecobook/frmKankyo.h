#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/ecobook/PackNotifyTarget.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolButton;
class QAction;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "環境家計簿": one day's garbage at a time (kitchen-garbage bags, other garbage, the units
// of every packaging kind recycled or thrown away, with the units still undisposed), saved
// by itself whenever the user leaves the day; the totals, the settings and the printed month
// record open from its menus and tool icons. The main window's fifth tab.
class frmKankyo : public KakeiTabWindow, public eco::PackNotifyTarget
{
    Q_OBJECT
    Q_PROPERTY(int StartDate READ StartDate WRITE setStartDate)
    Q_PROPERTY(int LoadFlg READ LoadFlg WRITE setLoadFlg)

public:
    explicit frmKankyo(QWidget* parent = nullptr);
    ~frmKankyo() override;

    int StartDate() const { return m_startDate; }
    // Before the window shows: the day it opens on (the working date when never set).
    void setStartDate(int date) { m_startDate = date; }
    int LoadFlg() const { return m_loadFlg; }
    void setLoadFlg(int value) { m_loadFlg = value; }

    void FrmUnLoad(int16_t& pCancel) override;
    void PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo,
                    const QString& pTani, float pCo2) override;
    // Draws the shown month's garbage record for the print dialog; 1 when nothing was drawn.
    Q_INVOKABLE int PRStart(int option);

    // Saves the shown day when it was edited. A failed save tells the user, keeps the day on
    // screen and answers false: the caller stays where it is.
    bool SubDaySave();
    bool changed() const { return m_changed; }

    // The six moves; each saves first.
    void moveDay(int step);
    void moveMonth(int step);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void load();
    void showDate();
    void showLists();
    void monthChosen();
    void dayChosen();
    bool tryMove(int32_t date, const QString& refusal, bool showBack);
    void openTotals();
    void openPrint();
    void openModeless(const QString& form);
    void markChanged() { m_changed = true; }

    QMenuBar* m_menu = nullptr;
    QLabel* lblKName = nullptr;
    std::array<QPushButton*, 2> ssBtnMonth{};
    std::array<QPushButton*, 2> ssBtnDay{};
    QComboBox* cmbTuki = nullptr;
    QComboBox* cmbHi = nullptr;
    QLabel* lblYoubi = nullptr;
    std::array<platform::flexgrid::FlexGrid*, 2> vsGrid{};
    std::array<QLineEdit*, 3> txtDustNum{};
    std::array<QToolButton*, 5> imgToolIcon{};

    int32_t m_startDate = 0;
    int m_loadFlg = 0;
    bool m_changed = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_guard = false;
    std::vector<int16_t> m_codes;
    QPointer<QWidget> m_prSelect;
    QPointer<QWidget> m_totals;
};

}  // namespace homeledger
