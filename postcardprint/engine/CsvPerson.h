#pragma once

#include <QByteArray>
#include <array>

namespace postcardprint {

// One address record handed over by the address book: 31 Shift-JIS texts, a flag and the
// record's sender number (-1 none). Built empty. Assigning one record to another copies the 31
// texts only: the view's copy of the current record keeps its own flag and sender number.
class CsvPerson
{
public:
    CsvPerson() = default;
    CsvPerson(const CsvPerson&) = default;
    CsvPerson& operator=(const CsvPerson& other)
    {
        fields = other.fields;
        return *this;
    }
    // Empty texts, flag 0, no sender.
    void Clear()
    {
        for (auto& f : fields) f.clear();
        flag = 0;
        senderNumber = -1;
        printMode = 0;
    }

    enum Field {
        Zip = 0,
        Address = 1,
        Company = 2,
        Section = 3,
        Title = 4,
        Name = 5,
        Reading = 6,
        Renmei = 7,
        Honorific = 8,
        Tel = 9,
        Fax = 10,
        Email = 12,
        Keitai = 13,
        Url = 14,
        Note = 15,
        Remarks = 16,
        CountryCode = 17,
        RenmeiHonorific1 = 26,
    };
    std::array<QByteArray, 31> fields;
    int flag = 0;
    int senderNumber = -1;
    // 1 while the record is printed with its home data: company, department and job title read
    // empty.
    int printMode = 0;

    // The field's text; an out-of-range number reads as an empty text.
    QByteArray& GetField(int number);
};

}  // namespace postcardprint
