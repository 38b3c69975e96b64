/*
 * Keeps the column layout of the card list in view as two linked keys per column: a position leads
 * to an item number, and that number leads to the caption, width and flag. Loading, saving and the
 * single-width update all follow this link, so the two keys must stay in step. The section is
 * looked up afresh on each call, so a change of kind between load and save redirects the write.
 */
#include "common/cards/ListLayout.h"

#include <QStringList>

#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/text/basApi.h"
#include "platform/ini/Profile.h"

namespace common::cards::ListLayout {

namespace {
const QString kOrder = QStringLiteral("順番");
const QString kItem = QStringLiteral("項目");
QString iniPath() { return basOrb::FncIniPath(2); }
}  // namespace

QString FncSection()
{
    QString name;
    basList::FncCardKindName(name);
    return name;
}

std::vector<Item> FncLoadItems()
{
    std::vector<Item> items;
    QStringList captions;
    int16_t count = 0;
    basCard::SubGetColumnCaptions(cardState().CardType, captions, count);
    const QString section = FncSection();
    if (section.isEmpty()) return items;
    const QString path = iniPath();
    // Two keys a column: the file is read once for all of them.
    const platform::ini::ReadBatch batch;
    // Both limits apply, so captions.at(p - 1) stays in range: a count of 5 with 4 captions stops
    // after position 4.
    for (int16_t p = 1; p <= count && p <= captions.size(); ++p) {
        Item item;
        item.number = basApi::FncGetIniInt(section, kOrder + QString::number(p), p, path);
        QString value =
            basApi::FncGetIniStr(section, kItem + QString::number(item.number),
                                 captions.at(p - 1) + QStringLiteral(",16:1"), 127, path);
        basList::SubSplitColumnSpec(value, item.caption, item.width, item.shown);
        items.push_back(item);
    }
    return items;
}

bool SubSaveItems(const std::vector<Item>& shown, const std::vector<Item>& hidden)
{
    const QString section = FncSection();
    if (section.isEmpty()) return false;
    const QString path = iniPath();
    // p runs on across both lists, so 3 shown and 2 hidden items take positions 1-3 and 4-5.
    int p = 1;
    for (const auto* list : {&shown, &hidden}) {
        // The flag follows the list an item is in; its own shown field is not consulted.
        const QString flag = list == &shown ? QStringLiteral(":1") : QStringLiteral(":0");
        for (const Item& item : *list) {
            basApi::SubWriteIni(section, kOrder + QString::number(p), QString::number(item.number),
                                path);
            basApi::SubWriteIni(
                section, kItem + QString::number(item.number),
                item.caption + QLatin1Char(',') + QString::number(item.width) + flag, path);
            ++p;
        }
    }
    return true;
}

bool SubSaveWidth(int16_t position, const QString& caption, int16_t width)
{
    const QString section = FncSection();
    if (section.isEmpty()) return false;
    const QString path = iniPath();
    // Moved columns make position and item differ: if position 2 holds item 5, the entry of item 5
    // is rewritten.
    const int16_t n =
        basApi::FncGetIniInt(section, kOrder + QString::number(position), position, path);
    basApi::SubWriteIni(section, kItem + QString::number(n),
                        caption + QLatin1Char(',') + QString::number(width) + QStringLiteral(":1"),
                        path);
    return true;
}

}  // namespace common::cards::ListLayout
