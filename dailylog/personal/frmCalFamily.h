#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

#include "common/cards/frmPrint.h"
#include "dailylog/data/NikkaRecords.h"
#include "dailylog/personal/CalPrint.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

// "個人の予定": one month of every family member's schedule side by side, beside a column
// that repeats what the family calendar holds for each day. It only reads; a member's
// schedule is entered in that member's own calendar, opened through the floating input button
// over the member's column after the member's diary password.
namespace dailylog::personal {

class frmCalFamily : public QWidget, public common::cards::PrintOwner
{
    Q_OBJECT
    Q_PROPERTY(int ProYear READ DispYear WRITE ProYear)
    Q_PROPERTY(int ProMonth READ DispMonth WRITE ProMonth)
    Q_PROPERTY(int ProMonthDays READ DispMonthDays WRITE ProMonthDays)

public:
    explicit frmCalFamily(QWidget* parent = nullptr);
    ~frmCalFamily() override;
    // The view exists once: the one already made keeps the month it showed last.
    static frmCalFamily* instance(QWidget* parent);

    void ProYear(int year) { m_year = year; }
    void ProMonth(int month) { m_month = month; }
    void ProMonthDays(int days) { m_monthDays = days; }

    int DispYear() const { return m_year; }
    int DispMonth() const { return m_month; }
    int DispMonthDays() const { return m_monthDays; }
    // Each member's whole schedule text of each day: [day - 1][member column - 1].
    const QList<QStringList>& YoteiText() const { return m_yoteiText; }
    const QList<KazokuMember>& members() const { return m_members; }

    // Redraws the whole month.
    void SubDispMonth();
    // True when the member chosen last may open (no diary password, or the right one typed).
    bool FncPassCheck();
    // What the month print draws, as the view shows it now.
    FamilyPrintData printData() const;
    bool FncPrStart(int16_t pShoriNo) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SubSetGrid();
    void SubDispSeal();
    void SubDispYotei(int column);
    void SubSetScroll();
    void SubDrawMemo(const QString& text, int day, int row);
    void placeInput(int col);
    void openMember();
    void moveMonth(int button);
    int memberColumnWidth() const;
    void openByName(const QString& form);
    void SubPrintShow();

    std::array<QToolButton*, 5> imgToolIcon{};
    std::array<QPushButton*, 4> cmdChgDate{};
    std::array<QLabel*, 2> lblDate{};
    QPushButton* imgSubToolIconT = nullptr;
    QPushButton* imgSubToolIconF = nullptr;
    platform::flexgrid::FlexGrid* grdCal = nullptr;
    platform::flexgrid::FlexGrid* grdYotei = nullptr;
    QScrollBar* scrVer = nullptr;
    QPushButton* imgCmdInput = nullptr;

    int m_year = 0;
    int m_month = 0;
    int m_monthDays = 0;
    int32_t m_selKazokuCd = 0;
    QString m_selKazokuNm;
    int16_t m_selIconCd = 0;
    QList<KazokuMember> m_members;
    QList<QStringList> m_yoteiText;
    QList<FamilyPrintDay> m_printDays;
    bool m_opened = false;
    bool m_closed = false;
};

}  // namespace dailylog::personal
