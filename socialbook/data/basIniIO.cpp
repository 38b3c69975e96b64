/*
 * Reads and writes the social book's settings through the ini file that FncIniPath(1) names, and
 * converts CSV fields in place. Unusable settings fall back to a default when read, so callers
 * need no check for a missing entry.
 */
#include "socialbook/data/basIniIO.h"

#include "common/cards/basOrb.h"
#include "platform/ini/Profile.h"
#include "platform/vb/Vb.h"

namespace socialbook::basIniIO {
namespace {

const QString kZip = QStringLiteral("郵便番号検索");
const QString kMarker = QString(QChar(0x01)) + QChar(0x02);

}  // namespace

// A number CInt cannot convert also gives tab 1; no check is made that the tab exists.
int16_t FncGetListTab()
{
    const QString v =
        platform::ini::getString(common::cards::basOrb::FncIniPath(1), QStringLiteral("住所一覧"),
                                 QStringLiteral("タブ"), QStringLiteral("1"));
    bool ok = true;
    const int16_t tab = platform::vb::CInt(platform::vb::Val(v), &ok);
    return ok ? tab : 1;
}

int16_t FncGetZipSearchMode()
{
    const int v = platform::ini::getInt(common::cards::basOrb::FncIniPath(1), kZip, kZip, 0);
    return v == 1 ? 1 : 0;
}

// Writes the mode as given; limiting it to 0 or 1 happens on reading.
void SubSaveZipSearchMode(int16_t mode)
{
    platform::ini::writeString(common::cards::basOrb::FncIniPath(1), kZip, kZip,
                               QString::number(mode));
}

// The quote change is one-way: "a" comes back as 'a'.
void FncCsvField(int16_t mode, QString& text)
{
    if (mode == 1) {
        text.replace(QStringLiteral("\r\n"), kMarker);
        text.replace(QLatin1Char('"'), QLatin1Char('\''));
    } else {
        text.replace(kMarker, QStringLiteral("\r\n"));
    }
}

}  // namespace socialbook::basIniIO
