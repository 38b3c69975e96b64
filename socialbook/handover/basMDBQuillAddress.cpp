/*
 * Imports the cards of another program's address book, from its database file or a CSV file, into
 * a new address book. FncQuillImport checks the file, opens a new book under a free number, runs
 * importDatabase or importText inside one transaction and then enters the book in the list of
 * books. The cards pass one at a time through the shared records in otukiai(): rowToCard or
 * fieldsToCard fills them and writeCard inserts them, so a card must be written before the next is
 * read. If a step fails, the new book's folder is deleted, and ActiveAddressCd gets its former
 * value either way.
 */
#include "socialbook/handover/basMDBQuillAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/text/Cp932.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"

namespace socialbook::handover::basMDBQuillAddress {

// Shown for a file that is refused before the new book is made; a failure during the import
// returns false without this message.
const QString kWrongFile = QStringLiteral("Quillaneのファイルを正しく指定してください");

namespace {

// The tables one card is spread over. writeCard inserts a row into each, in this order, under the
// same number.
const QString kMain = QStringLiteral("住所録メイン");
const QString kHome = QStringLiteral("住所録自宅");
const QString kWork = QStringLiteral("住所録勤務先");
const QString kWeb = QStringLiteral("住所録ウェブアドレス");

// A Null column becomes an empty text, so optional columns do not stop the import.
QString textOf(common::clsDBIO& db, int16_t h, const char* column)
{
    const QVariant v = db.GetData(h, QString::fromLatin1(column), QVariant());
    return v.isNull() ? QString() : common::cards::basOrb::FncCutNull(v.toString());
}

// A Null flag counts as 0, where longOf would fail; the value is narrowed to 0 to 255.
uint8_t byteOf(common::clsDBIO& db, int16_t h, const char* column)
{
    const QVariant v = db.GetData(h, QString::fromLatin1(column), QVariant());
    return v.isNull() ? uint8_t(0) : uint8_t(v.toInt());
}

// A long column: a Null there cannot be stored and stops the import.
bool longOf(common::clsDBIO& db, int16_t h, const char* column, int32_t& out)
{
    const QVariant v = db.GetData(h, QString::fromLatin1(column), QVariant());
    // out keeps its old value on failure, so the caller must look at the result before using it.
    if (v.isNull() || !v.isValid()) return false;
    out = int32_t(v.toLongLong());
    return true;
}

// Run before each card is filled, because the records are shared: a field the source does not
// supply would otherwise keep the text of the card before.
void clearCard()
{
    OtukiaiState& s = otukiai();
    basMDBOrbCom::SubMainClear();
    basMDBAddress::SubAddressClear(s.HomeRec, 1);
    basMDBAddress::SubAddressClear(s.WorkRec, 2);
    basMDBAddress::SubWebAddressClear();
}

// The rows of a card are tied together by RecSeqCd, so the four records must carry the same number
// when they are inserted.
void setNumber(int32_t code)
{
    OtukiaiState& s = otukiai();
    s.AddressMainRec.RecSeqCd = code;
    s.HomeRec.RecSeqCd = code;
    s.WorkRec.RecSeqCd = code;
    s.AddressWebRec.RecSeqCd = code;
}

// A row of Quillane6 into the card records; false for a Null in a long column.
bool rowToCard(common::clsDBIO& db, int16_t h, QString& memo)
{
    OtukiaiState& s = otukiai();
    clearCard();
    AddressMainRecord& m = s.AddressMainRec;
    AddressPlaceRecord& home = s.HomeRec;
    AddressPlaceRecord& work = s.WorkRec;
    AddressWebRecord& web = s.AddressWebRec;
    int32_t bunrui = 0;
    int32_t rid = 0;
    // Both long columns are checked before other fields are filled. rid is needed for this check
    // alone: the new book numbers its cards itself.
    if (!longOf(db, h, "BunruiFlag", bunrui) || !longOf(db, h, "RID", rid)) return false;
    home.Address = textOf(db, h, "Address");
    work.Address = textOf(db, h, "Address2");
    memo = textOf(db, h, "Bikou");
    // The flags are stored as hexadecimal text. The cast to unsigned keeps a set top bit from
    // giving a minus sign: 26 becomes "1A" and -1 becomes "FFFFFFFF".
    m.Bunrui = QString::number(uint32_t(bunrui), 16).toUpper();
    // The text is widened before it is turned into hiragana, so the second step works on widened
    // text. The source has one reading, which serves for both Yomi1 and Yomi2.
    const QString reading =
        platform::text::toHiragana(platform::text::toWide(textOf(db, h, "CallName")));
    m.Yomi1 = reading;
    m.Yomi2 = reading;
    m.OfficeNm = textOf(db, h, "CompanyName");
    m.PersonNm = textOf(db, h, "ContactName");
    home.KuniNo = textOf(db, h, "CountryCode");
    work.KuniNo = textOf(db, h, "CountryCode2");
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        // The joined column name is a temporary that lives until the whole statement ends, so the
        // pointer from constData() holds for the length of the textOf call.
        web.EmailNm[size_t(i)] = textOf(db, h, ("EMailName" + n).constData());
        web.Email[size_t(i)] = textOf(db, h, ("EMailNo" + n).constData());
        web.HPaddNm[size_t(i)] = textOf(db, h, ("HomePageName" + n).constData());
        web.HPaddress[size_t(i)] = textOf(db, h, ("HomePageNo" + n).constData());
    }
    web.EmailPrintFlg = QString::number(byteOf(db, h, "EMailSelect"));
    web.HPaddressPrintFlg = QString::number(byteOf(db, h, "HomePageSelect"));
    home.Fax = textOf(db, h, "Fax");
    work.Fax = textOf(db, h, "Fax2");
    home.Keisyou = textOf(db, h, "Keisyo");
    // The source numbers its joint names 1 to 10: the first five belong to the home address and
    // the rest to work. For i = 0 the columns are Renmei1 and Renmei6, for i = 4 Renmei5 and
    // Renmei10.
    for (int i = 0; i < 5; ++i) {
        home.RenmeiKeisyou[size_t(i)] =
            textOf(db, h, ("Keisyo" + QByteArray::number(i + 1)).constData());
        work.RenmeiKeisyou[size_t(i)] =
            textOf(db, h, ("Keisyo" + QByteArray::number(i + 6)).constData());
        home.Renmei[size_t(i)] = textOf(db, h, ("Renmei" + QByteArray::number(i + 1)).constData());
        work.Renmei[size_t(i)] = textOf(db, h, ("Renmei" + QByteArray::number(i + 6)).constData());
        home.RenmeiPrintFlg[size_t(i)] =
            byteOf(db, h, ("RenmeiPrint" + QByteArray::number(i + 1)).constData());
        work.RenmeiPrintFlg[size_t(i)] =
            byteOf(db, h, ("RenmeiPrint" + QByteArray::number(i + 6)).constData());
    }
    // Here too the source counts through: 1 and 2 go to home, 3 and 4 to work.
    home.KeitaiNm1 = textOf(db, h, "KeitaiName1");
    home.KeitaiNm2 = textOf(db, h, "KeitaiName2");
    work.KeitaiNm1 = textOf(db, h, "KeitaiName3");
    work.KeitaiNm2 = textOf(db, h, "KeitaiName4");
    home.KeitaiTel1 = textOf(db, h, "KeitaiNo1");
    home.KeitaiTel2 = textOf(db, h, "KeitaiNo2");
    work.KeitaiTel1 = textOf(db, h, "KeitaiNo3");
    work.KeitaiTel2 = textOf(db, h, "KeitaiNo4");
    m.KeitaiPrintFlg = QString::number(byteOf(db, h, "KeitaiSelect"));
    home.Tel = textOf(db, h, "Phone");
    work.Tel = textOf(db, h, "Phone2");
    home.Zip = textOf(db, h, "PostalCode");
    work.Zip = textOf(db, h, "PostalCode2");
    m.JitakuFlg = byteOf(db, h, "PrintJitakuOrCompanyFlag");
    m.UnitNm = textOf(db, h, "Section");
    m.SasidasiKotei = QString::number(byteOf(db, h, "SenderSelect"));
    m.Tyusyaku = textOf(db, h, "Tyuu");
    m.PostNm = textOf(db, h, "Yakusyoku");
    // No column supplies this value for work, so it is emptied and whatever clearCard left there
    // is not stored.
    work.Keisyou.clear();
    return true;
}

// A line of the text file into the card records; false when field 42 is not a byte.
bool fieldsToCard(const QStringList& f, QString& memo)
{
    // Field numbers count from 1. A field past the end of a short line reads as empty, so missing
    // fields at the end do no harm.
    auto at = [&f](int n) { return n - 1 < f.size() ? f[n - 1] : QString(); };
    OtukiaiState& s = otukiai();
    clearCard();
    AddressMainRecord& m = s.AddressMainRec;
    AddressPlaceRecord& home = s.HomeRec;
    AddressPlaceRecord& work = s.WorkRec;
    AddressWebRecord& web = s.AddressWebRec;
    bool ok = false;
    // An empty text is no number, so a line with fewer than 42 fields fails here, an empty line in
    // the middle of the file included, and importText then stops the whole import.
    const int flag = at(42).trimmed().toInt(&ok);
    if (!ok || flag < 0 || flag > 255) return false;
    m.PersonNm = at(1);
    m.Yomi1 = at(2);
    m.Yomi2 = at(2);
    home.Keisyou = at(3);
    home.Zip = at(4);
    home.Address = at(5);
    // Names and their titles alternate in the line. For i = 0 home takes fields 6 and 7 and work
    // 21 and 22; for i = 4 they are 14 and 15, and 29 and 30. The line has no print flags for
    // them, so these are set to 0.
    for (int i = 0; i < 5; ++i) {
        home.Renmei[size_t(i)] = at(6 + 2 * i);
        home.RenmeiKeisyou[size_t(i)] = at(7 + 2 * i);
        work.Renmei[size_t(i)] = at(21 + 2 * i);
        work.RenmeiKeisyou[size_t(i)] = at(22 + 2 * i);
        home.RenmeiPrintFlg[size_t(i)] = 0;
        work.RenmeiPrintFlg[size_t(i)] = 0;
    }
    home.KuniNo = at(16);
    home.Tel = at(17);
    home.Fax = at(18);
    work.Zip = at(19);
    work.Address = at(20);
    m.OfficeNm = at(31);
    m.UnitNm = at(32);
    m.PostNm = at(33);
    work.KuniNo = at(34);
    work.Tel = at(35);
    work.Fax = at(36);
    // The line holds one mail address and one name for it, which go into all three slots; it has
    // no home page, so those slots are emptied.
    for (int i = 0; i < 3; ++i) {
        web.Email[size_t(i)] = at(37);
        web.EmailNm[size_t(i)] = at(38);
        web.HPaddNm[size_t(i)].clear();
        web.HPaddress[size_t(i)].clear();
    }
    web.EmailPrintFlg = QStringLiteral("0");
    web.HPaddressPrintFlg = QStringLiteral("0");
    // One number in the line serves for all four places, and their names stay empty.
    home.KeitaiTel1 = home.KeitaiTel2 = work.KeitaiTel1 = work.KeitaiTel2 = at(39);
    home.KeitaiNm1 = home.KeitaiNm2 = work.KeitaiNm1 = work.KeitaiNm2 = QString();
    m.KeitaiPrintFlg = QStringLiteral("0");
    m.Tyusyaku = at(40);
    memo = at(41);
    m.JitakuFlg = uint8_t(flag);
    // Taken over as text; the conversion to hexadecimal in rowToCard applies to the database file
    // alone.
    m.Bunrui = at(43);
    m.SasidasiKotei = at(44);
    work.Keisyou.clear();
    return true;
}

bool writeCard(common::clsDBIO& db, int32_t code, const QString& memo)
{
    // FncAddressInsert is given just a table name and takes the values from the shared records, so
    // the number has to be set first. Rows already inserted are not taken back here on a failure:
    // that is left to the caller's transaction.
    setNumber(code);
    for (const QString& t : {kMain, kHome, kWork, kWeb})
        if (!basMDBIoOrb::FncAddressInsert(t)) return false;
    return common::cards::basMDBOrbCom::FncMemoSave(db, code, memo);
}

// The cards of the address book's own file; false on a failed write or an unreadable row.
bool importDatabase(common::clsDBIO& source, common::clsDBIO& book)
{
    // Counts the cards written, not the rows read. Of three rows whose second has no name, the
    // cards get the numbers 1 and 2 without a gap.
    int32_t next = 1;
    int16_t h = source.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM Quillane6"),
                              QStringLiteral("ORDER BY RID"));
    if (h > 0) {
        do {
            platform::jet::Recordset* rs = source.GetRecordSet(h);
            // Leaving by break still reaches the RcClose below the loop, while the early returns
            // inside the loop have to close the recordset themselves.
            if (!rs || rs->eof()) break;
            QString memo;
            if (!rowToCard(source, h, memo)) {
                source.RcClose(h);
                return false;
            }
            // In a do loop, continue jumps to the condition, so RCNext still moves on to the next
            // row.
            if (otukiai().AddressMainRec.PersonNm.isEmpty()) continue;
            if (!writeCard(book, next, memo)) {
                source.RcClose(h);
                return false;
            }
            ++next;
        } while (source.RCNext(h));
        source.RcClose(h);
    }
    h = source.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM Quillane6Class"), QString());
    // The category names are optional: if the table cannot be opened or has no row, the cards are
    // kept and the import still succeeds.
    if (h > 0) {
        BunruiNameRecord& names = otukiai().BunruiNameRec;
        names = BunruiNameRecord{};
        int n = 0;
        do {
            platform::jet::Recordset* rs = source.GetRecordSet(h);
            // At most 32 names are taken; later rows are left out.
            if (!rs || rs->eof() || n >= 32) break;
            const QVariant v = source.GetData(h, QStringLiteral("Name"), QVariant());
            // n is raised before it is used, so the names fill slots 1 to 32 and slot 0 stays
            // empty.
            names.Bunrui[size_t(++n)] = v.isNull() ? QString() : v.toString();
        } while (source.RCNext(h));
        source.RcClose(h);
        // The names share a single row, which carries the number 1.
        names.RecSeqCd = 1;
        if (n > 0 && !basMDBIoOrb::FncAddressInsert(QStringLiteral("住所録分類"))) return false;
    }
    return true;
}

