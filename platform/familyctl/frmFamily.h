#pragma once

#include <QDialog>
#include <QIcon>
#include <cstdint>

#include "platform/familyctl/FamilyStore.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QComboBox;
class QLabel;
class QRadioButton;

namespace platform::familyctl {

// The pictures behind IconCd 1 to kIconCount (0 is no picture), drawn here.
constexpr int kIconCount = 8;
QIcon FncMemberIcon(int16_t iconCd, int size = 32);

// The family registration window: the family's name and its members, which the user adds,
// changes, takes off the list (kept with DispNo -1) and puts in order. Every change is written
// at once. changeFlag() tells what happened: 0 nothing, 1 a change, 2 a member was added.
class frmFamily : public QDialog
{
    Q_OBJECT

public:
    frmFamily(const QString& comFolder, const QString& orbFolder, QWidget* parent = nullptr);
    uint8_t changeFlag() const { return m_flag; }
    // Offers "選択", which hands the member under the cursor to the caller (MemberPicked) and
    // keeps the window open.
    void setPickable(bool pickable);

Q_SIGNALS:
    void MemberPicked(const platform::familyctl::RegistryMember& member);
    // A member was stored: kind 1 added, 2 changed.
    void MemberStored(quint8 kind, const platform::familyctl::RegistryMember& member);

private:
    void reload(int32_t selectCode);
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdHide_Click();
    void cmdMove_Click(int step);
    void txtFamilyNm_Done();
    bool editMember(RegistryMember& member, const QString& caption);
    void failed(const QString& message);
    int32_t currentCode() const;

    FamilyStore m_store;
    QString m_orbFolder;
    QLineEdit* m_familyNm = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_select = nullptr;
    uint8_t m_flag = 0;
};

// The window of one member: name, birth date in the Western calendar or an era, sex, picture.
class frmFamilyMember : public QDialog
{
    Q_OBJECT

public:
    explicit frmFamilyMember(QWidget* parent = nullptr);
    void setMember(const RegistryMember& member);
    // The member as typed; false (with the message shown) while something cannot be stored.
    bool FncTake(RegistryMember& member);

private:
    QLineEdit* m_name = nullptr;
    QComboBox* m_era = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_month = nullptr;
    QLineEdit* m_day = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QListWidget* m_icons = nullptr;
    QLabel* m_message = nullptr;
};

}  // namespace platform::familyctl
