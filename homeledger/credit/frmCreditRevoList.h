#pragma once

#include <QDialog>
#include <cstdint>

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "リボ払い利用一覧": the revolving uses of one card, read only: those stored for the year
// (the balance carried over from the year before among them) and those the cash book holds
// unsaved, the purchase being edited with them, in date order.
class frmCreditRevoList : public QDialog
{
    Q_OBJECT

public:
    explicit frmCreditRevoList(QWidget* parent = nullptr);

    void setCode(int16_t code) { m_code = code; }
    platform::flexgrid::FlexGrid* grid() const { return vsFlexArray1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SubListInit();
    void SubListDisp();

    platform::flexgrid::FlexGrid* vsFlexArray1 = nullptr;
    int16_t m_code = 0;
    bool m_loaded = false;
};

}  // namespace homeledger
