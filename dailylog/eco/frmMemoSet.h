#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "dailylog/eco/EcoMemoBook.h"

class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

// "メモ設定": the weekly memo pattern (第１-第５ by 日-土). A click on a cell opens the memo
// list, whose pick goes into the cell. "当月だけ記入" and "１年間記入" save the pattern and
// write it into the day memos of the eco check's month or of twelve months from it, in one
// transaction; "閉じる" saves the pattern; the frame's close box drops the changes. A write
// that fails says so and the window stays open with the pattern as it was shown.
namespace dailylog::eco {

class frmMemoSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmMemoSet(QWidget* parent = nullptr);
    ~frmMemoSet() override;

    // Shows the texts of the pattern's codes (a code without a text shows empty).
    void SubDispData();
    // Puts a pick of the memo list into the current cell: the text, and the code (0 for the
    // empty entry). Nothing when the current cell is no memo cell.
    void SubCmbSet(int32_t code, const QString& text);
    // A deleted memo text: the cells that name it become empty.
    void SubForgetCode(int32_t code);
    int32_t code(int week, int weekday) const { return m_codes[size_t(week)][size_t(weekday)]; }

    void SubTougetu();
    void SubNenkan();
    void SubClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool SubSaveAndFill(int months);
    PatternTexts cellTexts() const;

    std::array<std::array<int32_t, 8>, 6> m_codes{};
    int16_t m_year = 0;
    int16_t m_month = 0;
    QLabel* lblDay = nullptr;
    platform::flexgrid::FlexGrid* m_grid = nullptr;
    QPushButton* cmdTougetu = nullptr;
    QPushButton* cmdNenkan = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace dailylog::eco
