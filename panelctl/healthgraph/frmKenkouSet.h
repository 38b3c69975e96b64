#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// "健康グラフ設定": the member whose records the health graph draws, the unit (days, months,
// years) and the measure. "設定" stores the three settings and reports 1 through UloadForm,
// "ｷｬﾝｾﾙ" reports 0 and stores nothing; closing with the title bar reports nothing.
namespace panelctl::healthgraph {

class frmKenkouSet : public QDialog
{
    Q_OBJECT
public:
    explicit frmKenkouSet(QWidget* parent = nullptr);

Q_SIGNALS:
    void UloadForm(uint8_t pRetMode);

private:
    void load();
    void unitChosen();
    void okCancel(int index);

    QComboBox* cboName = nullptr;
    QComboBox* cboGraphTani = nullptr;
    QGroupBox* fraSettei = nullptr;
    std::array<QRadioButton*, 5> opt1{};
    std::array<QPushButton*, 2> cmdOkCancel{};
};

}  // namespace panelctl::healthgraph
