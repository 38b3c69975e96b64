#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace homeledger {

// The print dialog of the cash book: printer or preview, with the two choices the printed
// cash book knows ("予算比較表も印刷する", "非表示項目は印刷しない"). The opener gives the
// print entry, which the dialog calls with the kind 2 × list + hidden-columns; the entry
// answers 1 when nothing was printed, and the preview is then not shown.
class frmPRSELECT : public QDialog
{
    Q_OBJECT
public:
    explicit frmPRSELECT(QWidget* parent = nullptr);

    // Set by the opener before showing.
    int16_t ProListFlg = 0;       // 1 offers the list of expenses
    int16_t ProHimokuFlg = 0;     // 1 offers leaving hidden columns out
    int16_t ProPrintMukiFlg = 0;  // 0 portrait, 1 landscape
    QString TitleCap;
    std::function<int16_t(int16_t& kind)> SetForm;

    // 1 while the print entry asked not to show the preview.
    int16_t ProPreViewCancelFlg = 0;

Q_SIGNALS:
    void UloadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int16_t kind() const;
    void onPrint();
    void onPreview();

    QLabel* lblTitle = nullptr;
    QLabel* lblMuki = nullptr;
    QCheckBox* chkList = nullptr;
    QCheckBox* chkHimoku = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace homeledger
