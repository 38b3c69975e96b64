#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "socialbook/app/OtukiaiWindow.h"

// What the public class, the start dispatch and the card window ask of the social book's list
// window and of its postcard hand-over dialog. The windows themselves live with the list and
// the hand-over; the program registers them by form name ("frmList", "frmAddQuill").
namespace socialbook {

class OtukiaiListWindow : public OtukiaiWindow
{
    Q_OBJECT

public:
    using OtukiaiWindow::OtukiaiWindow;
    // Loads the window on its first call and shows it modeless.
    virtual void ShowList() = 0;
    // The whole active book handed to the postcard program without a window: raises
    // QuillLoad2 with the file and then ULoadForm.
    virtual void SubCallHagakiHide() = 0;
    // 1 while the list is the visible working window.
    virtual int16_t VisibleMode() const = 0;
    virtual void setVisibleMode(int16_t mode) = 0;
    // The address cards found by the gift-partner search: shown on the address list alone.
    virtual void OtuToAddNotify(std::vector<int32_t>& pRecSeqCd, int32_t& pDataNum) = 0;
    virtual void SearchNotify() = 0;

Q_SIGNALS:
    void QuillLoad(const QString& pCsvName);
    void QuillLoad2(const QString& pCsvName);
};

// The postcard hand-over dialog as the list window and the start dispatch use it.
class AddQuillDialog
{
public:
    virtual ~AddQuillDialog() = default;
    // 1 called from the list's postcard command.
    virtual void ProQuillCallMode(int16_t mode) = 0;
    // Writes the file with the rows chosen; true when it was written.
    virtual bool FncCallHagaki() = 0;
    // Writes the file with every card of the active book, without showing anything; true
    // when it was written.
    virtual bool SubCallHagakiHide() = 0;
    // Shows the waiting notice, reads the returned file back and closes.
    virtual void SubRetHagaki() = 0;
};

// The naming dialog of the address books ("frmAddressNm") as the list window uses it: shown
// modally, it answers the edit result (1 a name confirmed, 0 cancelled) and the trimmed name.
class AddressNameDialog
{
public:
    virtual ~AddressNameDialog() = default;
    virtual void ProEditType(int16_t type) = 0;  // 0 create, 1 rename
    virtual void ProAddressNum(int32_t count) = 0;
    virtual void ProAddressNm(const QString& name) = 0;
    // Shows the dialog modally over the owner; pEditMode and pName as its ULoadForm gives them.
    virtual void FncShowModal(QWidget* owner, int16_t& pEditMode, QString& pName) = 0;
};

// The choice dialog of the gift-partner search ("frmOtuAddSel"): shown modally; 0 cancelled, 1
// every shown row, 2 the selected rows.
class OtuAddSelDialog
{
public:
    virtual ~OtuAddSelDialog() = default;
    virtual int16_t FncShowModal(QWidget* owner) = 0;
};

// The gift-partner search ("frmOtuAdd"): modeless, owned by the list window.
class OtuAddDialog
{
public:
    virtual ~OtuAddDialog() = default;
    virtual void ProActMainTabIdx(int16_t index) = 0;
    virtual void NotifyOtuAddSearch(QStringList& pRecSeqCd, int32_t& pDataNum) = 0;
};

}  // namespace socialbook
