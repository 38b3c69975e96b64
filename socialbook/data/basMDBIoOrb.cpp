#include "socialbook/data/basMDBIoOrb.h"

#include "common/cards/basMDBIoOrb.h"
#include "common/db/clsDBIO.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::basMDBIoOrb {
namespace {

using Conn = std::unique_ptr<common::clsDBIO>;

void openWritable(Conn& conn, const QString& folder, const QString& file)
{
    if (conn) return;
    auto db = std::make_unique<common::clsDBIO>();
    if (db->DbOpenWt(folder, file)) conn = std::move(db);
}

void close(Conn& conn)
{
    if (!conn) return;
    conn->DbClose();
    conn.reset();
}

void openOrb(int16_t kind, Conn& conn, const QString& file)
{
    const OtukiaiState& s = otukiai();
    if (conn) return;
    if (common::cards::basMDBIoOrb::FncDBFileCheck(kind, s.OrbTemplateFolder(), s.DataFolder(),
                                                   file))
        openWritable(conn, s.DataFolder(), file);
}

}  // namespace

void SubDBOpen(int16_t kind)
{
    OtukiaiState& s = otukiai();
    switch (kind) {
        case 101: {
            if (s.ActiveAddressCd < 1) return;
            const QString folder = s.BookFolder(s.ActiveAddressCd);
            if (common::cards::basMDBIoOrb::FncDBFileCheck(101, s.ComTemplateFolder(), folder,
                                                           QStringLiteral("Address.mdb")))
                openWritable(s.AddressConn, folder, QStringLiteral("Address.mdb"));
            return;
        }
        case 102:
        case 103:
            if (s.GiftConn) return;
            openOrb(kind, s.GiftConn,
                    kind == 102 ? QStringLiteral("Okurimon.mdb") : QStringLiteral("Itadakim.mdb"));
            if (s.GiftConn) s.GiftKind = kind;
            return;
        case 104:
            openOrb(104, s.SetAddConn, QStringLiteral("SetAdd.mdb"));
            return;
        default:
            return;
    }
}

bool FncDBClose(int16_t kind)
{
    OtukiaiState& s = otukiai();
    switch (kind) {
        case 101:
            close(s.AddressConn);
            break;
        case 102:
        case 103:
            close(s.GiftConn);
            s.GiftKind = 0;
            close(s.AddressConn);
            break;
        case 104:
            close(s.SetAddConn);
            break;
        default:
            break;
    }
    return true;
}

common::clsDBIO* FncGetDBIO(int16_t kind)
{
    OtukiaiState& s = otukiai();
    switch (kind) {
        case 101:
            return s.AddressConn.get();
        case 102:
        case 103:
            return s.GiftConn.get();
        case 104:
            return s.SetAddConn.get();
        default:
            return nullptr;
    }
}

}  // namespace socialbook::basMDBIoOrb
