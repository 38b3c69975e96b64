#pragma once

#include <QDate>
#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "みんなの予定" as the panel's calendar opens it: the four memo pages of one day (page 1 the
// day, pages 2-4 its stickers), its almanac day and anniversary, and on request the same page
// one year earlier, in a fixed dialog that stays open beside the panel (losing the focus
// changes nothing). The page on screen is saved before every page change, every move to
// another day and on closing, through the calendar connection the control holds, so the daily
// log's compaction never replaces the file under a write. MemoRedraw follows only a save that
// the database took; a save that fails is reported and the page shows what is stored.
namespace panelctl::calendar {

class frmCalMemo : public QDialog
{
    Q_OBJECT

public:
    explicit frmCalMemo(QWidget* parent = nullptr);

    // The day to open, as a date number (whole days since 30 December 1899); read when the
    // dialog is shown the first time.
    void setProDispDate(int32_t pSeridate) { m_dispDate = pSeridate; }
    int32_t ProDispDate() const { return m_dispDate; }
    static int32_t FncDateSerial(const QDate& day);

    QDate shownDay() const { return m_day; }
    int page() const { return mPageNo; }

Q_SIGNALS:
    // A page was stored: pMemoTxt is its memo without leading and trailing blanks. Sent for
    // page 1, and for page 2 while the calendar's second line shows page-2 memos.
    void MemoRedraw(int pYear, int pMonth, int pDay, int pPageNo, const QString& pMemoTxt);
    // The last step of closing; the dialog is gone afterwards.
    void UloadForm();

public Q_SLOTS:
    // Esc closes as the close button does, saving the page.
    void reject() override { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void SubDispKoyomi();
    void SubReadMemo(int page);
    void SubReadBefMemo(int page);
    bool SubSaveMemo(int page);
    bool SubSaveBefMemo(int page);
    void SubDrawTabIcon();
    void SubDrawFrame(int layout);
    void SubSelectTab(int index);
    void showDate();
    void picTabClick(int index);
    void moveDay(int unit, int step);
    void ChkClick();

    QFrame* sha = nullptr;
    QLabel* lblHi = nullptr;
    QListWidget* lstKoyomi = nullptr;
    QListWidget* lstKinenbi = nullptr;
    std::array<QLabel*, 4> picTab{};
    std::array<QPushButton*, 3> btnMae{};
    std::array<QPushButton*, 3> btnTugi{};
    QCheckBox* ChkYotei = nullptr;
    QLabel* lblBefNen = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPlainTextEdit* txtMemo2 = nullptr;
    QLabel* lblAdvice = nullptr;
    QCheckBox* Chk = nullptr;
    QLabel* btnEditT = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* img = nullptr;

    int32_t m_dispDate = 0;
    QDate m_day;
    int mPageNo = 1;
    int m_frameRight = 4080;
    bool m_loaded = false;
    bool m_closed = false;
};

}  // namespace panelctl::calendar