// The cards of the 44-field text file; false when it has no first line, or on a failure.
bool importText(const QString& path, common::clsDBIO& book)
{
    // A bounded read of a plain file: a link, FIFO or device at its name is refused unopened.
    QByteArray bytes;
    // The limit is 256 << 20 = 268,435,456 bytes; it is computed as qint64 like the parameter it
    // is meant for.
    if (!platform::dataroot::readFile(platform::dataroot::chosenPath(path), &bytes,
                                      qint64(256) << 20))
        return false;
    // The file is read as code page 932, the Japanese Windows encoding.
    QString text = platform::text::fromCp932(bytes);
    if (text.isEmpty()) return false;
    // Done before the split, so that no CR is left at the end of a line's last field.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line break at the end of the file leaves one empty entry after the split. It has to go,
    // because an empty line would make fieldsToCard fail.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    int32_t next = 1;
    // Starts at 1 because the first line is not taken as a card; a file with that line alone gives
    // an empty book and counts as a success.
    for (int i = 1; i < lines.size(); ++i) {
        QString memo;
        if (!fieldsToCard(SubCsvSplit(lines[i], 44), memo)) return false;
        if (!writeCard(book, next, memo)) return false;
        ++next;
    }
    return true;
}

}  // namespace

// Splits a line into at most maxFields trimmed fields. The first character decides the way for the
// whole line. If it is a quote, each field is the text between the next two quotes, so "a","b,c"
// gives a and b,c. Otherwise the commas divide the line.
QStringList SubCsvSplit(const QString& line, int maxFields)
{
    QStringList out;
    QString rest = line;
    const bool quoted = rest.startsWith(QLatin1Char('"'));
    while (!rest.isEmpty() && out.size() < maxFields) {
        QString field;
        if (quoted) {
            const int a = rest.indexOf(QLatin1Char('"'));
            const int b = a < 0 ? -1 : rest.indexOf(QLatin1Char('"'), a + 1);
            if (a < 0 || b < 0) break;
            field = rest.mid(a + 1, b - a - 1);
            rest = rest.mid(b + 1);
        } else {
            const int comma = rest.indexOf(QLatin1Char(','));
            if (comma < 0) break;
            field = rest.left(comma);
            // Drops the first and the last character, which takes a closing quote for granted.
            if (field.startsWith(QLatin1Char('"'))) field = field.mid(1, field.size() - 2);
            rest = rest.mid(comma + 1);
        }
        out << field.trimmed();
    }
    // The last field has no comma after it and is still in rest when the loop ends: a,b gives a in
    // the loop and b here. After a closing comma rest is empty and no field is added.
    if (!quoted && !rest.isEmpty() && out.size() < maxFields) {
        QString last = rest;
        if (last.startsWith(QLatin1Char('"'))) last = last.mid(1, last.size() - 2);
        out << last.trimmed();
    }
    return out;
}

