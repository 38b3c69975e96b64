#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "recipebook/nutrition/KijunStore.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriChildWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform::familyctl {
class ComFamily;
}
namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

class frmP002;
class frmS011;

// "基準値": every family member with its alternative standard sets on the left; the shown
// set's member data, activity level and one standard value per displayed nutrient on the
// right. Values are computed from age, sex and activity, typed on the number pad, stored as
// the set, as a new alternative set, or deleted (alternative sets only). The store's work is
// KijunStore's; this window shows and asks.
class frmS010 : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmS010(QWidget* owner = nullptr);
    ~frmS010() override;

    // Unloads without asking.
    void SubFrmUnload();
    // Asks about unsaved changes; cancel 1 when the user keeps them.
    void FrmUnload(int16_t& cancel);

    // The name dialog's OK: puts the name into txtKjnPtnNm and overwrites the shown set.
    void EvtKijunNmSub_OKClick(const QString& name);
    // The number pad's entry for the current value cell.
    void EvtNumPadEiyou_CmdClick(const QString& text);
    // The family control's event 9 (1: rebuild the list, 2: the registry changed).
    void EvtComFamily_Event9(int16_t code);

    // The pad (null until the grid was clicked), as the caller names it: the window itself
    // knows it only through its view.
    template <class Pad = frmP002>
    Pad* numPad() const
    {
        return qobject_cast<Pad*>(m_numPad.data());
    }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void SubInitKijunGrid();
    void SubClearKojin();
    void SubSetKojinList();
    void SubSetKijunButtons(int state);
    bool FncKijunLoad();
    void SubDispBirthDate(uint8_t rekiFlg, int year, int month, int day);
    bool FncChangeCheck();
    void onListClicked();
    void onListDoubleClicked();
    void FncCalcKijun();
    void onGridClicked();
    void afterEdit(int row);
    // The figure a cell of the standard values holds; 0 for none ("－").
    double cellValue(int row) const;
    void FncKijunEntry();
    void FncKijunUpdate();
    void FncKijunDelete();
    void onFamilyEdit();
    void setChanged() { m_changed = true; }
    void showFailure(const nutrition::KijunFailure& failure);
    uint8_t selectedActiv() const;
    int rowOfNutrient(int16_t n) const;
    std::vector<std::pair<int16_t, float>> gridValues() const;
    void setPatternBoxEnabled(bool enabled);

    QListWidget* lstKojin = nullptr;
    QPushButton* cmdEditFamily = nullptr;
    QLineEdit* txtPeNm = nullptr;
    QComboBox* cboReki = nullptr;
    std::array<QLineEdit*, 4> txtPeBdate{};     // 1-3
    std::array<QRadioButton*, 3> optPeSex{};    // 1-2
    std::array<QRadioButton*, 5> optPeActiv{};  // 1-4
    QLineEdit* txtKjnPtnNm = nullptr;
    platform::flexgrid::FlexGrid* grdEiyou = nullptr;
    std::array<QPushButton*, 9> cmdEdit{};  // 1, 3, 4, 5, 8
    QCheckBox* chkNumpad = nullptr;
    platform::familyctl::ComFamily* ComFamily = nullptr;

    nutrition::KijunStore m_store;
    std::vector<nutrition::KijunLine> m_entries;
    int32_t m_kazokuCd = 0;
    int16_t m_idNo3 = 0;
    int m_lineIndex = -1;
    bool m_shown = false;  // a set is shown
    bool m_changed = false;
    bool m_loading = false;
    bool m_unloaded = false;
    bool m_placed = false;
    QPointer<NumberPadWindow> m_numPad;
    QPointer<frmS011> m_nameDialog;
};

}  // namespace recipebook
