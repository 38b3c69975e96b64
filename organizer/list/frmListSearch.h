#pragma once

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The search of a kind's list: up to five column values, the seasons of clothes and small
// items, and a text in one chosen column. It writes the conditions of its tab and has the list
// read again; it stays loaded (hidden) between searches and keeps its choices per tab.
namespace organizer {

class frmList;

class frmListSearch : public QDialog
{
    Q_OBJECT

public:
    explicit frmListSearch(frmList* list);
    ~frmListSearch() override;

    void ProActSubTabIdx(int16_t tab) { m_tab = tab; }
    void SubSearch1KeyDisp();
    void SubSearch2KeyDisp();
    void SubSearch1BeforeKeyDisp();
    void SubSearch2BeforeKeyDisp();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSearch();

    frmList* m_list;
    int16_t m_tab = 0;
    std::vector<std::pair<QString, QString>> m_keys;  // caption, column
    std::vector<std::pair<QString, QString>> m_textKeys;
    std::array<std::array<QString, 5>, 7> m_saved{};
    QWidget* picAreaBunrui = nullptr;
    std::array<QLabel*, 5> lblBunruiNm{};
    std::array<QComboBox*, 5> cboBunrui{};
    QGroupBox* fraIrui = nullptr;
    std::array<QCheckBox*, 5> chkKisetu{};  // 1-4
    QComboBox* cboMojiKey = nullptr;
    QLineEdit* txtSearchMoji = nullptr;
};

}  // namespace organizer
