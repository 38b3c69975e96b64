#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "common/db/clsDBIO.h"

// Everything the social book keeps between calls lives in one object: its folders, the
// connections reached by kind code, the address book being worked on, the list of books and
// the kana row table. Modules reach it through otukiai(); resetOtukiai() gives a fresh object
// (connections closed). Windows are not held here.
namespace socialbook {

struct AddressSetRecord
{
    uint8_t ActiveFlg = 0;
    int32_t AddressCd = 0;
    QString AddressNm;
};

struct AddressBookEntry
{
    int32_t AddressCd = 0;
    QString AddressNm;
};

struct OtukiaiState
{
    // Folders fixed at start, each ending with "/".
    QString DataRoot;  // DataPath of the registry
    QString OrbPath;   // the organizer's sub-folder name ("orb/"), shared with the social book
    QString ComPath;   // the common sub-folder name ("com/")
    QString DataFolder() const { return DataRoot + OrbPath; }
    QString OrbTemplateFolder() const { return DataRoot + QStringLiteral("Def/Orbdef/"); }
    QString ComTemplateFolder() const { return DataRoot + QStringLiteral("Def/Comdef/"); }
    QString BookFolder(int32_t cd) const
    {
        return DataFolder() + QStringLiteral("Address") + QString::number(cd) + QLatin1Char('/');
    }

    // The book kind 101 opens; 0 or less: none.
    int32_t ActiveAddressCd = 0;
    // One connection per kind; the two gift kinds share GiftConn (GiftKind says which file).
    std::unique_ptr<common::clsDBIO> AddressConn;
    std::unique_ptr<common::clsDBIO> GiftConn;
    int16_t GiftKind = 0;
    std::unique_ptr<common::clsDBIO> SetAddConn;

    AddressSetRecord AddressSetRow;
    QList<AddressBookEntry> AddressBookList;
    int32_t AddressBookCount = 0;

    // Kana row starts of the tabs (index 1-10, 11 the end), filled before every dispatch.
    std::array<int32_t, 14> KanaRowStart{};
};

OtukiaiState& otukiai();
// Closes every connection and starts again from a fresh state.
void resetOtukiai();

}  // namespace socialbook
