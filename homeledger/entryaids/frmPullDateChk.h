#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// The use-by list "消費・賞味期限チェック": the foods of the open ledger whose use-by date falls
// in its search window. "設定" opens the window's settings (form "frmPullDateChkSet") and lists
// again with what was set.
class frmPullDateChk : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmPullDateChk");
    explicit frmPullDateChk(QWidget* parent = nullptr);
    void SubDispList();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onSettei();

    QLabel* lblKakeiName = nullptr;
    QLabel* lblKikan0 = nullptr;
    platform::flexgrid::FlexGrid* grdPullDate = nullptr;
    QPushButton* cmdSettei = nullptr;
    QPushButton* cmdClose = nullptr;
};

// The settings of the use-by list "消費・賞味期限表示の設定": today and the next 1-8 days, or
// 1-8 days back to 1-8 days ahead, kept in the ledger's "suitou.ini".
class frmPullDateChkSet : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmPullDateChkSet");
    explicit frmPullDateChkSet(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onSettei();
};

}  // namespace homeledger
