#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/Drafts.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/frmKinkobanList.h"
#include "homeledger/data/basIOCredit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace homeledger {

class frmCreditSetRevo;

// "クレジットカード設定": the register of the ledger's credit cards. Each card has its withdrawal
// account, closing day, withdrawal month and day and its payment terms (edited in
// frmCreditSetRevo); cards are never deleted, only cancelled. As a picker (hensyu 0) a click
// reports the card through CCREDIT (notice 0) and hides the window. Every save goes through
// CreditBook, which commits the card and its payment item first; only then do the list,
// CreditTbl and the notices to the open windows change. A failed save keeps the input.
class frmCreditSet : public QDialog, public KouzaSubscriber, public KinkobanReceiver
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyu WRITE setHensyu)
    Q_PROPERTY(int uMode READ uMode WRITE setUMode)
    Q_PROPERTY(int ProPrintModal READ printModal WRITE setPrintModal)
    Q_PROPERTY(QString ProEditText READ editText WRITE setEditText)
    Q_PROPERTY(QObject* SetForm READ callForm WRITE setCallForm)

public:
    explicit frmCreditSet(QWidget* parent = nullptr);
    ~frmCreditSet() override;

    QString Keyget() const override { return objectName(); }
    int hensyu() const { return m_hensyu; }
    void setHensyu(int v) { m_hensyu = int16_t(v); }
    int uMode() const { return m_uMode; }
    void setUMode(int v) { m_uMode = int16_t(v); }
    int printModal() const { return m_printModal; }
    void setPrintModal(int v) { m_printModal = int16_t(v); }
    QString editText() const { return m_editText; }
    void setEditText(const QString& v) { m_editText = v; }
    QObject* callForm() const { return m_callForm.data(); }
    void setCallForm(QObject* form) { m_callForm = form; }

    // The card being edited, as the next 登録 would start from it.
    const CreditRecord& workingRecord() const { return m_work; }
    bool changed() const { return m_changed; }

    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) override;
    void YokinNotify(QString&, QString&, QString&, QString&, QString&, int32_t&) override {}
    void CardNotify(QString& cardNm, QString& bankNm, int16_t& simeDay, QString& hikiMonth,
                    int16_t& hikiDay) override;
    // Called back by the print dialog by name: draws the card list; 1 when nothing was printed.
    Q_INVOKABLE int PRStart(int shorino);
    // Shows a card typed and not registered, left as a draft at the session's end, on the card
    // it was typed on (a new one when none), changed; false when it is not of the open ledger,
    // names what the ledger lacks, or something is typed here already.
    bool SubOpenDraft(const common::drafts::Draft& draft);

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    // The name box opens the input method while it has the focus and closes it on leaving.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void loadWindow();
    void setEditMode(bool edit);
    void fillKouzaCombo(int16_t bankType, int16_t felicaExclusion);
    void clearFields();
    void toNewCard();
    void listClicked(QListWidgetItem* item);
    void kouzaClicked(int index);
    void showCard(const CreditRecord& card);
    // The unsaved-change question; false when the caller must stop.
    bool askUnsaved();
    QListWidgetItem* selectedCard() const;
    bool save(int mode);
    bool saveNewOrUpdate();
    void detailsClicked();
    void zivClicked();
    void printClicked();
    void notify(const QString& message, int16_t code, int16_t number);
    // What the close would ask to register, as a draft; nothing when nothing is typed.
    std::optional<common::drafts::Draft> draft() const;

    QListWidget* List = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btn2 = nullptr;
    std::array<QPushButton*, 5> btn{};
    QLabel* imgPic = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txt = nullptr;
    QComboBox* cboKouza = nullptr;
    QLabel* lblKouza = nullptr;
    std::array<QComboBox*, 3> cmb2{};
    QPushButton* cmdRevo = nullptr;
    QCheckBox* Check1 = nullptr;

    int16_t m_hensyu = 0;
    int16_t m_uMode = 0;
    int16_t m_printModal = 0;
    QString m_editText;
    QPointer<QObject> m_callForm;
    bool m_edit = false;
    bool m_changed = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_kouzaGuard = false;
    bool m_kouzaChanged = false;
    int m_prevKouza = -1;
    CreditRecord m_work;
    QPointer<frmCreditSetRevo> EvtFrmCreditRevo;
    QPointer<QWidget> mfrmPrSelect;
};

}  // namespace homeledger
