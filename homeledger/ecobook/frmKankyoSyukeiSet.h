#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <vector>

#include "homeledger/app/CHimoku.h"
#include "homeledger/ecobook/EcoMasters.h"

class QPushButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "環境集計の設定": the weight of a kitchen-garbage bag of each size, the CO2 and
// nitrogen-oxide factors per kg of kitchen garbage, and the environmental items counted from
// the purchases of an expense item with their factors. "OK" stores everything in one go; a
// failed save is reported and the edits stay on screen.
class frmKankyoSyukeiSet : public QDialog, public HimokuSubscriber
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyu WRITE setHensyu)

public:
    explicit frmKankyoSyukeiSet(QWidget* parent = nullptr);
    ~frmKankyoSyukeiSet() override;

    int hensyu() const { return 0; }
    void setHensyu(int) {}
    QString Keyget() const override { return objectName(); }
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    // "OK": true when stored (the window then closes).
    bool cmdWrite_Click();
    void SubRowDelete();

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    int ensureRecord(int row);
    void listClicked();
    void afterEdit(int grid, int row, int col);

    std::array<platform::flexgrid::FlexGrid*, 3> vsGrid{};
    QToolButton* imgEditT = nullptr;
    QPushButton* cmdWrite = nullptr;
    QPushButton* CmdClose = nullptr;
    std::array<eco::KankyoHmkRec, 3> m_bags;
    std::vector<eco::KankyoHmkRec> m_items;  // record i is row data i + 1
    QPointer<QWidget> m_picker;
    bool m_closed = false;
};

}  // namespace homeledger
