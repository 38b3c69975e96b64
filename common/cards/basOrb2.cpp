/*
 * Builds the texts a printed card needs from its stored values: a date put together part by part,
 * and a memo and picture path tidied. Nothing is kept between calls.
 */
#include "common/cards/basOrb2.h"

#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "platform/vb/Vb.h"

namespace common::cards::basOrb2 {

namespace {
QString right2(int value) { return QString::number(value).rightJustified(2, QLatin1Char(' ')); }
}  // namespace

QString FncDateText(uint8_t eraFlg, int16_t year, int16_t month, int16_t day)
{
    QString text;
    if (eraFlg == 1) {
        QString era;
        // The conversion gets a copy, so the test for a missing year below still looks at the
        // stored year.
        int16_t eraYear = year;
        basFixed::SubStoredDateEra(era, eraYear, month, day);
        if (year != 0) text = era.left(2) + right2(eraYear) + QStringLiteral("年");
    } else if (year != 0) {
        text = QString::number(year) + QStringLiteral("年");
    }
    if (month != 0) text += right2(month) + QStringLiteral("月");
    if (day != 0) text += right2(day) + QStringLiteral("日");
    return text;
}

void SubGetMemoPhoto(const QString& cardMemo, const QString& photoName, QString& memo,
                     QString& photo)
{
    // The cut at the NUL comes first, so the trim can reach blanks that stood before it.
    memo = platform::vb::Trim(basOrb::FncCutNull(cardMemo));
    basOrb::SubReplaceLineBreaks(memo, QString());
    memo.remove(QLatin1Char('\t'));
    photo = basOrb::FncCutNull(photoName);
}

}  // namespace common::cards::basOrb2
