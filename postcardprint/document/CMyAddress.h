#pragma once

#include <QByteArray>
#include <array>

namespace postcardprint {

class Archive;

// The sender record: twelve Shift-JIS texts (postal code, address, company, department, job
// title, name, joint names, telephone, fax, home page, e-mail, mobile telephone). Only the
// first eight are stored with a layout.
class CMyAddress
{
public:
    enum Index {
        Zip,
        Address,
        Company,
        Section,
        Title,
        Name,
        Renmei,
        Tel,
        Fax,
        Url,
        Email,
        Keitai
    };
    std::array<QByteArray, 12> texts;

    QByteArray& operator[](int i) { return texts[static_cast<size_t>(i)]; }
    const QByteArray& operator[](int i) const { return texts[static_cast<size_t>(i)]; }
    void Serialize(Archive& ar);
    bool operator==(const CMyAddress& o) const = default;
};

void WriteSenderStrings(Archive& ar, const CMyAddress& sender);
void ReadSenderStrings(Archive& ar, CMyAddress& sender);

}  // namespace postcardprint
