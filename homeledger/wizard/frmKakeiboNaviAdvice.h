#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace homeledger {

// "アドバイス": a short advice for page 2, 3 or 4 of the new-ledger wizard, shown modal. The
// number is set before the window is shown; any other number leaves the lines empty.
class frmKakeiboNaviAdvice : public QDialog
{
    Q_OBJECT

public:
    explicit frmKakeiboNaviAdvice(QWidget* parent = nullptr);

    void ProNaviNo(uint8_t value) { m_naviNo = value; }
    uint8_t ProNaviNo() const { return m_naviNo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormLoad();

    QLabel* imgHelp = nullptr;
    std::array<QLabel*, 7> lbl{};
    QFrame* shpAdvice = nullptr;
    QPushButton* cmdNavi0 = nullptr;
    uint8_t m_naviNo = 0;
    bool m_loaded = false;
};

}  // namespace homeledger