// Returns true when the cards are stored and the new book is in the list. The import does not make
// the new book the active one, and connection 101 is closed when the work is done, so a caller
// that needs the former book must open it again. A refused file leaves that connection as it was.
bool FncQuillImport(const QString& rawPath,
                    const std::function<void(const QString&, const QString&)>& show)
{
    OtukiaiState& s = otukiai();
    // The caller's show goes before the state's ShowMessage; with neither set the refusal is
    // silent. It returns false so that a check can end with return refuse().
    auto refuse = [&show, &s] {
        if (show)
            show(kWrongFile, QString());
        else if (s.ShowMessage)
            s.ShowMessage(kWrongFile, QString());
        return false;
    };
    const QString path = rawPath.trimmed();
    const QFileInfo info(path);
    if (path.size() < 4 || !info.isFile()) return refuse();
    const QString ext = path.right(3).toUpper();
    if (ext != QStringLiteral("CSV") && ext != QStringLiteral("ADB")) return refuse();

    // The address book's own file is opened read-only and must hold its card table before
    // anything is made.
    common::clsDBIO source;
    if (ext == QStringLiteral("ADB")) {
        if (!source.DbOpen(info.absolutePath() + QLatin1Char('/'), info.fileName()))
            return refuse();
        // A trial query to see that the table is there. A negative handle means that the query
        // failed; 0 or more is accepted, since it does not matter whether a row has RID 0.
        const int16_t h =
            source.RcOpen(QStringLiteral("SELECT RID"), QStringLiteral("FROM Quillane6"),
                          QStringLiteral("WHERE RID=0"));
        if (h < 0) {
            source.DbClose();
            return refuse();
        }
        if (h > 0) source.RcClose(h);
    }

    // The new book's number: one above the highest, past any folder already there.
    int32_t n = basAddress::FncNextAddressCd();
    while (QFileInfo::exists(s.BookFolder(n))) ++n;

    const int32_t before = s.ActiveAddressCd;
    // The order matters: the former book is closed first, then the number is changed, because
    // SubDBOpen(101) opens the book that ActiveAddressCd names and makes its folder.
    basMDBIoOrb::FncDBClose(101);
    s.ActiveAddressCd = n;
    basMDBIoOrb::SubDBOpen(101);
    common::clsDBIO* book = basMDBIoOrb::FncGetDBIO(101);
    bool ok = book != nullptr;
    if (ok) {
        // One transaction covers the cards and the category names, and the commit is reached only
        // after a complete import. The inner block ends the guard before FncDBClose(101) closes
        // the connection it works on.
        common::TransactionGuard tx(*book);
        ok = tx.ok() && (ext == QStringLiteral("ADB") ? importDatabase(source, *book)
                                                      : importText(path, *book));
        ok = ok && tx.commit();
    }
    if (source.isOpen()) source.DbClose();
    basMDBIoOrb::FncDBClose(101);
    bool rowWritten = false;
    if (ok) {
        // Flag 0 enters the book without marking it active. The name is made from the number, so
        // book 3 becomes 住所録3.
        s.AddressSetRow.ActiveFlg = 0;
        s.AddressSetRow.AddressCd = n;
        s.AddressSetRow.AddressNm = QStringLiteral("住所録") + QString::number(n);
        // The list of books may already be open for a caller, so it is opened here only when
        // needed and closed again only in that case.
        const bool opened = !s.SetAddConn;
        if (opened) basMDBIoOrb::SubDBOpen(104);
        ok = rowWritten = basMDBSetAdd::FncInsertAddressSet();
        if (opened) basMDBIoOrb::FncDBClose(104);
    }
    if (!ok) {
        if (rowWritten) {
            const bool opened = !s.SetAddConn;
            if (opened) basMDBIoOrb::SubDBOpen(104);
            basMDBSetAdd::FncSetAddDelete(QStringLiteral("AddressCd=%1").arg(n));
            if (opened) basMDBIoOrb::FncDBClose(104);
        }
        // The number was chosen so that no folder of that name existed, so what is deleted here
        // was made by this import. Connection 101 has been closed by now and no longer holds the
        // file.
        basAddress::FncAddressFolderDelete(s.DataFolder(), n);
    }
    // Restored after success and failure alike. It has to come last, since the steps above work
    // with the new book's number.
    s.ActiveAddressCd = before;
    return ok;
}

}  // namespace socialbook::handover::basMDBQuillAddress
