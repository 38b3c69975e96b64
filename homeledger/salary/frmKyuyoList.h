#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "給与明細の一覧": every pay date of a definition in the open year, salary dates first, with
// their totals, the posted mark and the totals per type and overall. It reads once, when it is
// first shown, and changes nothing.
class frmKyuyoList : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int ProKyuyoCd READ ProKyuyoCd WRITE setProKyuyoCd)
    Q_PROPERTY(int ProKyuyoYearMonth READ ProKyuyoYearMonth WRITE setProKyuyoYearMonth)
    Q_PROPERTY(QString ProKyuyoNm READ ProKyuyoNm WRITE setProKyuyoNm)

public:
    explicit frmKyuyoList(QWidget* parent = nullptr);
    ~frmKyuyoList() override;

    int ProKyuyoCd() const { return m_kyuyoCd; }
    void setProKyuyoCd(int code) { m_kyuyoCd = int16_t(code); }
    int ProKyuyoYearMonth() const { return m_yearMonth; }
    void setProKyuyoYearMonth(int ym) { m_yearMonth = ym; }
    QString ProKyuyoNm() const { return m_name; }
    void setProKyuyoNm(const QString& name) { m_name = name; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();

    QLabel* lblName = nullptr;
    platform::flexgrid::FlexGrid* grdList1 = nullptr;
    platform::flexgrid::FlexGrid* grdList2 = nullptr;
    QPushButton* cmdClose = nullptr;
    int16_t m_kyuyoCd = 0;
    int32_t m_yearMonth = 0;
    QString m_name;
    bool m_loaded = false;
};

}  // namespace homeledger
