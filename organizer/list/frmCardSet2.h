#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;
class QPushButton;

// "○○カード追加/並替": which kinds of a box are shown as tabs (one to seven) and in which
// order. OK writes the box's rows in one go; the list window then rebuilds its tabs.
namespace organizer {

class frmCardSet2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmCardSet2(QWidget* parent = nullptr);
    ~frmCardSet2() override;

    void ProMenuFlg(uint8_t box) { m_box = box; }
    void ProMenuNm(const QString& name) { m_menuNm = name; }
    // Fills the lists from the box's rows; called when shown.
    void SubLoad();

    // An added list (1-4) was named in the added-list dialog (pFlg 0 registered, 1 reset).
    void EvtfrmCardSet1_CardSettei(int16_t pKoumokuCd, const QString& pCardNm, uint8_t pFlg);

Q_SIGNALS:
    void LoadCardSet1();
    void CardSettei();
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buttonRule();
    void moveKind(int index);
    void order(int direction);
    void onOk();

    uint8_t m_box = 1;
    QString m_menuNm;
    bool m_loaded = false;
    QListWidget* List[2] = {nullptr, nullptr};
    QPushButton* cmdDisp[2] = {nullptr, nullptr};
};

}  // namespace organizer
