#pragma once

#include <functional>
#include <vector>

// What the address book's windows offer each other when they are made by form name.
namespace addressbook {

class CAddressbooklistView;

// The card sheet (form "CPropAddressbookCard"): add mode for position 0, else the record at
// that 1-based position of the list.
class ICardSheet
{
public:
    virtual ~ICardSheet() = default;
    virtual void SetRecordPosition(int position) = 0;
    // Called after a record was stored, with its position in the list (0 when filtered out).
    std::function<void(int)> onStored;
    // Called when a change on the sheet concerns the postcard program before it is stored.
    std::function<void()> onRecordChanged;
};

// The search and duplicate dialogs (forms "CSearchDlg", "CDuplicateDlg") work on the list.
class IListDialog
{
public:
    virtual ~IListDialog() = default;
    virtual void SetListView(CAddressbooklistView* view) = 0;
};

}  // namespace addressbook
