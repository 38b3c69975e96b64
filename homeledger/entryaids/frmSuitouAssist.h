#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/SuitouAssist.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

// The quick-input window "クイック入力": the user's frequent entries (item, amount, remark and
// a use count). "リストに登録" asks the ledger window for its selected rows (GetSelectData,
// answered by SubDataSet calls) and stores each as a new entry; a click on an entry's item
// hands it to the ledger window (ListClick) and counts the use. Amount and remark are edited in
// place; counts and edits are stored when "行削除" is used and when the window closes. The
// application has one such window; ULoadForm says it closed.
class frmSuitouAssist : public SuitouAssistWindow
{
    Q_OBJECT
public:
    // The client area is this many pixels high plus a whole number (at least one) of steps.
    static constexpr int kBaseHeight = 372;
    static constexpr int kStep = 20;
    // The hint and the two buttons under the list side by side: 8250 twips.
    static constexpr int kMinWidth = 550;

    explicit frmSuitouAssist(QWidget* parent = nullptr);

    // One selected ledger row for "リストに登録", counted from 1.
    void SubDataSet(int32_t pSelectCnt, uint8_t pHmkType, int32_t pHmkSeqCd, const QString& pHmkNm,
                    int32_t pPrice, const QString& pMemo) override;
    // 0 by use count, 1 by reading.
    uint8_t sortOrder() const { return m_sort; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry
    {
        AssistRecord rec;
        QString name;
        QString yomi;
        uint8_t flag = 0;  // 0 unchanged, 1 changed, 2 deleted
    };

    void SubGridInit();
    void SubListLoad();
    void SubGridRowSet(int row, int index);
    void SubGridColor();
    void SubListSort();
    void SubSortSet(uint8_t order);
    void SubSortShow();
    void SubListAdd();
    void SubListDelete(const std::vector<int>& selected);
    bool FncListSave();
    void SubReload();
    void onGridClick();
    void onDelete();
    void onRegister();
    void SubLayout();

    platform::flexgrid::FlexGrid* grdAssist = nullptr;
    QRadioButton* optSort[2] = {};
    QToolButton* imgEditT0 = nullptr;
    QLabel* lbl0 = nullptr;
    QPushButton* cmdEdit1 = nullptr;
    QPushButton* cmdClose = nullptr;
    std::vector<Entry> m_list{1};  // entries 1..n; 0 unused
    std::vector<Entry> m_handOver{1};
    uint8_t m_sort = 9;
    bool m_layoutBusy = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
