#pragma once

#include "postcardprint/engine/CsvPerson.h"

namespace postcardprint {

// The link to the address records that the address-side document pages through: the count,
// the address book's current record, moving it, and one record at a time. This base is the
// link without an address book: no records, no current record, and every move refused. The
// address book's side of it is the application's.
class CsvDataBase
{
public:
    virtual ~CsvDataBase() = default;

    // Finds the address book and tells it this side is there; 1 when it was found.
    virtual int Connect() { return 0; }
    // Forgets the address book without telling it.
    virtual void Forget() {}
    // Prepares the exchange and connects; -1 after its message when it cannot be prepared.
    virtual int MapSharedMemory() { return Connect(); }
    // Tells the address book this side leaves, and ends the exchange.
    virtual void Disconnect() {}
    virtual bool IsConnected() const { return false; }

    // The number of address records of the connected address book; 0 without one.
    virtual int GetRecordCount() const { return 0; }
    int GetCount() const { return GetRecordCount(); }
    // The address book's current record (from 0); -1 without an address book.
    virtual int GetCurrentIndex() const { return -1; }
    // Asks the address book to make the record current; its answer, -1 without an address
    // book.
    virtual int MoveTo(int index)
    {
        (void)index;
        return -1;
    }
    // The record at the index in the link's own record, valid until the next call; the record
    // stays empty when the address book gives none.
    CsvPerson* GetRecord(int index)
    {
        m_record.Clear();
        FetchRecord(index, m_record);
        return &m_record;
    }

protected:
    // Fills the cleared record from the address book; false when there is none.
    virtual bool FetchRecord(int index, CsvPerson& record)
    {
        (void)index;
        (void)record;
        return false;
    }

private:
    CsvPerson m_record;
};

}  // namespace postcardprint
