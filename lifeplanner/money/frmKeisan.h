#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lifeplanner {

class frmKakeibo1;

// "計算": one row of the money plan filled at once from a base amount growing by a yearly rate
// between two years. The dialog checks the four values and hands them over; the money sheet
// fills the row. Its opener sets the block, the row's name, the column the user was in and the
// plan's first year before showing it.
class frmKeisan : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmKeisan");

    explicit frmKeisan(QWidget* owner = nullptr);

    void setCurGrid(int16_t block) { m_curGrid = block; }
    void setProSheetNm(const QString& name) { m_sheetNm = name; }
    void setProSheetCol(int16_t col) { m_sheetCol = col; }
    void setPlanStartYear(int16_t year) { m_planStartYear = year; }
    void setIniFile(const QString& file) { m_iniFile = file; }

    // What the last successful 計算 handed over.
    float KeisanRitu() const { return m_ritu; }
    int16_t KeisanEndYear() const { return m_endYear; }
    int32_t KeisanKingaku() const { return m_kingaku; }

    void cmdKeisan_Click();
    void cmdCancel_Click();
    // Closes the dialog as its program does, also while the ledger data is open (which the
    // close box does not).
    void Unload();
    // An amount picked in the ledger data (10,000 yen).
    void EvtKakeibo1_GrdClick(int32_t amount);

Q_SIGNALS:
    // 2 after 計算 passed its checks (the first year as read), 1 for ｷｬﾝｾﾙ (its text as typed).
    void CmdClick(int16_t command, const QString& fromYear);
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formLoad();
    bool refuse(const QString& text, std::initializer_list<QLineEdit*> emptied);
    void openLedger();

    int16_t m_curGrid = 0;
    QString m_sheetNm;
    int16_t m_sheetCol = 0;
    int16_t m_planStartYear = 0;
    QString m_iniFile;
    float m_ritu = 0;
    int16_t m_endYear = 0;
    int32_t m_kingaku = 0;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_byProgram = false;
    QPointer<frmKakeibo1> m_evtKakeibo1;

    QLabel* lblKind = nullptr;
    QLabel* lblSheetNm = nullptr;
    QLabel* lblRate = nullptr;
    QLineEdit* txtKingaku = nullptr;
    QLineEdit* txtYearStart = nullptr;
    QLineEdit* txtYearEnd = nullptr;
    QLineEdit* txtRate = nullptr;
    QPushButton* cmdKeisan = nullptr;
    QPushButton* cmdKakeibo = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace lifeplanner
