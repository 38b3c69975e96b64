/*
 * Keeps window choices as numbers in the INI file that FncIniPath(1) names, asking for the path at
 * every access. readInt and writeInt handle single keys, while a list's sort is written as a pair.
 */
#include "common/cards/basIniIO.h"

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "platform/ini/Profile.h"

namespace common::cards::basIniIO {

namespace {
const QString kTabSection = QStringLiteral("カードタブ");
const QString kSortSection = QStringLiteral("一覧表のソート");
const QString kAdviceSection = QStringLiteral("dez");
const QString kAdviceKey = QStringLiteral("ワンポイントアドバイス");

int16_t readInt(const QString& section, const QString& key, int defaultValue)
{
    // Narrowed to 16 bits, so a number outside -32768 to 32767 in the file does not come back as
    // it stands there.
    return int16_t(platform::ini::getInt(basOrb::FncIniPath(1), section, key, defaultValue));
}
void writeInt(const QString& section, const QString& key, int value)
{
    platform::ini::writeString(basOrb::FncIniPath(1), section, key, QString::number(value));
}
}  // namespace

int16_t FncGetCardTab(const QString& word) { return readInt(kTabSection, word, 0); }

void SubSaveCardTab(const QString& word, int16_t tab) { writeInt(kTabSection, word, tab); }

void SubGetListSort(const QString& listName, int16_t& column, int16_t& order)
{
    const int defaultColumn = cardState().CardType == 101 ? 1 : 0;
    // The list name is the front of both keys, so one section holds the sorts of many lists.
    // SubSaveListSort must build the same names, or a saved sort is not found again.
    column = readInt(kSortSection, listName + QStringLiteral("項目個所"), defaultColumn);
    order = readInt(kSortSection, listName + QStringLiteral("ソート"), 1);
}

void SubSaveListSort(const QString& listName, int16_t column, int16_t order)
{
    // Each number as the settings file has always held it: a blank in the place of the sign
    // when it is not negative. Both keys in one replacement of the file.
    const auto text = [](int16_t v) {
        // Column 3 is written as " 3" and -1 as "-1".
        return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
    };
    platform::ini::writeStrings(basOrb::FncIniPath(1), kSortSection,
                                {{listName + QStringLiteral("項目個所"), text(column)},
                                 {listName + QStringLiteral("ソート"), text(order)}});
}

int16_t FncGetAdviceFlg() { return readInt(kAdviceSection, kAdviceKey, 0); }

void SubSaveAdviceFlg(uint8_t flag) { writeInt(kAdviceSection, kAdviceKey, flag); }

}  // namespace common::cards::basIniIO
