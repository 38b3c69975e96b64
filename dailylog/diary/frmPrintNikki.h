#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/basModalShow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dailylog {
class frmCal;
}

// "印刷": the period of the open diary to print (a start row and an end row, each set by
// year, month and day buttons, by its day list or by two clicks in the date picker beside the
// dialog), one or two days a sheet, printing or a preview. The owner draws the pages when the
// dialog raises PrintStart. While the dialog is in front only it and its picker take input.
namespace dailylog::diary {

class frmPrintNikki : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrintNikki(QWidget* parent = nullptr);
    ~frmPrintNikki() override;

    // True when the start is not after the end; otherwise the period message, false.
    bool FncChkKikan();
    // The picker's day: the row being edited takes it; after the start row the end row is
    // edited next.
    void CalDate(int year, int month, int day);

    // 1 the start row is being edited, 2 the end row.
    int editMode() const { return m_editMode; }
    // The period texts "yyyymmdd".
    QString startText() const { return m_kikan[0]; }
    QString endText() const { return m_kikan[1]; }
    dailylog::frmCal* picker() const { return EvtCalender; }

Q_SIGNALS:
    // Day numbers of the period (day 0 is 30 December 1899), 1 or 2 days a sheet; the owner
    // draws the pages on the current print target, sets pRetPrintFlg 1 when a day was drawn
    // and pRetPrnSuccess true when it was drawn to its end.
    void PrintStart(int32_t& pStartDate, int32_t& pEndDate, uint8_t& pPageFlg,
                    uint8_t& pRetPrintFlg, bool& pRetPrnSuccess);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void SubChgEdit(int mode);
    void SubDispRow();
    void SubStep(int kind, int index);
    void cboDate_Click(int row, int index);
    void cmdPR_Click(int index);
    void enableOthers(bool enable);

    std::array<QLabel*, 2> imgInput{};
    std::array<QPushButton*, 4> btnYear{};
    std::array<QPushButton*, 4> btnMonth{};
    std::array<QPushButton*, 4> btnDay{};
    std::array<QLabel*, 8> lblDate{};
    std::array<QComboBox*, 8> cboDate{};
    std::array<QRadioButton*, 2> optDays{};
    std::array<QPushButton*, 4> cmdPR{};

    QString m_kikan[2] = {QStringLiteral("0"), QStringLiteral("0")};
    int m_editMode = 0;
    QDate m_work;
    bool m_filling = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    QPointer<dailylog::frmCal> EvtCalender;
    std::optional<common::basModalShow::ModalFlagGuard> m_modal;
};

}  // namespace dailylog::diary
