/*
 * Keeps the two postal-code settings in an INI file and turns the dictionary's callbacks into
 * plain results. Reader and writer share one path and one section, so what is written is what is
 * read back. SearchPostal and RemovePrefecture hand the dictionary a lambda whose answer steers
 * its walk: 1 goes on to the next entry, 0 ends it.
 */
#include "addressbook/app/PostalDictionary.h"

#include <QFileInfo>

#include "addressbook/app/AddressbookStart.h"
#include "platform/ini/Profile.h"
#include "platform/postdict/PostDict.h"

namespace addressbook {

namespace {
const QString kPostalSection = QStringLiteral("Configration");
const QString kPostalZipcode = QStringLiteral("Zipcode");
const QString kPostalRemove = QStringLiteral("Remove prefecture");
}  // namespace

QString PostalSettingsPath()
{
    return QFileInfo(ProfilePath()).absolutePath() + QStringLiteral("/POSTDICT.INI");
}

PostalSettings ReadDictionarySettings()
{
    PostalSettings s;
    const QString f = PostalSettingsPath();
    // Only a stored 5 selects five digits. Every other number, such as 6 or 0, becomes 7, so
    // codeLength is 5 or 7 after reading.
    s.codeLength = platform::ini::getInt(f, kPostalSection, kPostalZipcode, 7) == 5 ? 5 : 7;
    // Three characters are read and compared with their case.
    s.dropPrefecture = platform::ini::getString(f, kPostalSection, kPostalRemove,
                                                QStringLiteral("No"), 4) == QLatin1String("Yes");
    return s;
}

bool WriteDictionarySettings(const PostalSettings& settings)
{
    const QString f = PostalSettingsPath();
    // The second write runs only when the first succeeded. If the second fails, the prefecture
    // setting stays written although the answer is false.
    return platform::ini::writeString(
               f, kPostalSection, kPostalRemove,
               settings.dropPrefecture ? QStringLiteral("Yes") : QStringLiteral("No")) &&
           platform::ini::writeString(
               f, kPostalSection, kPostalZipcode,
               settings.codeLength == 5 ? QStringLiteral("5") : QStringLiteral("7"));
}

std::vector<PostalHit> SearchPostal(const QString& text, int limit)
{
    std::vector<PostalHit> hits;
    platform::postdict::Search(platform::postdict::DefaultDictionaryPath(), text,
                               [&](const QString& p, const QString& c, const QString& t,
                                   const QString& code5, const QString& code7, int) {
                                   hits.push_back({p, c, t, code5, code7});
                                   // The hit is stored before the limit is tested: with limit 1
                                   // the first hit makes the size 1 and ends the search. A limit
                                   // of 0 or below never ends it.
                                   return limit > 0 && int(hits.size()) >= limit ? 0 : 1;
                               });
    return hits;
}

QString RemovePrefecture(const QString& address)
{
    QString result = address;
    platform::postdict::Prefectures(platform::postdict::DefaultDictionaryPath(),
                                    [&](const QString& name) {
                                        // Once nothing is left of the address, further names have
                                        // nothing to be taken from.
                                        if (result.isEmpty()) return 0;
                                        if (!result.contains(name)) return 1;
                                        result = result.mid(name.size());
                                        return 1;
                                    });
    return result;
}

QString PostalKey(const QString& text)
{
    QString key;
    // trimmed() clears the ends and the loop clears the inside, so " 160 0022 " gives "1600022". A
    // text of blanks alone gives an empty key.
    for (QChar c : text.trimmed())
        if (c != u'\t' && c != u'\n' && c != u'\v' && c != u'\r' && c != u' ' && c != QChar(0x3000))
            key += c;
    return key;
}

}  // namespace addressbook
