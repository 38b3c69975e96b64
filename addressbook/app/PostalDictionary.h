#pragma once

#include <QString>
#include <vector>

// The address book's use of the postal-code dictionary: its two settings, the hits of a search
// and the prefecture dropped from an address. No widgets.
namespace addressbook {

struct PostalSettings
{
    int codeLength = 7;           // "Zipcode": 7 or 5
    bool dropPrefecture = false;  // "Remove prefecture" is "Yes"
};

// POSTDICT.INI beside the shared profile (the user's configuration folder), section
// "Configration". Missing: 7 digits, the prefecture kept.
QString PostalSettingsPath();
PostalSettings ReadDictionarySettings();
bool WriteDictionarySettings(const PostalSettings& settings);

struct PostalHit
{
    QString prefecture, city, town, code5, code7;
    QString address() const { return prefecture + city + town; }
};

// Every hit of a search (at most limit when limit > 0).
std::vector<PostalHit> SearchPostal(const QString& text, int limit = 0);
// The address without a leading prefecture name; unchanged when none is found in it.
QString RemovePrefecture(const QString& address);
// A lookup key: the text with tabs, line breaks, blanks and full-width spaces removed.
QString PostalKey(const QString& text);

}  // namespace addressbook
