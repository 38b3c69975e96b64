#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// The family control that windows listing the household's members hold (invisibly): it opens
// the registration window of the family registry "Family.mdb" of the common data folder and
// reports that the registry changed. A test puts its own editor in place through SetEditor;
// otherwise the registration window frmFamily is shown.
namespace platform::familyctl {

// What an editor answers: whether the registry was changed.
using Editor = std::function<bool(QWidget* parent, const QString& comFolder, int16_t mode)>;

// One member as the pick hands it over: code, name, birth date yyyymmdd (0 none).
struct PickedMember
{
    int32_t KazokuCd = 0;
    QString KazokuNm;
    int32_t BirthDate = 0;
    uint8_t SexFlg = 0;  // 1 female, 2 male, 0 unknown
};
// A picker: shows the members and fills member with the one chosen; false when none was.
using Picker = std::function<bool(QWidget* parent, const QString& comFolder, PickedMember& member)>;

// The members of comFolder + "Family.mdb" in display order (empty when it cannot be read).
QList<PickedMember> FncReadMembers(const QString& comFolder);

class ComFamily : public QObject
{
    Q_OBJECT

public:
    explicit ComFamily(QObject* parent = nullptr);

    // The folder that holds "Family.mdb" (data root + the common folder).
    void setComFolder(const QString& folder) { m_comFolder = folder; }
    QString comFolder() const { return m_comFolder; }
    // The organizer folder, where a new member's diary and health settings go; without one,
    // the organizer folder "DirName.ini" names beside the common folder.
    void setOrbFolder(const QString& folder) { m_orbFolder = folder; }

    // Shows the registration window modally over parent; at its end RegistrationEnd tells
    // what happened (0 nothing, 1 a change, 2 a member was added) and FamilyChange is raised
    // when the registry was changed. False when the window could not be shown.
    bool FamilyEdit(QWidget* parent, int16_t mode);
    // Lets go of the registration window (nothing stays open after FamilyEdit returns).
    void FamilyEnd() {}

    // An editor in place of the registration window; an empty one puts the window back.
    static void SetEditor(Editor editor);

    // Shows the member list modally over parent; a member chosen raises MemberPicked. False
    // when nothing was chosen.
    bool FamilySelect(QWidget* parent);
    // The picker a window or a test puts in place; an empty one puts back the member list.
    static void SetPicker(Picker picker);

    // Opens a window of the control beside the caller, without blocking it, its top left corner
    // at (left, top) in twips on the screen: mode 0 the member list to pick from (a member
    // chosen raises MemberPicked and closes it), mode 2 the registration window, in which
    // "選択" picks the member under the cursor (MemberPicked) and every member added or changed
    // raises MemberChanged. Its end raises WindowClosed with its last place. False for another
    // mode, or while a window of this control is open.
    bool FamilyShow(QWidget* parent, int16_t mode, float left, float top);
    // Closes the window FamilyShow opened, without WindowClosed: the caller is going.
    void FamilyClose();
    bool isShown() const { return m_shown != nullptr; }

Q_SIGNALS:
    void FamilyChange();
    // The end of a registration; "Family.mdb" is up to date when it comes.
    void RegistrationEnd(quint8 pFlag);
    // sexFlg is the stored SexFlg (0 when unknown); birthDate yyyymmdd, 0 for none.
    void MemberPicked(int32_t kazokuCd, const QString& kazokuNm, int16_t sexFlg, int32_t birthDate);
    // A member of the registration window that FamilyShow opened was stored: kind 1 added,
    // 2 changed; birth date yyyymmdd (0 none), sex 1 female or 2 male, and its picture's code.
    void MemberChanged(quint8 kind, int32_t kazokuCd, const QString& kazokuNm, int32_t birthDate,
                       quint8 sexFlg, int16_t iconCd);
    // The window FamilyShow opened has closed: result 0 nothing done, 1 a member was picked
    // (mode 0), 2 the registry was changed (mode 2); its last top left corner in twips.
    void WindowClosed(quint8 result, float left, float top);

private:
    QString m_comFolder;
    QString m_orbFolder;
    QPointer<QWidget> m_shown;
};

// The small window's work without widgets: adds one member named name (trimmed) to
// 家族メンバー of comFolder + "Family.mdb" with the next code and the next display position
// (the largest of the stored rows plus 1, 1 in an empty table); everything else 0 or empty.
// The new code, or 0 with a Japanese message in error when the name is empty or the registry
// cannot be written.
int32_t FncAddMember(const QString& comFolder, const QString& name, QString* error);

}  // namespace platform::familyctl
