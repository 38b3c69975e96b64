#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "lifeplanner/money/basMoney.h"

class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}
namespace platform::familyctl {
class ComFamily;
}

namespace lifeplanner {

class frmKoumoku;

// "初期貯蓄一覧表": the savings the household holds when the plan starts, one line per product
// with its holder, institution and yen amount. Its total starts the money plan's balance;
// closing stores every line of the plan in one transaction.
class frmCyochiku : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmCyochiku");

    explicit frmCyochiku(QWidget* owner = nullptr);
    ~frmCyochiku() override;

    void setKojinCd(int32_t kojinCd) { m_kojinCd = kojinCd; }
    // The list's total in yen.
    int32_t FirstSaveTotal() const { return m_total; }

    void cmdGyoDel_Click();
    void cmdClose_Click();
    // The ledger's savings accounts: names, holders and yen amounts.
    void EvtKakeibo3_KCopyClick(const QStringList& accounts, const QStringList& holders,
                                const std::vector<int32_t>& amounts);

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formLoad();
    void startEditing();
    // The plan's stored lines into the grid, then the total.
    void SubChokinRead();
    void SubGoukeiDisp();
    // Stores every line in one transaction; false (with the message shown) keeps the list open.
    bool SubChokinSave();
    std::vector<basMoney::ChokinLine> lines() const;
    bool FncHissuCheck();
    void growAtLastRow();
    void gridClick();
    void openKoumoku();
    void openLedger();

    int32_t m_kojinCd = 0;
    int32_t m_total = 0;
    bool m_loaded = false;
    // A button held on the grid: the click, not the cell change, decides what follows.
    bool m_mouseDown = false;
    bool m_unloaded = false;

    platform::flexgrid::FlexGrid* grdFirstSave = nullptr;
    QLabel* lblGoukei = nullptr;
    QPushButton* cmdKakeibo = nullptr;
    QPushButton* cmdGyoDel = nullptr;
    QPushButton* cmdClose = nullptr;
    platform::familyctl::ComFamily* m_family = nullptr;
    QPointer<frmKoumoku> m_evtKoumoku;
};

}  // namespace lifeplanner
