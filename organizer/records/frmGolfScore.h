#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

#include "common/cards/frmPrint.h"

class QLabel;
class QPushButton;

namespace common {
class clsPrint;
}

namespace platform::flexgrid {
class FlexGrid;
}

namespace organizer::records {

// "ゴルフのスコアシート": the yards and par of the course and the strokes and putts of up to four
// members for 18 holes, with OUT, IN, TOTAL, handicap and net score. It edits the working rows
// (seiri().GolfScoreWork) and writes them back when it closes; the card stores them when it is
// saved. Its print button prints the stored card with its stored rows.
class frmGolfScore : public QDialog, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmGolfScore(QWidget* parent = nullptr);
    ~frmGolfScore() override;

    void ProPlayKoyomi(const QString& v) { m_koyomi = v; }
    void ProPlayNen(const QString& v) { m_nen = v; }
    void ProPlayTuki(const QString& v) { m_tuki = v; }
    void ProPlayHi(const QString& v) { m_hi = v; }
    void ProCourseNm(const QString& v) { m_course = v; }
    void ProCompeNm(const QString& v) { m_compe = v; }
    void ProWeatherNm(const QString& v) { m_weather = v; }

    bool FncPrStart(int16_t pShoriNo) override;
    void SubPrint();

    // The value's text preceded by blanks up to the width; a longer text unchanged.
    static QString FncRightAlign(int64_t value, int width);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrids();
    void SubLoad();
    void SubScoresToGrid();
    void SubCourseTotals();
    void SubMemberTotals(int col);
    void SubNetScore(int col);
    void SubGridToScores();
    bool editable(const platform::flexgrid::FlexGrid* grid, int row, int col) const;
    void openEditor(platform::flexgrid::FlexGrid* grid);
    void filterKey(const platform::flexgrid::FlexGrid* grid, int row, int col, int& key);
    // The places a figure of the grid's column takes and the name its messages give.
    int FncPlaces(const platform::flexgrid::FlexGrid* grid, int col) const;
    QString FncCellName(const platform::flexgrid::FlexGrid* grid, int col) const;
    void afterEdit(platform::flexgrid::FlexGrid* grid, int row, int col);
    void keyMove(platform::flexgrid::FlexGrid* grid, int& key);
    void couple();
    // The members' columns, whole columns at a time: grdTotal's left column is kept on a
    // member's score column and the other grids follow it.
    void snapTotal();
    void followPlayer();
    void followScore2();
    void unload();

    QString m_koyomi, m_nen, m_tuki, m_hi, m_course, m_compe, m_weather;
    QLabel* lbl_hi = nullptr;
    QLabel* lbl_tenki = nullptr;
    QLabel* lbl_course = nullptr;
    QLabel* lbl_compe = nullptr;
    platform::flexgrid::FlexGrid* grdScore = nullptr;
    platform::flexgrid::FlexGrid* grdPlayer = nullptr;
    platform::flexgrid::FlexGrid* grdScore2 = nullptr;
    platform::flexgrid::FlexGrid* grdTotal = nullptr;
    platform::flexgrid::FlexGrid* grdGross = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    std::unique_ptr<common::clsPrint> m_print;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_syncing = false;
    // Kept while the sheet is open, 0 when it opens and again when it closes: grdTotal's last
    // left column, grdScore's column at the last key release in it, and grdScore2's row and
    // column at the last click or key release in it.
    int m_totalLeft = 0;
    int m_scoreCol = 0;
    int m_score2Row = 0;
    int m_score2Col = 0;
};

}  // namespace organizer::records
