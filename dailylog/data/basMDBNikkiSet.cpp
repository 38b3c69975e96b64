/*
 * Copies rows of 日記設定 into the state's NikkiSetRec and writes chosen groups of its columns back.
 * The record is the only carrier between the two directions: a caller fills the fields of one
 * mode, then asks for the update with a condition naming the row. Columns outside that mode are
 * not written, so stale values in the rest of the record do no harm.
 */
#include "dailylog/data/basMDBNikkiSet.h"

#include <QVariant>

#include "common/db/PasswordHash.h"
#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBNikkiSet {

void SubGetNikkiSetData(common::clsDBIO& db, int16_t h)
{
    auto& r = nikka().NikkiSetRec;
    auto num = [&](const char* name) {
        return db.GetData(h, QString::fromLatin1(name), 0).toLongLong();
    };
    auto text = [&](const char* name) {
        return db.GetData(h, QString::fromLatin1(name), QString()).toString();
    };
    r.UseFlg = uint8_t(num("UseFlg"));
    r.NikkiSeqCd = int32_t(num("NikkiSeqCd"));
    r.KazokuFlg = uint8_t(num("KazokuFlg"));
    r.NikkiCd = int32_t(num("NikkiCd"));
    r.NikkiNm = text("NikkiNm");
    r.NikkiPassWordFlg = uint8_t(num("NikkiPassWordFlg"));
    r.NikkiPassWord = text("NikkiPassWord");
    r.FontNm = text("FontNm");
    r.FontSize = int16_t(num("FontSize"));
    r.FontBold = int16_t(num("FontBold"));
    r.FontItalic = int16_t(num("FontItalic"));
    r.BackColor = int32_t(num("BackColor"));
}

bool FncUpdateNikkiSet(const QString& condition, uint8_t mode)
{
    auto& s = nikka();
    // The settings connection must be open already; a closed one is a failure here, not a reason
    // to open it.
    if (!s.DbSetNikki) return false;
    const auto& r = s.NikkiSetRec;
    QList<common::SqlAssignment> set;
    switch (mode) {
        case 1:
            set = {{QStringLiteral("FontNm"), r.FontNm},
                   {QStringLiteral("FontSize"), r.FontSize},
                   {QStringLiteral("FontBold"), r.FontBold},
                   {QStringLiteral("FontItalic"), r.FontItalic},
                   {QStringLiteral("BackColor"), r.BackColor}};
            break;
        case 3: {
            // Hashing works on a copy, so NikkiSetRec keeps the value the caller put there. A
            // value that is already a hash passes through unchanged, as hashing it twice would
            // make the password unusable.
            QString stored = r.NikkiPassWord;
            if (!stored.isEmpty() && !common::PasswordHash::FncIsHashed(stored))
                stored = common::PasswordHash::FncHashPassword(stored);
            set = {{QStringLiteral("NikkiPassWord"), stored},
                   {QStringLiteral("NikkiPassWordFlg"), int(r.NikkiPassWordFlg)}};
            break;
        }
        case 4:
            set = {{QStringLiteral("NikkiNm"), r.NikkiNm}};
            break;
        default:
            return false;
    }
    return s.DbSetNikki->FncUpdateBound(QStringLiteral("日記設定"), set, condition);
}

}  // namespace dailylog::basMDBNikkiSet
