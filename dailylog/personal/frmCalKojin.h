#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "common/cards/frmPrint.h"
#include "dailylog/personal/CalPrint.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

// "個人カレンダー": one family member's month, the schedule day by day on the left and the
// diary day by day on the right, each typed in place in an editor over the clicked day. A
// changed editor is saved when another day is clicked, a tool or month button is used, or the
// view closes; a save that fails says so and the editor stays open with its text.
namespace dailylog::personal {

class frmCalKojin : public QWidget, public common::cards::PrintOwner
{
    Q_OBJECT
    Q_PROPERTY(QString ProKazokuNm READ kazokuNm WRITE ProKazokuNm)
    Q_PROPERTY(int ProKazokuCd READ kazokuCd WRITE ProKazokuCd)
    Q_PROPERTY(QString ProIconCd READ iconCd WRITE ProIconCd)
    Q_PROPERTY(int ProYear READ year WRITE ProYear)
    Q_PROPERTY(int ProMonth READ month WRITE ProMonth)
    Q_PROPERTY(int ProMonthDays READ monthDays WRITE ProMonthDays)

public:
    explicit frmCalKojin(QWidget* parent = nullptr);
    ~frmCalKojin() override;
    static frmCalKojin* instance(QWidget* parent);

    void ProKazokuNm(const QString& name) { m_kazokuNm = name; }
    void ProKazokuCd(int code) { m_kazokuCd = code; }
    void ProIconCd(const QString& code) { m_iconCd = int16_t(code.toInt()); }
    void ProYear(int year) { m_year = year; }
    void ProMonth(int month) { m_month = month; }
    void ProMonthDays(int days) { m_monthDays = days; }
    QString kazokuNm() const { return m_kazokuNm; }
    int kazokuCd() const { return m_kazokuCd; }
    QString iconCd() const { return QString::number(m_iconCd); }
    int year() const { return m_year; }
    int month() const { return m_month; }
    int monthDays() const { return m_monthDays; }

    // Saves both editors without redrawing; false when a save failed (that editor stays open).
    bool SubWriteData();
    KojinPrintData printData() const;
    bool FncPrStart(int16_t pShoriNo) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool SubWriteYotei(bool redraw);
    bool SubWriteNikki(bool redraw);
    void SubDispMonth();
    void SubSetGrid();
    void SubDispYotei(int day, const QString& text);
    void SubDispNikki(int day, const QString& text);
    void yoteiClicked();
    void nikkiClicked();
    void placeEditors();
    void moveMonth(int button);
    void toolClicked(int index);
    void hideEditors();

    std::array<QToolButton*, 5> imgToolIcon{};
    std::array<QPushButton*, 4> cmdChgDate{};
    std::array<QLabel*, 2> lblDate{};
    std::array<QPushButton*, 2> imgSubToolIconT{};
    QLabel* imgFamily = nullptr;
    QLabel* lblKazokuNm = nullptr;
    platform::flexgrid::FlexGrid* grdYotei = nullptr;
    platform::flexgrid::FlexGrid* grdNikki = nullptr;
    QPlainTextEdit* txtYotei = nullptr;
    QPlainTextEdit* txtNikki = nullptr;

    QString m_kazokuNm;
    int32_t m_kazokuCd = 0;
    int16_t m_iconCd = 0;
    int m_year = 0;
    int m_month = 0;
    int m_monthDays = 0;
    bool m_yoteiChg = false;
    bool m_nikkiChg = false;
    int m_yoteiEditDay = 0;
    int m_nikkiEditDay = 0;
    bool m_filling = false;
    bool m_opened = false;
    bool m_closed = true;
};

}  // namespace dailylog::personal
