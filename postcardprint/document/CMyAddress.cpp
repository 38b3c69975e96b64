/*
 * Writes and reads a sender's first eight strings in index order, Zip to Tel. Fax, Url, Email and
 * Keitai are not stored, and loading leaves them as they were.
 */
#include "postcardprint/document/CMyAddress.h"

#include "postcardprint/base/Archive.h"

namespace postcardprint {

void CMyAddress::Serialize(Archive& ar)
{
    if (ar.isStoring())
        WriteSenderStrings(ar, *this);
    else
        ReadSenderStrings(ar, *this);
}

void WriteSenderStrings(Archive& ar, const CMyAddress& sender)
{
    for (int i = 0; i < 8; ++i) ar.writeString(sender[i]);
}

void ReadSenderStrings(Archive& ar, CMyAddress& sender)
{
    for (int i = 0; i < 8; ++i) sender[i] = ar.readString();
}

}  // namespace postcardprint
