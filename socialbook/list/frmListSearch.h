#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "検索": narrows the list of the main tab in front by classification values from the data,
// for the gifts by the calendar year (Western or an era) and by a text one field contains. It
// only writes the tab's search state; the list reads it. Closing hides it; it keeps each
// tab's choices until it unloads.
namespace socialbook {

class frmListSearch : public QDialog
{
    Q_OBJECT

public:
    explicit frmListSearch(QWidget* parent = nullptr);
    ~frmListSearch() override;

    void ProActSubTabIdx(int16_t tab) { m_tab = tab < 0 || tab > 2 ? int16_t(0) : tab; }
    void SubSearch1BeforeKeyDisp();
    void SubSearch2BeforeKeyDisp();
    void SubSearch1KeyDisp();
    void SubSearch2KeyDisp();
    // The work of 検索開始.
    void cmdSearchClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void eraClicked();
    int16_t kind() const;

    std::array<QLabel*, 5> lblBunruiNm{};
    std::array<QComboBox*, 5> cboBunrui{};
    QGroupBox* fraDate = nullptr;
    QComboBox* cboOtuReki = nullptr;
    QLineEdit* txtOtuNen = nullptr;
    QComboBox* cboMojiKey = nullptr;
    QLineEdit* txtSearchMoji = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdClose = nullptr;

    int16_t m_tab = 0;
    int16_t BunruiCount = 0;
    QStringList BunruiCaption;
    QStringList BunruiField;
    QStringList MojiFieldList;
    std::array<std::array<QString, 5>, 7> KeepText{};
    bool m_unloading = false;
};

}  // namespace socialbook
