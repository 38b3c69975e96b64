#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "dailylog/app/NikkaTabWindow.h"

class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;
class QTimer;

// The fortune draw on the daily log's sixth tab: a click on the picture plays eleven frames;
// at the tenth a number from 1 to 100 is drawn and its fortune shown; then "もう一度" draws
// again and "閉じる" plays the closing frames back to the start. It keeps no data.
namespace dailylog::fortune {

class frmOmikuji : public NikkaTabWindow
{
    Q_OBJECT

public:
    explicit frmOmikuji(QWidget* parent = nullptr);
    ~frmOmikuji() override;

    QString Keyget() const { return objectName(); }
    void pMenuPage(int16_t page) override { m_page = page; }
    void FrmUnload(int16_t& pCancel) override;
    // The random numbers, 0 ≤ r < 1 (the generator seeded from the clock by default).
    void setRandomSource(std::function<double()> source)
    {
        m_random = std::move(source);
        m_clockRandom = false;
    }
    int16_t AnimStep() const { return m_step; }
    int drawn() const { return m_drawn; }
    QTimer* Timer1() const { return m_timer1; }
    QTimer* Timer2() const { return m_timer2; }

    void SubStartDraw();
    void SubCloseFortune();
    // One tick of the draw and of the closing animation, as the timers run them.
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame(const QString& file, bool keepOnFailure);
    void drawFortune();
    void SubExit();

    std::function<double()> m_random;
    bool m_clockRandom = true;  // reseeded from the clock at every draw
    int16_t m_step = 0;
    int16_t m_page = 5;
    int m_drawn = 0;
    bool m_closed = false;
    bool m_started = false;
    QString m_folder;
    QMenuBar* m_menuBar = nullptr;
    std::array<QToolButton*, 2> imgToolIcon{};
    QLabel* imgOmikuji = nullptr;
    QLabel* imgKekka = nullptr;
    QLabel* picKekkaCaption = nullptr;
    std::array<QPushButton*, 2> imgEditT{};
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
};

}  // namespace dailylog::fortune
