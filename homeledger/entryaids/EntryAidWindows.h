#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <cstdint>

// The entry aids as the ledger windows see them. The books open these windows by form name
// through the window registry and hear back through the signals declared here, so they never
// include the windows' own headers; each window of homeledger/entryaids derives from its view.
namespace homeledger {

// "frmBikouSet", the remark phrase editor. Every stored change is announced at once through
// BikouEdit (kind 2 added, 3 replaced, 1 deleted, 6 order saved); closing raises ULoadForm with
// the changed flag (1 when anything was stored) and the phrase selected at that moment (0 and
// an empty text when none).
class BikouSetWindow : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmBikouSet");

    using QDialog::QDialog;

    // Shows the editor modally from a ledger's remark cell, on the text typed there, and
    // deletes it afterwards. Returns the phrase selected when it closed (empty when none);
    // listChanged tells whether any phrase was stored meanwhile.
    static QString FncPickModal(BikouSetWindow* editor, const QString& typed, bool& listChanged);

Q_SIGNALS:
    void BikouEdit(int kind, int code, const QString& text);
    void ULoadForm(int changed, int code, const QString& text);

protected:
    // The text the phrase box starts with.
    virtual void SetTyped(const QString& text) = 0;
};

// "frmJidou", the automatic entries. Closing raises ULoadForm(1) when anything was stored (rows
// of the shown year may have been posted or removed), else ULoadForm(0).
class JidouWindow : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmJidou");

    using QDialog::QDialog;

Q_SIGNALS:
    void ULoadForm(int changed);
};

// "frmSuitouAssist", the quick-input window: the application has one. It asks its ledger window
// for the selected rows (GetSelectData, answered by SubDataSet calls) and hands a clicked entry
// over (ListClick); ULoadForm says it closed.
class SuitouAssistWindow : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmSuitouAssist");

    using QWidget::QWidget;

    // The application's one quick-input window: the open one, else a new one from the window
    // registry owned by owner (null when none is registered).
    static SuitouAssistWindow* FncInstance(QWidget* owner);

    // One selected ledger row for "リストに登録", counted from 1.
    virtual void SubDataSet(int32_t pSelectCnt, uint8_t pHmkType, int32_t pHmkSeqCd,
                            const QString& pHmkNm, int32_t pPrice, const QString& pMemo) = 0;

Q_SIGNALS:
    void ULoadForm();
    void GetSelectData();
    void ListClick(uint8_t pHmkType, int32_t pHmkSeqCd, const QString& pHmkNm, int32_t pPrice,
                   const QString& pMemo);
};

// "frmSuitouSet", the cash book's settings hub. ULoadForm tells the owner that the hub closed;
// SyokiSet that the initial settings closed.
class SuitouSetWindow : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmSuitouSet");

    using QDialog::QDialog;

    // The ledger window the hub's setting windows report to.
    virtual void SetForm(QWidget* form) = 0;

Q_SIGNALS:
    void ULoadForm();
    void SyokiSet();
};

}  // namespace homeledger
