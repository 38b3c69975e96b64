#pragma once

namespace postcardprint {

// The link to the address records that the address-side document pages through. The address
// book's side of it (its shared memory and its replies) is the application's; a document on its
// own has no address book and so no records.
class CsvDataBase
{
public:
    virtual ~CsvDataBase() = default;
    // The number of address records of the connected address book.
    virtual int GetRecordCount() const { return 0; }
};

}  // namespace postcardprint
