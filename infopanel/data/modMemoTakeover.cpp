/*
 * Moves old sticky notes from a cookie text into rows of t_memo. The takeover finds the old folder
 * in the registry, gets the cookie text through a replaceable reader, cuts out the value of each
 * note, splits it into an eight-character date and an escaped text, and writes one row per note.
 * The reader is the only state kept between calls, so a replacement has to be set before the
 * takeover runs. Without a folder or a cookie text it returns before the database is opened.
 */
#include "infopanel/data/modMemoTakeover.h"

#include <QFile>
#include <QFileInfo>

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "infopanel/data/modCommon.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"

namespace infopanel::modMemoTakeover {

namespace {

CookieReader& cookieReader()
{
    static CookieReader reader = readCookieFile;
    return reader;
}

// Gives a date literal such as #2024/01/05 00:00:00#. An invalid date would give "##", so
// write_memo passes a memo's date only when bHas_date is set.
QString jetDate(const QDateTime& d)
{
    return QLatin1Char('#') + d.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QLatin1Char('#');
}

// Lower case is enough because unescape_text lowers its whole input first.
bool isHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }

}  // namespace

void setCookieReader(CookieReader reader)
{
    // An empty function brings the file reader back; calling an empty std::function would throw.
    cookieReader() = reader ? std::move(reader) : CookieReader(readCookieFile);
}

QString readCookieFile(const QString& folder, const QString& address)
{
    QString dir = folder;
    dir.replace(u'\\', u'/');
    const QString path = platform::paths::resolve(
        dir + (dir.endsWith(u'/') ? QString() : QStringLiteral("/")) + kCookieFile);
    // The old browser's folder, wherever the family kept it: only a plain file is read.
    QFile f;
    if (!platform::dataroot::openChosen(f, path)) return QString();
    // The cookie store hands out at most 4096 bytes for an address.
    const QList<QByteArray> lines = f.read(1 << 20).split('\n');
    // The first line with the address wins. Only the first 1 MiB of the file was read, so a later
    // line is not found.
    for (QByteArray line : lines) {
        // With CRLF line ends the CR would otherwise become part of the last cookie's value.
        if (line.endsWith('\r')) line.chop(1);
        const int tab = line.indexOf('\t');
        if (tab < 0) continue;
        const QString lineAddress = platform::text::decodeUtf8OrCp932(line.left(tab));
        if (lineAddress.compare(address, Qt::CaseInsensitive) != 0) continue;
        // 4095 bytes leave room for a closing zero byte within the 4096.
        QByteArray text = line.mid(tab + 1).left(4095);
        const int nul = text.indexOf('\0');
        if (nul >= 0) text.truncate(nul);
        return platform::text::decodeUtf8OrCp932(text);
    }
    return QString();
}

QString cookie_value(const QString& cookies, const QString& name, bool* found)
{
    const QString key = name + u'=';
    const int at = cookies.indexOf(key);
    if (found) *found = at >= 0;
    if (at < 0) return QString();
    const int start = at + key.size();
    int end = cookies.indexOf(u';', start);
    if (end < 0) end = cookies.indexOf(u' ', start);
    if (end < 0) end = cookies.size();
    return cookies.mid(start, end - start);
}

// Undoes a double escape: in "%2541" the "%25" stands for "%", and "%41" is "A". An escape cut off
// at the end is dropped and still counts as success. After false, result may hold the part decoded
// so far, so the caller clears it.
bool unescape_text(QString& result, const QString& strEscaped)
{
    result.clear();
    if (strEscaped.isEmpty()) return false;
    // States: 0 expecting "%", 1 after "%", 2 after "%2", 3 after "%25", 4/5 the two hex digits
    // of an ANSI code, 6-9 the four hex digits of a UTF-16 unit after "u".
    int state = 0;
    QString digits;
    // Consecutive ANSI codes are decoded together, so the two bytes of a double-byte character
    // give that character.
    QByteArray ansi;
    const auto flush = [&] {
        if (!ansi.isEmpty()) result += platform::text::fromCp932(ansi);
        ansi.clear();
    };
    // Only the escape codes are lowered, not the characters they stand for: "%2541" still gives a
    // capital "A".
    const QString text = strEscaped.toLower();
    for (const QChar c : text) {
        switch (state) {
            case 0:
                if (c == u'%')
                    state = 1;
                else if (!isHex(c))
                    return false;  // a lone hexadecimal digit is passed over
                break;
            case 1:
                if (c != u'2') return false;
                state = 2;
                break;
            case 2:
                if (c != u'5') return false;
                state = 3;
                break;
            case 3:
                digits.clear();
                if (c == u'u') {
                    state = 6;
                } else if (isHex(c)) {
                    digits += c;
                    state = 4;
                } else {
                    return false;
                }
                break;
            default:
                if (!isHex(c)) return false;
                digits += c;
                if (state == 4) {
                    ansi += char(digits.toInt(nullptr, 16));
                    state = 0;
                } else if (state == 9) {
                    // The ANSI bytes collected so far come before this unit, so they must be
                    // decoded first to keep the order.
                    flush();
                    result += QChar(char16_t(digits.toUInt(nullptr, 16)));
                    state = 0;
                } else {
                    ++state;
                }
                break;
        }
    }
    flush();
    return true;
}

