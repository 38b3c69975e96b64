#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <optional>

#include "common/ui/Drafts.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/data/basIOJidou.h"
#include "homeledger/entryaids/EntryAidWindows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace homeledger {

// "自動記入設定": the ledger's automatic entries (rent, salary, standing transfers). Registering
// an entry posts every occurrence of the open year into the cash book at once; changing or
// deleting it takes its posted rows out again. Items come from the item picker through
// CHimoku (TekiyouNotify), a transfer's accounts through Kouza2Notify. Closing raises
// ULoadForm(1) when anything was stored, else ULoadForm(0); the window deletes itself.
class frmJidou : public JidouWindow,
                 public HimokuSubscriber,
                 public KouzaSubscriber,
                 public TaniSubscriber
{
    Q_OBJECT
public:
    explicit frmJidou(QWidget* parent = nullptr);
    ~frmJidou() override;

    QString Keyget() const override { return kFormName; }
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t& pPackCode,
                       int16_t& pPullDays) override;
    // The transfer's accounts: source and destination; both -1 means cancelled.
    Q_SLOT void Kouza2Notify(const QString& fromName, const QString& toName, int fromCd, int toCd);
    // The account editor's news: 1, 2, 3, 7 and 10 mark the accounts changed; 4 (the editor
    // closed) rebuilds the account list when they did.
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;
    // The unit editor's news: 0 chosen, 1 removed, 2 added, 3 renamed.
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    // Draws the entry list for the print dialog; 0 printed, 1 nothing drawn.
    Q_INVOKABLE int PRStart(int option);
    // Shows an entry typed and not registered, left as a draft at the session's end, on the
    // entry it was typed on (a new one when none), changed; false when it is not of the open
    // ledger, names what the ledger lacks, or something is typed here already.
    bool SubOpenDraft(const common::drafts::Draft& draft);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SubFillList();
    void SubKouzaListSet();
    void onPrint();
    void SubJidouClear();
    bool FncJidouCheck();
    JidouRecord SubJidouGetForm() const;
    bool isTransfer() const;
    bool askToRegister();
    void onSelect();
    void onPickItem();
    void onNew();
    bool onRegister();
    void onDelete();
    void setDirty() { m_dirty = true; }
    // What the close would ask to register, as a draft; nothing when nothing is typed.
    std::optional<common::drafts::Draft> draft() const;

    QListWidget* List1 = nullptr;
    QComboBox* cboJidouType = nullptr;
    QComboBox* cmbDay = nullptr;
    QComboBox* cmbMonth = nullptr;
    QLabel* lblHimoku = nullptr;
    QPushButton* lblHimoku2 = nullptr;
    QLineEdit* txtKingaku = nullptr;
    QComboBox* cboKouza = nullptr;
    QPushButton* lblKouza = nullptr;
    QLineEdit* txtRyo = nullptr;
    QComboBox* cmbTani = nullptr;
    QLineEdit* txtBikou = nullptr;
    QPushButton* btn[4] = {};
    QPushButton* btnPrint = nullptr;

    uint8_t m_hmkType = 0;
    int32_t m_hmkSeqCd = 0;
    int16_t m_bank1 = 0;
    int16_t m_bank2 = 0;
    int m_lastTani = -1;
    int m_lastKouza = 0;
    bool m_dirty = false;
    bool m_changed = false;
    bool m_closing = false;
    bool m_kouzaChanged = false;
    QPointer<QWidget> mfrmPrSelect;
    QPointer<QWidget> m_picker;
};

}  // namespace homeledger
