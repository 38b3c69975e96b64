#pragma once

#include <QPointer>
#include <cstdint>
#include <vector>

#include "homeledger/app/CHimoku.h"
#include "homeledger/credit/CreditMeisaiBook.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"

class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// "クレジット支払い明細": what one card takes on one withdrawal, its instalment lines and, for a
// revolving card, the principal and charge of the withdrawal. The user corrects the lines, adds
// and deletes them; OK writes every change in one transaction and then hands the new total and
// the change per level-0 expense item to the opener (CreMeisai). A write that fails says so and
// keeps the window with its input; the opener hears nothing then. Cancel writes nothing.
class frmCreditMeisai : public CreditMeisaiWindow, public HimokuSubscriber
{
    Q_OBJECT

public:
    explicit frmCreditMeisai(QWidget* parent = nullptr);
    ~frmCreditMeisai() override;

    void SetData(int16_t pCode, int16_t pKouzaCd, int32_t pSerdate) override;
    void SetRevokingaku(int32_t pKingaku) override { m_revoKingaku = pKingaku; }
    QString Keyget() const override { return objectName(); }
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;

    const CreditMeisaiBook& book() const { return m_book; }
    platform::flexgrid::FlexGrid* grid1() const { return GrdList1; }
    platform::flexgrid::FlexGrid* grid2() const { return GrdList2; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void SubGridInit();
    void SubGridDisp();
    void showSelectionOf(platform::flexgrid::FlexGrid* grid);
    void showTotal();
    void grid1Clicked();
    void grid2Clicked();
    void keyPressed(int& key, platform::flexgrid::FlexGrid* grid);
    void grid1Edited(int row, int col);
    void grid2Edited(int row, int col);
    QString FncMeisaiCellSet(int row, int col, MeisaiRecord& line, const QString& text);
    void deleteClicked();
    void okClicked();
    MeisaiRecord* lineOfRow(int row);

    QLabel* lblCreditNm = nullptr;
    QLabel* lblHikiDay = nullptr;
    QLabel* lblKouzaNm = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    platform::flexgrid::FlexGrid* GrdList1 = nullptr;
    platform::flexgrid::FlexGrid* GrdList2 = nullptr;

    CreditMeisaiBook m_book;
    platform::flexgrid::FlexGrid* m_active = nullptr;
    int m_limit = 9;
    int32_t m_revoKingaku = 0;
    std::vector<int32_t> m_startSums;
    bool m_loaded = false;
    bool m_closed = false;
    bool m_subscribed = false;
};

}  // namespace homeledger
