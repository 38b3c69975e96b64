#pragma once

#include <QColor>
#include <QDate>
#include <QPlainTextEdit>
#include <QPointer>
#include <array>

#include "dailylog/app/DrawDateTarget.h"
#include "dailylog/app/NikkaTabWindow.h"
#include "dailylog/diary/NikkiBook.h"
#include "dailylog/diary/NikkiPrint.h"

class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTimer;

// The diary page window on the daily log's diary tab: the diary combo, the shown day with its
// moves, the page text on ruled lines in the diary's font and colour, the month calendar, the
// picture area with its slide show and the tool buttons (search, print, settings, end).
namespace dailylog::diary {

// The page text box: a ruled line under every text line, at the font's line height.
class NikkiTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    // The y of ruled line i (0 first) in viewport pixels.
    int lineY(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Writing a page is Japanese: the input method comes on with the focus.
    void focusInEvent(QFocusEvent* event) override;
};

// The month calendar: the shown month in six weeks, Sunday first, Sundays, holidays and the
// days of the New Year closing red, other Saturdays green, a light pink mark behind each day with
// text and a vermilion one with a white number behind the shown day, white lines between the days.
// A click on a day asks for it; a click on a cell outside the month beeps.
class NikkiCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit NikkiCalendar(QWidget* parent = nullptr);
    void setMonth(const QDate& shown, const QList<int>& marked);
    // The cell rectangle of row 0-5, column 0-6 (below the heading row).
    QRect cellRect(int row, int column) const;
    const MonthGrid& grid() const { return m_grid; }
    // The colours of the calendar.
    static QColor FncHeadBack() { return QColor(195, 233, 251); }
    static QColor FncShownMark() { return QColor(234, 57, 1); }
    static QColor FncTextMark() { return QColor(255, 205, 255); }
    static QColor FncSaturday() { return QColor(3, 172, 3); }

Q_SIGNALS:
    void dayClicked(int day);
    // A click fell on a cell outside the month (the beep has sounded).
    void beeped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QDate m_shown;
    QList<int> m_marked;
    MonthGrid m_grid{};
};

class frmNikki : public NikkaTabWindow, public DrawDateTarget
{
    Q_OBJECT
    // The shown day as a day number; the search window sets it by name.
    Q_PROPERTY(int DrawDate READ DrawDate WRITE setDrawDate)

public:
    explicit frmNikki(QWidget* parent = nullptr);
    ~frmNikki() override;

    void pMenuPage(int16_t page) override { m_page = page; }
    void FrmUnload(int16_t& pCancel) override;

    int DrawDate() const;
    // Saves the page and shows the day; false (nothing moved) when the save failed.
    bool setDrawDate(int dayNumber);
    // A day found by the search window.
    void DrawDate(const QDate& date) override { moveTo(date); }
    NikkiBook& book() { return m_book; }
    // Re-applies the open diary's font and colour.
    void SubSetNikkiFont();
    // The picture slots after the picture window changed them.
    void SubPhotosChanged(const QList<QString>& photos);
    int16_t currentPhotoSlot() const { return m_photoSlot; }
    // The print dialog's request: draws the period's pages on the current print target.
    void EvtPrintNikki_PrintStart(int32_t& pStartDate, int32_t& pEndDate, uint8_t& pPageFlg,
                                  uint8_t& pRetPrintFlg, bool& pRetPrnSuccess);
    // The last print run (for those who check what it drew).
    const NikkiPrintRun& printRun() const { return m_print; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void fillCombo();
    void onComboChosen(int index);
    void openChosen(int index);
    bool moveTo(const QDate& day);
    bool saveOrSay();
    void showPage();
    void showDateLabels();
    void startPhotos();
    void nextPhoto();
    void showPhoto(int slot);
    void SubSearch();
    void SubPrint();
    void SubSetting();
    void SubPassword();
    void SubFont();
    void SubPhoto();
    void SubEnd();

    NikkiBook m_book;
    QMenuBar* m_menuBar = nullptr;
    QComboBox* cboNikki = nullptr;
    std::array<QLabel*, 4> lblDate{};
    NikkiTextEdit* txtNikki = nullptr;
    NikkiCalendar* picCalendar = nullptr;
    QLabel* ImgPhoto = nullptr;
    QLabel* imgFamily = nullptr;
    QLabel* imgLin = nullptr;
    QWidget* picTool = nullptr;
    NikkiPrintRun m_print;
    QTimer* timPhoto = nullptr;
    int16_t m_page = 1;
    int16_t m_photoSlot = 0;
    bool m_loading = false;
    bool m_closed = false;
    bool m_started = false;
};

}  // namespace dailylog::diary
