#include "recipebook/data/basKazoku.h"

#include <algorithm>

#include "platform/vb/Vb.h"

namespace recipebook::basKazoku {
namespace {
FamilyReader& reader()
{
    static FamilyReader r;
    return r;
}
}  // namespace

void SubSetFamilyReader(FamilyReader r) { reader() = std::move(r); }

int16_t FncFamilyRead()
{
    auto& s = ryori();
    s.KazokuTbl.clear();
    if (!reader()) {
        s.KazokuCount = -1;
        return -1;
    }
    s.KazokuCount = reader()(s.DataRoot + s.ComFolder, s.KazokuTbl);
    if (s.KazokuCount <= 0) s.KazokuTbl.clear();
    return s.KazokuCount;
}

int16_t FncKazokuIndex(const QVariant& key, uint8_t mode)
{
    const auto& s = ryori();
    const int count = std::min<int>(s.KazokuCount, int(s.KazokuTbl.size()));
    if (mode == 1) {
        const QString wanted = platform::vb::Trim(key.toString());
        for (int i = 0; i < count; ++i)
            if (platform::vb::Trim(s.KazokuTbl[size_t(i)].KazokuNm) == wanted) return int16_t(i);
        return -1;
    }
    bool ok = false;
    const qlonglong code = key.toLongLong(&ok);
    if (!ok) return -1;
    for (int i = 0; i < count; ++i)
        if (s.KazokuTbl[size_t(i)].KazokuCd == code) return int16_t(i);
    return -1;
}

}  // namespace recipebook::basKazoku
