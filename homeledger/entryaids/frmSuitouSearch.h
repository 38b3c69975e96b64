#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/data/SuitouRecord.h"
#include "homeledger/entryaids/SuitouSearchOwner.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace homeledger {

// "出納帳の検索": rows of the open year's cash book by item or by remark, from a start date toward
// the past or the future. The owner (the cash book "frmSuitouG" or the passbook "frmSuitouK")
// sees its own side of the book; picking a hit calls the owner's SearchResult(date, type,
// item) by name. The item and remark of the last search are offered again.
class frmSuitouSearch : public QDialog, public HimokuSubscriber, public KakeiCalledWindow
{
    Q_OBJECT
    Q_PROPERTY(int ProKouzaCd READ kouzaCd WRITE setKouzaCd)
public:
    static inline const QString kFormName = QStringLiteral("frmSuitouSearch");

    explicit frmSuitouSearch(QWidget* parent = nullptr);
    ~frmSuitouSearch() override;

    void SetForm(QWidget* owner);
    int kouzaCd() const { return m_kouzaCd; }
    void setKouzaCd(int value) { m_kouzaCd = int16_t(value); }
    int32_t StartYmd() const { return m_startYmd; }

    QString Keyget() const override { return kFormName; }
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    bool SubCallStart(int16_t kakeiCd, QWidget* caller) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cashBook() const;
    void SubStartDate();
    void openItemTree();
    void onSearch();
    void onBikouEdited(const QString& text);
    void onPick(int row);
    void showHits(const std::vector<SuitouRecord>& hits, bool remark);

    QPointer<QWidget> m_owner;
    int16_t m_kouzaCd = 0;
    int32_t m_startYmd = 0;
    QStringList m_bikou;
    QComboBox* cmbTuki = nullptr;
    QComboBox* cmbHi = nullptr;
    QRadioButton* optKikan[2] = {};
    QRadioButton* optSearch[2] = {};
    QLabel* lblHimokuNm = nullptr;
    QComboBox* cboBikou = nullptr;
    QPushButton* cmdSearch = nullptr;
    QTableWidget* grdList = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace homeledger
