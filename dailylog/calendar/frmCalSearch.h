#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "カレンダーのメモの検索": the days whose memos contain a text within a period of whole
// months, each listed once. What it searches follows the current kind (CardType): 201 the
// calendar memos, opening a found day in the day memo window; 204 the diary text, handing the
// day to the diary view ("frmNikki") through DrawDateTarget. One instance: a click on a found
// day only hides it, "閉じる" closes it.
namespace dailylog {

class frmCalSearch : public QDialog
{
    Q_OBJECT

public:
    explicit frmCalSearch(QWidget* parent = nullptr);
    ~frmCalSearch() override;
    // The one instance, made when there is none.
    static frmCalSearch* instance(QWidget* parent = nullptr);
    void ProFormCaption(const QString& caption) { setWindowTitle(caption); }
    void SubMemoSearch();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SubDispKikan(int side);
    void moveYear(int side, int delta);
    void moveMonth(int side, int delta);
    void openFound(QListWidgetItem* item);

    std::array<QLabel*, 4> lblDate{};
    std::array<QPushButton*, 4> cmdYear{};
    std::array<QPushButton*, 4> cmdMonth{};
    QLineEdit* txtMoji = nullptr;
    QListWidget* lstKensaku = nullptr;
    QGroupBox* fraKekka = nullptr;
    std::array<QPushButton*, 2> cmdEdit{};
    std::array<int, 2> m_year{};
    std::array<int, 2> m_month{};
};

}  // namespace dailylog