bool write_memo(common::clsDBIO& db, OldMemoType& memo)
{
    // A negative handle ends the write, 0 is taken as no such row, and any other is closed at
    // once, since only the row's existence matters.
    const int16_t handle = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("from t_memo"),
                                     QStringLiteral("WHERE id=%1;").arg(memo.lngId));
    if (handle < 0) return false;
    bool ok = true;
    if (handle == 0) {
        // A new row: the database gives it its number, which the memo then carries.
        if (db.DbInsertE(QStringLiteral("t_memo"), QStringLiteral("disporder"),
                         QStringLiteral("0"))) {
            const QVariant id =
                db.GetRcMax(QStringLiteral("t_memo"), QStringLiteral("id"), QString());
            if (id.toLongLong() > 0)
                memo.lngId = int32_t(id.toLongLong());
            else
                ok = false;
        } else {
            ok = false;
        }
    } else {
        db.RcClose(handle);
    }
    QString text = memo.strText;
    text = modCommon::fit_to_bytes(text, 200);
    while (text.endsWith(u' ')) text.chop(1);
    // Built only now because an insert may have changed the id: if memo 3 had no row and got
    // number 7, the updates go to id=7 and disporder becomes 7.
    const QString where = QStringLiteral("id=%1").arg(memo.lngId);
    // A failed update does not stop the later ones; it only turns the result false.
    const auto set = [&](const QString& assignment) {
        if (!db.DbUpdate(QStringLiteral("t_memo"), assignment, where)) ok = false;
    };
    if (memo.bHas_date) set(QStringLiteral("[date]=") + jetDate(memo.dtDate));
    set(QStringLiteral("[text]='") + common::basMoji::FncSqlQuote(text) + u'\'');
    set(QStringLiteral("hasdate=") +
        (memo.bHas_date ? QStringLiteral("True") : QStringLiteral("False")));
    set(QStringLiteral("color=%1").arg(memo.lngColor));
    set(QStringLiteral("disporder=%1").arg(memo.lngId));
    set(QStringLiteral("updated=") + jetDate(QDateTime::currentDateTime()));
    return ok;
}

void takeover_old_memos(const QString& strDatabase)
{
    using platform::registry::Root;
    QString folder;
    if (!platform::registry::getString(Root::LocalMachine, kOldSuiteKey, QStringLiteral("Path"),
                                       folder))
        return;
    folder = folder.left(256);
    const int nul = folder.indexOf(QChar(0));
    if (nul >= 0) folder.truncate(nul);
    if (folder.isEmpty()) return;
    if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
        folder += folder.contains(u'\\') ? u'\\' : u'/';
    const QString cookies = cookieReader()(folder, QStringLiteral("file://") + folder);
    if (cookies.isEmpty()) return;

    common::clsDBIO db;
    const QFileInfo info(strDatabase);
    if (!db.DbOpenWt(info.absolutePath() + u'/', info.fileName())) return;
    for (int i = 1; i <= 4; ++i) {
        bool found = false;
        const QString value = cookie_value(cookies, QStringLiteral("fusen%1").arg(i), &found);
        // The date check below reads eight characters by index, so a shorter value must be skipped
        // here.
        if (!found || value.size() < 8) continue;
        OldMemoType memo;
        // "20240105%2541%2542" gives 2024-01-05 and the text "AB".
        const QDate date(value.left(4).toInt(), value.mid(4, 2).toInt(), value.mid(6, 2).toInt());
        bool digitsOnly = true;
        // toInt also accepts blanks and signs, so " 1" would pass as a month without this check.
        for (int k = 0; k < 8; ++k) digitsOnly = digitsOnly && value[k].isDigit();
        memo.bHas_date = digitsOnly && date.isValid();
        if (memo.bHas_date) memo.dtDate = QDateTime(date, QTime(0, 0));
        // A note with an empty or malformed text is still written, with its date and no text.
        if (!unescape_text(memo.strText, value.mid(8))) memo.strText.clear();
        memo.lngId = i;
        memo.lngColor = 0;
        write_memo(db, memo);
    }
    // Row 5 has no cookie; it is written without text or date, even when none of the four notes
    // was found.
    OldMemoType fifth;
    fifth.lngId = 5;
    write_memo(db, fifth);
    db.DbClose();
}

}  // namespace infopanel::modMemoTakeover
