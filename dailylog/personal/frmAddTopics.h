#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/cards/frmPrint.h"
#include "dailylog/personal/basTopics.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace common {
class clsDBIO;
class clsPrint;
}  // namespace common

namespace platform::flexgrid {
class FlexGrid;
}

namespace dailylog::topics {

// What an application that keeps address books hands the notices window: its books in list
// order, the opening and closing of one book's database, and its settings file.
class TopicsBooks
{
public:
    virtual ~TopicsBooks() = default;
    virtual QList<int32_t> books() = 0;
    // The open database of the book, nullptr when it cannot be opened.
    virtual common::clsDBIO* openBook(int32_t addressCd) = 0;
    virtual void closeBook() = 0;
    virtual QString iniPath() = 0;
};

// "rorovのお知らせ": the notices of every address book for one to seven months from a start
// month, sortable by any column and printed on A4.
class frmAddTopics : public QWidget, public common::cards::PrintOwner
{
    Q_OBJECT
    Q_PROPERTY(qlonglong SyokiDate WRITE setSyokiDate READ syokiDate)

public:
    frmAddTopics(std::unique_ptr<TopicsBooks> books, QWidget* parent = nullptr);
    ~frmAddTopics() override;

    // The start as a day number (days from 30 December 1899); only its year and month count.
    void setSyokiDate(qlonglong dayNumber);
    qlonglong syokiDate() const;
    // "yyyy年m月" of the start, followed by "～" and the last month when longer than one.
    QString FncKikanStr() const;
    int rowCount() const { return m_rowCnt - 1; }
    // The marks put into the heading cell of the sort column: 0 ascending, 1 descending.
    static QPixmap FncSortMark(int descending);
    bool FncPrStart(int16_t pShoriNo) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SubDispKikan();
    void SubGridInit();
    void SubTopicsMake();
    void SubGridSort(int col);
    void headingClicked();
    void SubPrintWaku(common::clsPrint& pr);

    std::unique_ptr<TopicsBooks> m_books;
    std::array<QPushButton*, 4> btn{};
    std::array<QLabel*, 2> lblDate{};
    QLabel* lblKikan = nullptr;
    QComboBox* cmbKikan = nullptr;
    std::array<QRadioButton*, 2> optSort{};
    platform::flexgrid::FlexGrid* grid = nullptr;
    QPushButton* gobutton = nullptr;
    QPushButton* cmd = nullptr;

    int m_nen = 0;
    int m_tuki = 0;
    int m_kikanIdx = 0;
    int m_rowCnt = 1;
    int m_sortCol = -1;
    bool m_loaded = false;
};

}  // namespace dailylog::topics
