#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteutil::backup {

// "初期設定": the name of a ledger a restore creates and the first day of the restored fiscal
// year. Set the properties, then exec(); pKname() and pSdate() hold the answer. There is no
// cancel: closing answers like OK, and an empty name is refused until one is typed.
class frmRecovKakeiName : public QDialog
{
    Q_OBJECT

public:
    explicit frmRecovKakeiName(QWidget* parent = nullptr);

    void setPNendo(int16_t year) { m_nendo = year; }
    void setPKname(const QString& name) { m_name = name; }
    QString pKname() const { return m_name; }
    // A value below 1 is 1 January of the data year.
    void setPSdate(int32_t ymd);
    int32_t pSdate() const { return m_year * 10000 + m_month * 100 + m_day; }
    void setPKNameEdit(int16_t mode) { m_nameEdit = mode; }
    void setPKDateEdit(int16_t mode) { m_dateEdit = mode; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void showEnd();
    void onYearChosen(int index);
    void onDateChosen(int which);

    QLabel* lblTitle = nullptr;
    QGroupBox* fraKakeiName = nullptr;
    QLabel* lblKakeiName = nullptr;
    QLineEdit* txtKakeiName = nullptr;
    QGroupBox* fra1 = nullptr;
    QLabel* lblNendo = nullptr;
    QComboBox* CmbNen = nullptr;
    QComboBox* cmbDate[2] = {};
    QLineEdit* txtLimit[3] = {};
    QLabel* lbl8 = nullptr;
    QPushButton* Btn0 = nullptr;

    int16_t m_nendo = 0;
    QString m_name;
    int m_year = 0;
    int m_month = 1;
    int m_day = 1;
    int16_t m_nameEdit = 0;
    int16_t m_dateEdit = 1;
    bool m_loaded = false;
    bool m_filling = false;
};

}  // namespace suiteutil::backup
