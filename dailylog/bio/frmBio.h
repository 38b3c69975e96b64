#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "common/cards/frmPrint.h"
#include "dailylog/app/NikkaTabWindow.h"
#include "dailylog/bio/BioRhythm.h"
#include "platform/printer/PictureSource.h"

class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace platform::familyctl {
class ComFamily;
}
namespace platform::flexgrid {
class FlexGrid;
}

// The biorhythm on the daily log's fifth tab: six numbered slots of names and birth dates in
// the name grid (filled from the family registry the first time, or typed, or picked through
// "名前"), a month chosen with the year and month buttons, JUMP and 今月, and one chart for
// each shown slot. The slots are kept in "Orbwide6.ini" when the view closes.
namespace dailylog::bio {

// A chart box: shows the picture it was last drawn with, and gives it to the print.
class BioChartBox : public QWidget, public platform::printer::PictureSource
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QImage image;
    QImage pictureImage() const override { return image; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmBio : public NikkaTabWindow, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmBio(QWidget* parent = nullptr);
    ~frmBio() override;

    QString Keyget() const { return objectName(); }
    void pMenuPage(int16_t page) override { m_page = page; }
    void FrmUnload(int16_t& pCancel) override;
    bool FncPrStart(int16_t pShoriNo) override;

    const BioSlot& slot(int i) const { return m_slots[size_t(i)]; }
    int16_t ShowCount() const { return m_showCount; }
    int16_t DispYear() const { return m_year; }
    int16_t DispMonth() const { return m_month; }
    BioChartBox* chartBox(int k) const { return picBio[size_t(k)]; }
    // Redraws every shown chart (after a resize, a month change, a slot change).
    void SubBioDrawAll();
    void SubBioLayout();
    void SubSetMonth(int16_t year, int16_t month);
    void SubShowPrint();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void SubGridSet();
    void loadSlots();
    void saveSlots();
    void showLabels();
    void toggleSlot(int row);
    void onAfterEdit(int row, int col);
    void onMemberPicked(int32_t code, const QString& name, int16_t sex, int32_t birthDate);
    // Tells that the birth date box holds no number.
    void tellNotADate();
    void redrawSlot(int i);
    // Draws slot i's chart into box's picture at the box's size.
    void drawBox(BioChartBox* box, int i, const QDate& today);
    void onJump();
    void SubExit();

    std::array<BioSlot, 6> m_slots{};
    int16_t m_showCount = 0;
    int16_t m_lastChart = 0;
    int16_t m_year = 0;
    int16_t m_month = 0;
    int16_t m_page = 4;
    bool m_started = false;
    bool m_closed = false;
    QMenuBar* m_menuBar = nullptr;
    std::array<QToolButton*, 3> imgToolIcon{};
    platform::flexgrid::FlexGrid* grdName = nullptr;
    QPushButton* cmdSelect = nullptr;
    std::array<QPushButton*, 2> cmdYear{};
    std::array<QPushButton*, 2> cmdMonth{};
    std::array<QLabel*, 2> lblDate{};
    QPushButton* cmdDateJump = nullptr;
    QPushButton* cmdToday = nullptr;
    QLabel* lblPicture = nullptr;
    QWidget* m_area = nullptr;
    std::array<BioChartBox*, 6> picBio{};
    platform::familyctl::ComFamily* ComFamily = nullptr;
    QPointer<common::cards::frmPrint> m_print;
};

}  // namespace dailylog::bio
