#pragma once

#include <QDate>
#include <QDialog>
#include <array>

#include "dailylog/app/DrawDateTarget.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "みんなの予定": the four memo pages of one day (page 1 the day, pages 2-4 its stickers),
// its almanac day and anniversary, and on request the same page one year earlier. The page on
// screen is saved before every page change, every move to another day and on closing; a save
// that fails is reported and the page shows what is stored. The window closes when it loses the
// focus, unless its opener set the property "staysOpen" (the panel's calendar does).
namespace dailylog {

class frmCalMemo : public QDialog, public DrawDateTarget
{
    Q_OBJECT

public:
    explicit frmCalMemo(QWidget* parent = nullptr);
    ~frmCalMemo() override;
    static frmCalMemo* instance(QWidget* parent = nullptr);
    void DrawDate(const QDate& date) override;
    QDate ProDispDate() const { return m_day; }
    int page() const { return m_page; }
    // Escape closes the window as "閉じる" does, so what was typed is saved.
    void reject() override { close(); }

Q_SIGNALS:
    void MemoRedraw(int year, int month, int day, int page, const QString& memo);
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubReadMemo();
    bool SubWriteMemo();
    void SubReadBefMemo();
    bool SubWriteBefMemo();
    void SubDispKoyomi();
    void SubDrawTabSeal();
    // The tab edges: the page's tab joins the page, the others are closed at their foot.
    void SubSelectTab(int index);
    void showDay();
    void tabClicked(int index);
    void move(bool forward, int unit);
    void chkClicked();
    bool saveAll();

    QLabel* lblHi = nullptr;
    QListWidget* lstKoyomi = nullptr;
    QListWidget* lstKinenbi = nullptr;
    std::array<QLabel*, 4> picTab{};
    QCheckBox* ChkYotei = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QLabel* lblAdvice = nullptr;
    QCheckBox* Chk = nullptr;
    QPushButton* btnEditT = nullptr;
    QPushButton* cmdClose = nullptr;
    std::array<QPushButton*, 3> btnMae{};
    std::array<QPushButton*, 3> btnTugi{};
    QLabel* lblBefNen = nullptr;
    QPlainTextEdit* txtMemo2 = nullptr;

    QDate m_day;
    int m_page = 1;
    bool m_closed = false;
    bool m_wasActive = false;
    bool m_placed = false;
};

}  // namespace dailylog
