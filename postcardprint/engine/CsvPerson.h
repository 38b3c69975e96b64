#pragma once

#include <QByteArray>
#include <array>

namespace postcardprint {

// One address record handed over by the address book: 31 Shift-JIS texts, a flag and the
// record's sender number (-1 none). Built empty. Assigning one record to another copies the 31
// texts and the side they were taken from: the view's copy of the current record keeps its own
// flag and sender number, and prints the texts as the record it copied does.
class CsvPerson
{
public:
    CsvPerson() = default;
    CsvPerson(const CsvPerson&) = default;
    CsvPerson& operator=(const CsvPerson& other)
    {
        fields = other.fields;
        printMode = other.printMode;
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

    // The field's text as the layout prints it; an out-of-range number reads as an empty text.
    // An address without any line break or blank gets the address library's line break before
    // its building, stored, so that the break is found once per record. A record printed with
    // its home data reads company, department and job title as empty texts, but keeps them.
    const QByteArray& GetField(int number);
};

// Reads the tagged record the address book hands over into the record (which is not cleared
// first): texts by tag, the print flag (bit 15 of tag 20), the sender (tag 21) and the print
// side (tag 31). Stops at the terminator 0xFF, at a negative length and at the end of the bytes:
// an item cut by the end is not read, and a text without its NUL ends with its item.
void ParseRecord(const QByteArray& bytes, CsvPerson& record);

}  // namespace postcardprint
