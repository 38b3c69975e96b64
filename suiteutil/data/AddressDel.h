#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The work of the address-book deletion window without widgets: the social book's address
// books with the number of addresses in each, the deletion of one and the choice of the
// active address book afterwards.
namespace suiteutil {

struct AddressBookEntry
{
    int32_t AddressCd = 0;
    QString AddressNm;
    int32_t count = 0;  // addresses; 0 when the book is empty or cannot be read
};

class AddressDel
{
public:
    // Reads every address book of "SetAdd.mdb" in AddressCd order with its count. False (and
    // no entries) when the settings do not open.
    bool FncLoad();
    const QList<AddressBookEntry>& entries() const { return m_entries; }

    // Deletes address book index: its folder (renamed aside first and removed only after its
    // row is gone, so a failure puts both back), its row, and its backup copy once the settings
    // have been compacted. A book whose folder is already gone only loses its row. message
    // holds what to tell the user on failure.
    bool FncDeleteBook(int index, QString* message);

    // When no address book is active, the one with the smallest code becomes active.
    void SubEnsureActive();

    // Compacts "SetAdd.mdb" with its backup copy.
    static bool FncPackSettings();

    // Finishes the address-book deletions a kill interrupted (as KakeiboDel does for ledgers).
    static bool FncFinishInterrupted();

private:
    QList<AddressBookEntry> m_entries;
};

}  // namespace suiteutil
