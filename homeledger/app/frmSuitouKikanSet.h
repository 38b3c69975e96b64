#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "homeledger/app/basKikan.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "会計期間の月の区切り": the user moves the end of each accounting month. The dialog works on
// the values a caller put into KikanWork (basKikan::SubKikanPut) and writes the edited table
// back there on OK only; ｷｬﾝｾﾙ and the close box leave KikanWork as it was. Open it with
//   basKikan::SubKikanPut(tbl, year, from, to); frmSuitouKikanSet dlg(owner); dlg.exec();
//   basKikan::SubKikanGet(tbl, year, from, to);
class frmSuitouKikanSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmSuitouKikanSet(QWidget* parent = nullptr);
    ~frmSuitouKikanSet() override;

    // The dialog's own table as it stands (entries 1-12).
    const KikanTable& table() const { return m_tbl; }

private:
    void fillDialog();
    void onKaisiMonth(int index);
    void onMonthChosen(int k);
    void onOk();
    void setMonthText(int k, int32_t date, bool quiet);
    void fillMonthList(int k, int32_t firstEntry, int count);
    void showDays();
    static QString labelText(int year, int month);
    static QString dateText(int32_t ymd);

    KikanTable m_tbl{};
    int16_t m_dataYear = 0;
    int32_t m_frDate = 0;
    int32_t m_toDate = 0;

    QLabel* lblNendo[2] = {};
    QLabel* lblMsg = nullptr;
    platform::flexgrid::FlexGrid* grdKikan = nullptr;
    QComboBox* cboKaisiMonth = nullptr;
    std::array<QComboBox*, 11> cboMonth{};
    QPushButton* cmdEdit[2] = {};
};

}  // namespace homeledger
