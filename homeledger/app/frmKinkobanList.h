#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace homeledger {

// An editor that takes a record picked from the safe keeper's register.
class KinkobanReceiver
{
public:
    virtual ~KinkobanReceiver() = default;
    virtual void YokinNotify(QString& bankNm, QString& sitenNm, QString& kouzaNo, QString& personNm,
                             QString& memo, int32_t& balance) = 0;
    virtual void CardNotify(QString& cardNm, QString& bankNm, int16_t& simeDay, QString& hikiMonth,
                            int16_t& hikiDay) = 0;
};

// "zivから呼び出す": the deposits (kind 0) or cards (kind 1) of the safe keeper's register, read
// only; a click hands the record to the receiver and closes the list.
class frmKinkobanList : public QDialog
{
    Q_OBJECT

public:
    explicit frmKinkobanList(QWidget* parent = nullptr);
    ~frmKinkobanList() override;

    void ProSyurui(int16_t kind);
    void SetForm(KinkobanReceiver* receiver) { m_receiver = receiver; }
    // The balance handed over for a deposit: balance × the unit's factor, 999999999 when the
    // product does not fit a Long; units outside 1-5 leave it as stored.
    static int32_t FncBalanceYen(int32_t balance, uint8_t unit);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void onItemClicked();

    QLabel* lblTitle = nullptr;
    QLabel* img[2] = {};
    QListWidget* List = nullptr;
    QPushButton* CmdClose = nullptr;
    int16_t m_kind = 0;
    bool m_filled = false;
    KinkobanReceiver* m_receiver = nullptr;
};

}  // namespace homeledger
