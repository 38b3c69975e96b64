#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/Drafts.h"
#include "homeledger/app/frmKinkobanList.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace homeledger {

// "口座設定": the ledger's ordinary accounts, asset accounts and FeliCa cards with their opening
// balances of the data year. As a picker (selection mode) a click reports the account through
// cKouza and hides the window; in edit mode the user registers, changes, cancels, resumes,
// deletes and prints accounts. Every change of several rows is written whole or not at all.
class frmKouzaSet : public QDialog, public KinkobanReceiver
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyu WRITE setHensyu)
    Q_PROPERTY(int uMode READ uMode WRITE setUMode)
    Q_PROPERTY(QString ProKouzaFlag READ kouzaFlag WRITE setKouzaFlag)
    Q_PROPERTY(int ProEditType READ editType WRITE setEditType)
    Q_PROPERTY(QString ProEditText READ editText WRITE setEditText)
    Q_PROPERTY(int ProCardType READ cardType WRITE setCardType)
    Q_PROPERTY(int ProPrintModal READ printModal WRITE setPrintModal)
    Q_PROPERTY(QObject* SetForm READ callForm WRITE setCallForm)

public:
    explicit frmKouzaSet(QWidget* parent = nullptr);
    ~frmKouzaSet() override;

    QString Keyget() const { return objectName(); }
    int hensyu() const { return m_hensyu; }
    void setHensyu(int v) { m_hensyu = int16_t(v); }
    int uMode() const { return m_uMode; }
    void setUMode(int v) { m_uMode = int16_t(v); }
    QString kouzaFlag() const { return QString::number(m_kind); }
    void setKouzaFlag(const QString& v) { m_kind = uint8_t(v.toInt()); }
    int editType() const { return m_editType; }
    void setEditType(int v) { m_editType = int16_t(v); }
    QString editText() const { return m_editText; }
    void setEditText(const QString& v) { m_editText = v; }
    int cardType() const { return m_cardType; }
    void setCardType(int v) { m_cardType = uint8_t(v); }
    int printModal() const { return m_printModal; }
    void setPrintModal(int v) { m_printModal = int16_t(v); }
    QObject* callForm() const { return m_callForm.data(); }
    void setCallForm(QObject* form) { m_callForm = form; }

    void YokinNotify(QString& bankNm, QString& sitenNm, QString& kouzaNo, QString& personNm,
                     QString& memo, int32_t& balance) override;
    void CardNotify(QString&, QString&, int16_t&, QString&, int16_t&) override {}
    // Called back by the print dialog by name: draws the list; 1 when nothing was printed.
    Q_INVOKABLE int PRStart(int option);
    // Shows an account typed and not registered, left as a draft at the session's end, on the
    // account it was typed on (a new one when none), changed; false when it is not of the open
    // ledger and year, names what the ledger lacks, or something is typed here already.
    bool SubOpenDraft(const common::drafts::Draft& draft);

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void loadWindow();
    void setEditMode(bool edit);
    void SubSetKouzaList();
    void SubClearInput();
    void listClicked(QListWidgetItem* item);
    void optClicked(int index);
    // The unsaved-change question; false when the caller must stop.
    bool askUnsaved();
    bool registerClicked();
    void newClicked();
    void cancelClicked();
    void deleteClicked();
    void zivClicked();
    void printClicked();
    void cardKindChosen(int index);
    void notify(const QString& message, int16_t code, int16_t syori, int16_t opt);
    int16_t optOfList() const;
    void rebuildKouzaTbl();
    int16_t say(const QString& text, int32_t buttons = 0, const QString& title = QString());
    // What the close would ask to register, as a draft; nothing when nothing is typed.
    std::optional<common::drafts::Draft> draft() const;

    QListWidget* List = nullptr;
    QLabel* lbl0 = nullptr;
    std::array<QRadioButton*, 3> opt{};
    QPushButton* btnPrint = nullptr;
    QPushButton* btn2 = nullptr;
    std::array<QPushButton*, 6> btn{};
    QGroupBox* Frame1 = nullptr;
    std::array<QLineEdit*, 5> Txt{};
    QPlainTextEdit* Txt5 = nullptr;
    QComboBox* cboSyurui = nullptr;
    QLabel* lblHimokuNm = nullptr;
    QLabel* lblHikokuCd = nullptr;

    int16_t m_hensyu = 0;
    int16_t m_uMode = 0;
    uint8_t m_kind = 0;
    int16_t m_editType = -1;
    QString m_editText;
    uint8_t m_cardType = 0;
    int16_t m_printModal = 0;
    QPointer<QObject> m_callForm;
    QString m_noun = QStringLiteral("口座");
    bool m_edit = false;
    bool m_changed = false;
    bool m_guard = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    QPointer<QWidget> m_prSelect;
};

}  // namespace homeledger
