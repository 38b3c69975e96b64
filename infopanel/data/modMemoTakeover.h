#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

namespace common {
class clsDBIO;
}

// Takes the four sticky notes of the suite's previous version over into the memo table of the
// panel database, once, after the first-start conversion.
//
// The previous version kept the notes as cookies of the address "file://" + its install
// folder. Here no browser cookie store exists, so the cookie texts come from "cookies.txt" in
// that install folder when one is there: one line per address, the address, a tab, and the
// cookie text as the store gave it ("fusen1=20240105%2541%2542; fusen2=...").
namespace infopanel::modMemoTakeover {

// One memo on its way into t_memo.
struct OldMemoType
{
    int32_t lngId = 0;
    QDateTime dtDate;
    QString strText;
    bool bHas_date = false;
    int32_t lngColor = 0;
};

// The key and value of the previous version's install folder (HKEY_LOCAL_MACHINE).
inline const QString kOldSuiteKey = QStringLiteral("Software\\Orvanta\\Lumora５\\");
// The cookie file in the previous install folder.
inline const QString kCookieFile = QStringLiteral("cookies.txt");

// The cookie text of an address (at most 4096 bytes); empty when there is none. Replaceable
// for tests; by default it reads kCookieFile of the folder.
using CookieReader = std::function<QString(const QString& folder, const QString& address)>;
void setCookieReader(CookieReader reader);
QString readCookieFile(const QString& folder, const QString& address);

// strDatabase: the full path of "PanelDat.mdb". Nothing happens without a previous version or
// without cookies; a note that cannot be written is skipped.
void takeover_old_memos(const QString& strDatabase);
// Writes one memo row (a new row when none has the id); true when every step succeeded.
bool write_memo(common::clsDBIO& db, OldMemoType& memo);
// Decodes one escaped note text; false for an empty or malformed text.
bool unescape_text(QString& result, const QString& strEscaped);

// The value of the cookie name + "=" in the cookie text: up to the next ";", else the next
// blank, else the end. found is false when the name is absent.
QString cookie_value(const QString& cookies, const QString& name, bool* found);

}  // namespace infopanel::modMemoTakeover
