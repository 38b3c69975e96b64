#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "lifeplanner/money/basMoneyLedger.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace lifeplanner {

// What the three ledger windows share: the ledger list, the password box, 表示 and 閉じる. A
// display reads the chosen ledger's saved yearly totals, read-only, after its password passed.
class LedgerDialog : public QDialog
{
    Q_OBJECT
public:
    // Where the ledgers lie; the program's folders by default.
    void setLedgerRoot(const QString& root) { m_root = root; }
    QString ledgerRoot() const { return m_root; }
    void cmdDspData_Click();

Q_SIGNALS:
    void ULoadForm();

protected:
    LedgerDialog(const QString& formName, const QString& caption, QWidget* owner);
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Empties the lists; fills them from the ledger.
    virtual void clearLists() = 0;
    virtual void fillLists(int16_t kakeiCd) = 0;
    // Writes rows of totals into a list from row 1, growing it as needed.
    static void fill(platform::flexgrid::FlexGrid* grid,
                     const std::vector<basMoneyLedger::TotalRow>& rows, int columns);
    static platform::flexgrid::FlexGrid* makeList(QWidget* parent, const QString& name,
                                                  const QStringList& heads);
    int thisYear() const;

    QComboBox* cboKakeiNm = nullptr;
    QLineEdit* txtPass = nullptr;
    QPushButton* cmdDspData = nullptr;
    QPushButton* cmdClose = nullptr;
    QWidget* m_top = nullptr;     // the ledger and password row
    QWidget* m_bottom = nullptr;  // the instruction and the buttons

private:
    void SubKakeiboList();

    QString m_root;
    std::vector<basMoneyLedger::KakeiboRec> m_list;
    bool m_loaded = false;
    bool m_unloaded = false;
};

// The income and expense lists with the choice between budget and actual amounts.
class LedgerTotalsDialog : public LedgerDialog
{
    Q_OBJECT
public:
    // 0 予算, 1 実際につけた家計簿の集計.
    int kind() const;

protected:
    LedgerTotalsDialog(const QString& formName, const QString& caption, int startKind,
                       const QString& instruction, QWidget* owner);
    void clearLists() override;
    void fillLists(int16_t kakeiCd) override;
    void SubColWidth();

    std::array<platform::flexgrid::FlexGrid*, 2> grdKakeibo{};
    std::array<QRadioButton*, 2> optKind{};
    QWidget* m_buttons = nullptr;
};

// "家計簿データ": a click on an item sends its amount in 10,000 yen to the rate dialog.
class frmKakeibo1 : public LedgerTotalsDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmKakeibo1");
    explicit frmKakeibo1(QWidget* owner = nullptr);
    // The block of the row the rate dialog fills: 1 income only, 3 expenses only.
    void setActiveGrdNo(int16_t block);
    void grdClick(int list);

Q_SIGNALS:
    void GrdClick(int32_t amount);
};

// "家計簿データからプランをたてる": copies the items of the chosen kind into the money plan.
class frmKakeibo2 : public LedgerTotalsDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmKakeibo2");
    explicit frmKakeibo2(QWidget* owner = nullptr);
    void cmdCopy_Click();

Q_SIGNALS:
    void KCopyClick(const QStringList& incomeNames, const std::vector<int32_t>& incomeYen,
                    const QStringList& expenseNames, const std::vector<int32_t>& expenseYen);

protected:
    void clearLists() override;
    void fillLists(int16_t kakeiCd) override;

private:
    QPushButton* cmdCopy = nullptr;
};

// "家計簿貯蓄コピー": the ledger's accounts with their holders and balances.
class frmKakeibo3 : public LedgerDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmKakeibo3");
    explicit frmKakeibo3(QWidget* owner = nullptr);
    void cmdCopy_Click();

Q_SIGNALS:
    void KCopyClick(const QStringList& accounts, const QStringList& holders,
                    const std::vector<int32_t>& amounts);

protected:
    void clearLists() override;
    void fillLists(int16_t kakeiCd) override;

private:
    platform::flexgrid::FlexGrid* grdKakeibo = nullptr;
    QPushButton* cmdCopy = nullptr;
};

}  // namespace lifeplanner
