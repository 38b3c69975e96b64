#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>

#include "dailylog/app/NikkaTabWindow.h"
#include "dailylog/calendar/basCalMonth.h"

class QFrame;
class QLabel;
class QSize;
class QMimeData;
class QFileSystemWatcher;
class QScrollArea;
class QPushButton;
class QToolButton;
class QGridLayout;
class QVBoxLayout;

namespace platform::flexgrid {
class FlexGrid;
}
namespace common::ui {
class SubToolButton;
}

// "日課（カレンダー）": the daily log's first tab, the family's month. Each day is a block of
// 3 grid rows by 5 grid columns: the date and its memo, three stickers, the third line and the
// weather. Pictures are dragged from the palette or from another day onto a day, or from a
// day onto the dust bin; a click on a day opens its memo window. Every change is written at
// once; a write that fails is reported and the month is drawn again from what is stored.
namespace dailylog {

class NikkaToolStrip;

class frmCalender : public NikkaTabWindow
{
    Q_OBJECT

public:
    static constexpr const char* kSealMime = "application/x-dailylog-seal";

    explicit frmCalender(QWidget* parent = nullptr);
    ~frmCalender() override;
    void pMenuPage(int16_t page) override;
    void FrmUnload(int16_t& pCancel) override;

    int16_t ProNowYear() const { return int16_t(m_month.year); }
    int16_t ProNowMonth() const { return int16_t(m_month.month); }
    int16_t mCalStartIndex() const { return int16_t(m_month.startIndex); }
    int monthDays() const { return m_month.monthDays; }
    uint8_t mSizeType() const { return m_sizeType; }
    // The code shown in a slot of a day (1 weather, 2-4 stickers); 0 none.
    int16_t mDaySeal(int day, int slot) const;
    // The colour of a day's date: what the view and the printed month show.
    QColor FncDayColor(int day) const;
    bool FncDayIsKinen(int day) const;

    void SubShowMonth(int year, int month);
    void SubCalRedraw();
    void SubDrawMemo(const QString& text, int day);
    // almanac: the text is an almanac day's name, drawn whole (not cut as a memo is).
    void SubDrawMemo2(const QString& text, int day, bool almanac = false);
    void SubDrawMemo2Show();
    void SubKinenRedraw();
    void SubSealReload();
    void SubSetSizeType(uint8_t type);
    // The layout for a main window of this outer size: 1 large, 0 compact.
    static uint8_t FncSizeType(const QSize& mainWindow, bool maximised, const QSize& screen);
    // "削除" of the palette: asks with frmCalBmpDel, then takes the selected picture off the
    // palette (its rows of days stay, showing nothing there).
    void cmdSealDelete();
    // "編集": the selected picture opens in the desktop's picture editor; the palette shows the
    // file again each time the editor writes it.
    void SubSealEdit();
    // The palette's scroll position in rows of pictures, as the view settings keep it.
    int16_t FncSealScrollRows() const;
    void SubSealScrollRows(int16_t rows);
    // How many rows the palette can scroll by at its present height.
    int16_t FncSealScrollMax() const;
    void SubSelectPalette(QLabel* image);
    // From the day memo window after a page was saved.
    void MemoRedraw(int year, int month, int day, int page, const QString& text);
    // The data a drag carries: kind 1 weather / 2 sticker, code, and for a drag from a day its
    // cell index, position and part (-1 from the palette).
    // The drag's data; a drag from a day also names the grid cell it started from, so that a drop
    // back on that very cell counts as a click on the day.
    static QMimeData* FncDragMime(int kind, int16_t code, int index, int pos, int part,
                                  int gridRow = -1, int gridCol = -1);
    // The grid row and column of a day's cell parts (for tests and printing).
    void SubDayGrid(int day, int& row, int& col) const;

Q_SIGNALS:
    void monthChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTools();
    void buildMenus(QVBoxLayout* root);
    void SubGridLayout();
    // Places the two plates of the view switch in its area.
    void SubPlaceSubTools();
    void SubDrawDays(bool ownDaysOnly);
    void fitDayNumber(int row, int col, QFont font);
    void drawPictures();
    void cmdChgDate(int index);
    void cmdToday();
    void cmdDateJump();
    void SubMemoShow(int index);
    void openByName(const QString& form, bool modal);
    void gridClicked();
    void gridMouseDown();
    void gridMouseMove();
    void dropOnGrid(const QMimeData* mime, const QPoint& pos);
    void dropOnDust(const QMimeData* mime);
    void startPaletteDrag(QLabel* image);
    void writeFailed();
    void cellOf(const QPoint& pos, int& row, int& col) const;

    platform::flexgrid::FlexGrid* grdCal = nullptr;
    QWidget* imgYoubi = nullptr;
    std::array<QLabel*, 7> lblYoubi{};
    std::array<QFrame*, 6> linTate{};
    std::array<QFrame*, 5> linYoko{};
    std::array<QLabel*, 2> lblDate{};
    std::array<QPushButton*, 4> cmdChgDateBtn{};
    QPushButton* cmdTodayBtn = nullptr;
    QPushButton* cmdDateJumpBtn = nullptr;
    NikkaToolStrip* picTool = nullptr;
    std::array<QToolButton*, 7> imgToolIcon{};
    QLabel* picGomiBako = nullptr;
    QWidget* picSealArea = nullptr;
    QGridLayout* sealGrid = nullptr;
    QList<QLabel*> imgSeal;
    QList<QLabel*> imgTenki;
    QLabel* m_selected = nullptr;
    std::array<QPushButton*, 3> cmdSealEdit{};
    QScrollArea* scrSeal = nullptr;
    QFileSystemWatcher* m_editWatch = nullptr;
    QString m_editPath;
    QPointer<QLabel> m_editImage;
    QPointer<QLabel> m_pressedSeal;
    QPoint m_sealPressPos;
    bool m_scrollRead = false;

    basCalMonth::CalMonthData m_month;
    // The view switch: the family calendar's plate (this view) and the personal schedules'.
    QWidget* picSubToolArea = nullptr;
    common::ui::SubToolButton* imgSubToolIconF = nullptr;
    common::ui::SubToolButton* imgSubToolIconT = nullptr;
    std::array<std::array<int16_t, 5>, 32> m_daySeal{};
    int m_nowDay = 1;
    uint8_t m_sizeType = 0;
    int16_t m_page = -1;
    bool m_closed = false;
    QPoint m_pressPos;
    int m_pressRow = -1;
    int m_pressCol = -1;
};

}  // namespace dailylog
