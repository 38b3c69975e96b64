#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// The small dialog with which a view asks for a year and month (or a year alone) to jump to.
// The caller sets the properties, shows it modally and takes JumpDate; the dialog checks only
// its own bounds (1900 to 9999) and never touches a database.
namespace dailylog {

class frmDateJump : public QDialog
{
    Q_OBJECT

public:
    explicit frmDateJump(QWidget* owner = nullptr);
    ~frmDateJump() override;

    // 0 year and month; 1 year only (month label and buttons hidden).
    void ProSyurui(int16_t kind);
    // The initial date as a day serial (day 0 = 1899-12-30).
    void ProSyokiDate(int32_t serial);
    void ProTitle(const QString& title);
    void ProWinTitle(const QString& title);
    int16_t year() const { return m_year; }
    int16_t month() const { return m_month; }

Q_SIGNALS:
    // On OK, before the dialog unloads; in year-only mode the month is 1.
    void JumpDate(int year, int month);
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way out (OK, cancel, Escape, the close box) ends here: the place is saved, the
    // dialog leaves the dialog list and raises ULoadForm.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadOnce();
    void onArrow(int index);
    void onOk();
    void showValues();

    QLabel* lbl0 = nullptr;
    QLineEdit* txtNen = nullptr;
    QLabel* lblTuki = nullptr;
    std::array<QPushButton*, 4> cmdDate{};
    std::array<QPushButton*, 2> btn{};
    int16_t m_year = 0;
    int16_t m_month = 1;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace dailylog
