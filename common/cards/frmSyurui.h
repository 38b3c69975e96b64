#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPushButton;

namespace common {
class clsDBIO;
}

// The editor of one pick list (table 選択入力項目, one KubunCd): add, replace and delete its
// entries, names kept unique. When it closes it refills the caller's combos and reports.
// List numbers 100 and above make it a picker instead: the people of the active address book,
// and for the one clicked the person and the family members; a name clicked there goes into
// the caller's combo, cut to 20 bytes, and the picker stays open for another.
namespace common::cards {

class frmSyurui : public QDialog
{
    Q_OBJECT

public:
    explicit frmSyurui(QWidget* parent = nullptr);
    ~frmSyurui() override;

    // Call before showing. A limit of 0 means 20 bytes.
    void SubDispWindow(clsDBIO* pDB, uint8_t pKubunCd, int16_t pTxtLength,
                       const QString& pWindowsTitle, QComboBox* pCallCbo, QComboBox* pCallCbo2,
                       QComboBox* pCallCbo3);
    // Entries that may not be added.
    void SubSetUseless(int16_t pUselessNum, const QStringList& pUselessStr);

Q_SIGNALS:
    void ULoadForm(uint8_t pKubunCd, uint8_t pEditFlg, const QString& pFirstEditNm);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString condition(const QString& name) const;
    void onAdd();
    void onReplace();
    void onDelete();
    void unload();

    clsDBIO* m_db = nullptr;
    uint8_t m_kubun = 0;
    int16_t m_limit = 20;
    QPointer<QComboBox> m_cbo[3];
    QStringList m_useless;
    QString m_firstEditNm;
    uint8_t m_editFlg = 0;
    bool m_unloaded = false;
    bool picker() const { return m_kubun >= 100; }
    void pickPerson(QListWidgetItem* item);
    void pickName(QListWidgetItem* item);
    QListWidget* List = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* lbl0 = nullptr;
    QLabel* lbl1 = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdUpd = nullptr;
    QPushButton* cmdDel = nullptr;
};

}  // namespace common::cards
