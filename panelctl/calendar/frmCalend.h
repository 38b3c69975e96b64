#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>

#include "panelctl/calendar/CalendBook.h"
#include "panelctl/capture/PanelControl.h"

class QFrame;
class QLabel;
class QMimeData;
class QPushButton;
class QScrollBar;

namespace platform::flexgrid {
class FlexGrid;
}

// The panel's family calendar: today's month from the daily log's calendar files in two
// sizes. The 800 layout is a plain 7 x 6 month with a pop-up of a day's stickers; the 1024
// layout gives every day three sticker places, a weather icon and two memo lines, with a
// palette behind an animated big button, drag and drop onto the days and a trash box. A
// click on a day opens the day memo dialog (modeless) after 800 ms; a double-click raises
// DblClick. Every write goes to the calendar at once; a write that fails is reported and the
// grid then shows what is stored.
namespace panelctl::calendar {

class frmCalMemo;

class frmCalend : public PanelControl
{
    Q_OBJECT
public:
    explicit frmCalend(QWidget* parent = nullptr);
    ~frmCalend() override;

    int32_t PLUGIN_enum_functions_v2() override { return 19; }
    int32_t PLUGIN_set_1024_mode() override;
    int32_t PLUGIN_set_800_mode() override;
    void DrawData() override;
    QPixmap PLUGIN_capture() override;
    void SubKinenRedraw();
    void SubDrawMemo(QString& pTxtMemo, int pHi);
    // almanac: the text is an almanac day's name, drawn whole (not cut as a memo is).
    void SubDrawMemo2(QString& pTxtMemo, int pHi, bool almanac = false);
    void SubDrawMemo2Show();
    void setProSizeType(uint8_t sizeType) { mSizeType = sizeType; }

    // What the control shows, for those that look at it.
    uint8_t sizeType() const { return mSizeType; }
    int mCalStartIndex() const { return m_month.data.startIndex; }
    int16_t daySeal(int day, int kind) const;
    const CalendBook::Month& month() const { return m_month; }
    // The open day memo dialog, null while none is open.
    frmCalMemo* memoDialog() const;

    // What a drag carries: the item (kind 1 weather, 2 sticker; its code) and, for an item
    // taken from a day, the source cell (1-42), place, line and grid cell; -1 where none.
    static constexpr const char* kSealMime = "application/x-lumora6-calendar-seal";
    static QMimeData* FncDragMime(int kind, int16_t code, int cell, int place, int line,
                                  int gridCol, int gridRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid1();
    void buildGrid2();
    void buildPalette();
    void buildBigButton();
    void buildTrash();
    void buildPopup();
    void SubSetGrd1();
    void SubSetGrd2();
    void SubChgSizeType();
    void SubClearGrd1();
    void SubDrawDays(uint8_t pRedrawOnly);
    void SubDrawCalData();
    void SubDrawDays2();
    void SubDrawCalData2();
    void SubSetSealArea();
    void SubSelSeal(QLabel* image, int kind, int index);
    void SubSelSealFirst();
    void SubBigBtnStop();
    void showBigBtn(int index);
    void SubSealAreaOpen();
    void scrollPalette(int value);
    void colourDay(platform::flexgrid::FlexGrid* grid, int row, int col, int day);
    void SubCalMemoShow(int cell);
    void EvtfrmCalMemo_MemoRedraw(int pYear, int pMonth, int pDay, int pPageNo,
                                  const QString& pMemoTxt);
    void SubShowPopup(const QPoint& pos);
    void dropOnGrid(const QMimeData* mime, const QPoint& pos);
    void dropOnTrash(const QMimeData* mime);
    // The slot (1 weather, 2-4 sticker places) of the item a press on this cell of the 1024
    // grid takes up, 0 where it takes none.
    int FncItemSlot(int row, int col) const;
    void startGridDrag(int row, int col);
    void startPaletteDrag(QLabel* image, int kind, int index);
    void writeFailed();
    int visibleWidth() const;

    platform::flexgrid::FlexGrid* grdCal1 = nullptr;
    platform::flexgrid::FlexGrid* grdCal2 = nullptr;
    std::array<QFrame*, 42> sha{};
    std::array<QFrame*, 12> picLine{};
    QWidget* picSealCall = nullptr;
    std::array<QLabel*, 5> imgBigBtn{};
    QTimer Tim1BigBtn, Tim2BigBtn, TimMemoShow, TimPopup;
    QLabel* picGomiBako = nullptr;
    QLabel* picDust = nullptr;
    QWidget* picSealArea = nullptr;
    QScrollBar* scrSeal = nullptr;
    QPushButton* cmdSealClose = nullptr;
    QFrame* sheSealSel = nullptr;
    QList<QLabel*> imgSeal;
    QList<QLabel*> imgTenki;
    QFrame* picDiske = nullptr;
    std::array<QLabel*, 5> picDay{};
    QLabel* lblDay = nullptr;
    QLabel* lblMemo = nullptr;
    QPointer<frmCalMemo> EvtfrmCalMemo;

    CalendBook::Month m_month;
    std::array<std::array<int16_t, 5>, 32> mDaySeal{};
    int16_t CalDispItem = 0;
    uint8_t mSizeType = 0;
    uint8_t mLineLoaded = 0;
    double mScale = 1.0;
    int mSelKind = 0, mSelIndex = 0, mScrollMax = 0, mScrollValue = 0, mBigBtnIndex = -1;
    int mClickCol = 0, mClickWeek = 0;
    bool mDblClickFlg = false;
    int mPopHoverDay = 0, mPopDay = 0;
    int m_pressRow = -1, m_pressCol = -1;
    QPoint m_pressPos;
};

}  // namespace panelctl::calendar
