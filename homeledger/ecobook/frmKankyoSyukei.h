#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiTabWindow.h"
#include "homeledger/ecobook/KankyoTotals.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "環境の集計": the environmental totals of the accounting year in five views, each computed
// the first time it is chosen; the graph, the CSV file and the printed report of the view
// shown. A window of its own, opened by the main window's seventh tab and by the environmental
// book. The figures are the texts of its KankyoTotals, which every reader shares.
class frmKankyoSyukei : public KakeiTabWindow, public HimokuSubscriber
{
    Q_OBJECT

public:
    explicit frmKankyoSyukei(QWidget* parent = nullptr);
    ~frmKankyoSyukei() override;

    QString Keyget() const override { return objectName(); }
    void FrmUnLoad(int16_t& pCancel) override;
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;

    int syurui() const { return m_syurui; }
    const eco::KankyoTotals& totals() const { return *m_totals; }
    // The caption of lblPackName and the chosen list entry's text of views 1 and 3.
    QString packCaption() const;
    QString listText() const;
    int selectedIndex() const;

    // The view switch (a click on Opt(n)).
    void Opt_Click(int index);
    void SubShowGraph();
    void SubPrint();
    void CmdCSV_Click();
    void SubKounyuSyukei();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void showTable(int view, int index);
    void showView(int view);
    void listClicked(int list);
    void optionsClicked(bool fromChk);
    void setLabels(const QString& name, const QString& unit, bool visible);
    void openPicker();
    bool co2Options(bool& dust, bool& items, bool& packs, int& basis) const;

    std::unique_ptr<eco::KankyoTotals> m_totals;
    std::array<QRadioButton*, 5> Opt{};
    std::array<QToolButton*, 3> imgSubToolIcon{};
    QLabel* lbl = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List3 = nullptr;
    QGroupBox* fra1 = nullptr;
    std::array<QCheckBox*, 3> chk{};
    std::array<QRadioButton*, 2> S4Opt{};
    QLabel* lblPackName = nullptr;
    QLabel* lblTani = nullptr;
    std::array<std::array<platform::flexgrid::FlexGrid*, 4>, 5> Grid{};
    QPushButton* CmdCSV = nullptr;
    QPushButton* CmdClose = nullptr;

    int m_syurui = 0;
    std::array<int16_t, 5> m_syukeiZumi{};
    std::vector<eco::PurchasePick> m_slots;  // view 0: slot n-1 of tag n
    bool m_readingOptions = false;
    bool m_unloaded = false;
    QPointer<QWidget> m_prSelect2;
    QPointer<QWidget> m_picker;
    // Since the item tree was last opened for a purchases row (invalid when it was not).
    QElapsedTimer m_pickerOpened;
    // True while the other windows are held disabled by this one.
    bool m_holdsOthers = false;
};

}  // namespace homeledger
