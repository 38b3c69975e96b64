#pragma once

#include <cstdint>

#include "homeledger/entryaids/EntryAidWindows.h"

class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPushButton;

namespace homeledger {

// The remark phrase editor "備考": add, replace, delete and reorder the phrases the ledger
// windows offer in their remark lists. Every stored change is announced at once through
// BikouEdit (kind 2 added, 3 replaced, 1 deleted, 6 order saved); closing raises ULoadForm
// with the changed flag (1 when anything was stored) and the phrase selected at that moment
// (0 and an empty text when none).
class frmBikouSet : public BikouSetWindow
{
    Q_OBJECT
public:
    explicit frmBikouSet(QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void SetTyped(const QString& text) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SubLoad();
    void SubUnload();
    void SubResetEntry();
    void onListClicked();
    void onInsert();
    void onUpdate();
    void onDelete();
    void onMove(int step);
    void onSaveOrder();

    QListWidget* lstBikou = nullptr;
    QLineEdit* txtBikou = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdSort[3] = {};
    QPushButton* btn2 = nullptr;
    bool m_changed = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
