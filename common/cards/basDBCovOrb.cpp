/*
 * Carries memo texts, picture paths and choice lists from older record files into the database
 * through the basMDBOrbCom writers. Memos and pictures share covTexts, which looks up one record
 * per card code; choice lists are read as a run of records with the same key from a file the
 * caller has opened. Old data that is not found counts as success, and only a failed write ends
 * the work with false.
 */
#include "common/cards/basDBCovOrb.h"

#include <functional>

#include "common/cards/CardsData.h"
#include "common/cards/OldFields.h"
#include "common/cards/basMDBOrbCom.h"

namespace common::cards::basDBCovOrb {
namespace {

// The memo or picture field of each listed card, written through save.
bool covTexts(const char* file, int width, clsDBIO& db, const QString& suffix,
              const QString& folder, const QStringList& codes, const QString& prefix,
              const QByteArray& owner,
              const std::function<bool(clsDBIO&, int32_t, const QString&)>& save)
{
    OldFile f;
    if (f.open(folder, QString::fromLatin1(file) + suffix, owner) != 0) return true;
    // With suffix "A" and no prefix, card "000012" is looked up as "A000012".
    const QString keyPrefix = prefix.isEmpty() ? suffix : prefix;
    for (const QString& code : codes) {
        // A card without an old record is passed over and nothing is written for it.
        if (f.getEqual(0, keyPrefix + code) != 0) continue;
        const QString text = OldFields(f.record()).text(8, width);
        if (!save(db, code.toInt(), text)) return false;
    }
    return true;
}

}  // namespace

bool FncCovMemo(clsDBIO& db, const QString& suffix, const QString& folder, const QStringList& codes,
                const QString& prefix, const QByteArray& owner)
{
    return covTexts("memo", 800, db, suffix, folder, codes, prefix, owner,
                    [](clsDBIO& d, int32_t code, const QString& text) {
                        return basMDBOrbCom::FncMemoSave(d, code, text);
                    });
}

bool FncCovPhoto(clsDBIO& db, const QString& suffix, const QString& folder,
                 const QStringList& codes, const QString& prefix, const QByteArray& owner)
{
    return covTexts("photo", 300, db, suffix, folder, codes, prefix, owner,
                    [](clsDBIO& d, int32_t code, const QString& path) {
                        return basMDBOrbCom::FncPhotoSave(d, code, path);
                    });
}

bool FncCovSyurui(clsDBIO& db, OldFile& listFile, const QString& group, uint8_t kubun)
{
    int16_t st = listFile.getEqual(0, group);
    if (st != 0) return true;
    // Deleted only after the group's first record was found, so a missing group cannot empty the
    // current list.
    if (!basMDBOrbCom::FncSelectItemDelete(db, QStringLiteral("KubunCd=") + QString::number(kubun)))
        return false;
    auto& item = cardsData().SelectItemRec;
    // getNext runs on past the group, so the key is compared again before each insert.
    while (st == 0 && listFile.keyText() == group) {
        item.KubunCd = kubun;
        item.Name = OldFields(listFile.record()).text(3, 40);
        if (!basMDBOrbCom::FncSelectItemInsert(db)) return false;
        st = listFile.getNext();
    }
    return true;
}

}  // namespace common::cards::basDBCovOrb
