#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// The family control that windows listing the household's members hold (invisibly): it opens
// the registration window of the family registry "Family.mdb" of the common data folder and
// reports that the registry changed. The suite utility puts its own registration window in
// place through SetEditor; until it does, a small window that adds members is used.
namespace platform::familyctl {

// What an editor answers: whether the registry was changed.
using Editor = std::function<bool(QWidget* parent, const QString& comFolder, int16_t mode)>;

class ComFamily : public QObject
{
    Q_OBJECT

public:
    explicit ComFamily(QObject* parent = nullptr);

    // The folder that holds "Family.mdb" (data root + the common folder).
    void setComFolder(const QString& folder) { m_comFolder = folder; }
    QString comFolder() const { return m_comFolder; }

    // Shows the registration window modally over parent; FamilyChange is raised when the
    // registry was changed. False when the window could not be shown.
    bool FamilyEdit(QWidget* parent, int16_t mode);
    // Lets go of the registration window (nothing stays open after FamilyEdit returns).
    void FamilyEnd() {}

    // The editor the suite utility provides; an empty one puts back the small window.
    static void SetEditor(Editor editor);

Q_SIGNALS:
    void FamilyChange();

private:
    QString m_comFolder;
};

// The small window's work without widgets: adds one member named name (trimmed) to
// 家族メンバー of comFolder + "Family.mdb" with the next code and the next display position
// (the largest of the stored rows plus 1, 1 in an empty table); everything else 0 or empty.
// The new code, or 0 with a Japanese message in error when the name is empty or the registry
// cannot be written.
int32_t FncAddMember(const QString& comFolder, const QString& name, QString* error);

}  // namespace platform::familyctl
