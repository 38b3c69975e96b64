#pragma once

#include <QDialog>
#include <cstdint>

#include "dailylog/data/NikkaRecords.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::flexgrid {
class FlexGrid;
}

// The almanac and anniversary settings: the list "暦・記念日の設定" of one kind at a time, and
// the anniversary entry "記念日". Changes reach the family calendar when the list closes.
namespace dailylog {

class frmKinen1 : public QDialog
{
    Q_OBJECT

public:
    explicit frmKinen1(QWidget* parent = nullptr);
    ~frmKinen1() override;

private:
    void SubSetGrid(uint8_t kind);
    void SubDispList();
    void openEntry(int32_t key);
    void done(int result) override;

    uint8_t mKind = 1;
    int16_t mChange = 0;
    // Any dialog of this opening that saved: the calendar redraws even when a later dialog
    // was closed by its close box.
    bool mAnyChange = false;
    platform::flexgrid::FlexGrid* grdList = nullptr;
};

class frmKinen2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmKinen2(QWidget* parent = nullptr);
    ~frmKinen2() override;
    // The almanac day to edit; 0 for a new one. Set before the dialog is shown.
    void setProCaRecSeqCd(int32_t key);
    // 1 when a button closed the dialog, 0 after its close box.
    int16_t ChangeFlag() const { return mChange; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SubFormClear();
    void setDayMode(int i, bool byDay);
    bool FncInputCheck(int& settings);
    KinenRecord SubSetKoyomiData(int i) const;
    void save();
    void remove();

    int32_t mKey = 0;
    int16_t mChange = 0;
    QLineEdit* txtNm = nullptr;
    QCheckBox* chkKyuzitu = nullptr;
    QRadioButton* optDay[2]{};
    QRadioButton* optWeek[2]{};
    QLineEdit* txtStartYear[2]{};
    QLineEdit* txtEndYear = nullptr;
    QLineEdit* txtTuki[2]{};
    QLineEdit* txtHi[2]{};
    QLineEdit* txtMonth[2]{};
    QLineEdit* txtDayCount[2]{};
    QComboBox* cboWeek[2]{};
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdDelete = nullptr;
    bool m_placed = false;
};

class frmKinen3 : public QDialog
{
    Q_OBJECT

public:
    explicit frmKinen3(QWidget* parent = nullptr);
    ~frmKinen3() override;
    // The anniversary to edit; 0 for a new one. Set before the dialog is shown.
    void setProCaRecSeqCd(int32_t key);
    // 1 when a button closed the dialog, 0 after its close box.
    int16_t ChangeFlag() const { return mChange; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FncInputCheck();
    void save();
    void remove();

    int32_t mKey = 0;
    int16_t mChange = 0;
    QLineEdit* txtNm = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtDay = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QPushButton* cmdDelete = nullptr;
    bool m_placed = false;
};

}  // namespace dailylog
