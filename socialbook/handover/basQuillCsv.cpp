#include "socialbook/handover/basQuillCsv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <array>
#include <cerrno>

#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/db/MsgBoxCodes.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvText.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basIniIO.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"

namespace socialbook::handover {
namespace {

namespace ms = common::basModalShow;

constexpr int kTitleCount = 76;
constexpr int kColumnCount = 108;
constexpr int kMaxPositions = 117;
constexpr int kUnmatched = 99;

const QString kMain = QStringLiteral("住所録メイン");
const QString kHome = QStringLiteral("住所録自宅");
const QString kWork = QStringLiteral("住所録勤務先");
const QString kWeb = QStringLiteral("住所録ウェブアドレス");

enum class Back { Plain, Narrow, Lines, Memo, Byte, Rid, Flag, Label };

struct Column
{
    QString title;
    QString alt;
    Back back = Back::Plain;
};

// Columns 1-108 of the hand-over (element 0 unused).
const std::vector<Column>& columns()
{
    static const std::vector<Column> table = [] {
        std::vector<Column> t(kColumnCount + 1);
        auto set = [&t](int c, const char* title, const char* alt, Back back) {
            t[size_t(c)] = Column{QString::fromUtf8(title), QString::fromUtf8(alt), back};
        };
        set(1, "氏名", "名前", Back::Plain);
        set(2, "読み", "ふりがな", Back::Plain);
        set(3, "会社名", "会社", Back::Plain);
        set(4, "部署名", "所属", Back::Plain);
        set(5, "役職名", "役職", Back::Plain);
        set(6, "注", "", Back::Plain);
        set(7, "備考", "MEMO", Back::Memo);
        for (int i = 0; i < 4; ++i) {
            t[size_t(8 + 2 * i)] = Column{QStringLiteral("携帯名前%1").arg(i + 1), {}, Back::Plain};
            t[size_t(9 + 2 * i)] = Column{QStringLiteral("携帯%1").arg(i + 1), {}, Back::Narrow};
        }
        set(16, "携帯印刷フラグ", "", Back::Plain);
        for (int i = 0; i < 3; ++i) {
            t[size_t(17 + 2 * i)] =
                Column{QStringLiteral("E-mail名前%1").arg(i + 1), {}, Back::Plain};
            t[size_t(18 + 2 * i)] = Column{QStringLiteral("E-mail%1").arg(i + 1), {}, Back::Narrow};
        }
        set(23, "E-mail印刷フラグ", "", Back::Plain);
        for (int i = 0; i < 3; ++i) {
            t[size_t(24 + 2 * i)] =
                Column{QStringLiteral("HP-アドレス名前%1").arg(i + 1), {}, Back::Plain};
            t[size_t(25 + 2 * i)] =
                Column{QStringLiteral("HP-アドレス%1").arg(i + 1), {}, Back::Plain};
        }
        set(30, "HP-アドレス印刷フラグ", "", Back::Plain);
        set(31, "自宅郵便番号", "郵便番号", Back::Narrow);
        set(32, "自宅住所", "住所", Back::Lines);
        set(33, "自宅電話", "TEL", Back::Narrow);
        set(34, "自宅FAX", "FAX", Back::Narrow);
        set(35, "自宅国番号", "", Back::Plain);
        for (int i = 0; i < 5; ++i) {
            t[size_t(36 + i)] = Column{QStringLiteral("自宅連名%1").arg(i + 1), {}, Back::Plain};
            t[size_t(41 + i)] =
                Column{QStringLiteral("自宅連名敬称%1").arg(i + 1), {}, Back::Plain};
            t[size_t(46 + i)] =
                Column{QStringLiteral("自宅連名印刷フラグ%1").arg(i + 1), {}, Back::Byte};
        }
        set(51, "自宅/勤務先フラグ", "", Back::Byte);
        set(52, "敬称", "自宅敬称", Back::Plain);
        set(53, "会社郵便番号", "", Back::Narrow);
        set(54, "会社住所", "住所２", Back::Lines);
        set(55, "会社電話", "", Back::Narrow);
        set(56, "会社FAX", "", Back::Narrow);
        set(57, "会社国番号", "", Back::Plain);
        for (int i = 0; i < 5; ++i) {
            t[size_t(58 + i)] = Column{QStringLiteral("会社連名%1").arg(i + 1), {}, Back::Plain};
            t[size_t(63 + i)] =
                Column{QStringLiteral("会社連名敬称%1").arg(i + 1), {}, Back::Plain};
            t[size_t(68 + i)] =
                Column{QStringLiteral("会社連名印刷フラグ%1").arg(i + 1), {}, Back::Byte};
        }
        set(73, "分類", "", Back::Plain);
        set(74, "差出人固定", "", Back::Plain);
        set(75, "RID", "", Back::Rid);
        set(76, "レコードフラグ", "etc", Back::Flag);
        for (int i = 1; i <= 32; ++i)
            t[size_t(76 + i)] = Column{QStringLiteral("F分類%1").arg(i), {}, Back::Label};
        return t;
    }();
    return table;
}

// The card in hand as the columns see it.
struct Card
{
    OtukiaiState& s = otukiai();
    QString memo;

    QString* text(int c)
    {
        AddressMainRecord& m = s.AddressMainRec;
        AddressPlaceRecord& h = s.HomeRec;
        AddressPlaceRecord& w = s.WorkRec;
        AddressWebRecord& web = s.AddressWebRec;
        switch (c) {
            case 1:
                return &m.PersonNm;
            case 2:
                return &m.Yomi1;
            case 3:
                return &m.OfficeNm;
            case 4:
                return &m.UnitNm;
            case 5:
                return &m.PostNm;
            case 6:
                return &m.Tyusyaku;
            case 7:
                return &memo;
            case 8:
                return &h.KeitaiNm1;
            case 9:
                return &h.KeitaiTel1;
            case 10:
                return &w.KeitaiNm1;
            case 11:
                return &w.KeitaiTel1;
            case 12:
                return &h.KeitaiNm2;
            case 13:
                return &h.KeitaiTel2;
            case 14:
                return &w.KeitaiNm2;
            case 15:
                return &w.KeitaiTel2;
            case 16:
                return &m.KeitaiPrintFlg;
            case 23:
                return &web.EmailPrintFlg;
            case 30:
                return &web.HPaddressPrintFlg;
            case 31:
                return &h.Zip;
            case 32:
                return &h.Address;
            case 33:
                return &h.Tel;
            case 34:
                return &h.Fax;
            case 35:
                return &h.KuniNo;
            case 52:
                return &h.Keisyou;
            case 53:
                return &w.Zip;
            case 54:
                return &w.Address;
            case 55:
                return &w.Tel;
            case 56:
                return &w.Fax;
            case 57:
                return &w.KuniNo;
            case 73:
                return &m.Bunrui;
            case 74:
                return &m.SasidasiKotei;
            default:
                break;
        }
        if (c >= 17 && c <= 22) {
            const size_t i = size_t((c - 17) / 2);
            return (c - 17) % 2 == 0 ? &web.EmailNm[i] : &web.Email[i];
        }
        if (c >= 24 && c <= 29) {
            const size_t i = size_t((c - 24) / 2);
            return (c - 24) % 2 == 0 ? &web.HPaddNm[i] : &web.HPaddress[i];
        }
        if (c >= 36 && c <= 40) return &h.Renmei[size_t(c - 36)];
        if (c >= 41 && c <= 45) return &h.RenmeiKeisyou[size_t(c - 41)];
        if (c >= 58 && c <= 62) return &w.Renmei[size_t(c - 58)];
        if (c >= 63 && c <= 67) return &w.RenmeiKeisyou[size_t(c - 63)];
        if (c >= 77 && c <= kColumnCount) return &s.BunruiNameRec.Bunrui[size_t(c - 76)];
        return nullptr;
    }

    uint8_t* byte(int c)
    {
        if (c >= 46 && c <= 50) return &s.HomeRec.RenmeiPrintFlg[size_t(c - 46)];
        if (c == 51) return &s.AddressMainRec.JitakuFlg;
        if (c >= 68 && c <= 72) return &s.WorkRec.RenmeiPrintFlg[size_t(c - 68)];
        return nullptr;
    }
};

// A field that is not one of the three multi-line fields keeps to one line without quotes,
// so that it cannot break the line for either reader.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return text;
}

// The text of column c as it goes out for the card in hand.
QString outText(Card& card, int c, int32_t rid)
{
    if (c == 75) return QString::number(rid);
    if (c == 76) return QString();
    if (uint8_t* b = card.byte(c)) return QString::number(*b);
    QString* t = card.text(c);
    if (!t) return QString();
    QString value = *t;
    if (c == 7) value = common::cards::basOrb::FncCutNull(value);
    if (c == 7 || c == 32 || c == 54) {
        basIniIO::FncCsvField(1, value);
        return value;
    }
    return oneLine(value);
}

// Each field in quotes, a backslash escaped as the address book reads it back.
QString quotedLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields) quoted << platform::text::CsvQuoteBook(f);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

int titleToField(const QString& title)
{
    const auto& cols = columns();
    for (int c = 1; c <= kColumnCount; ++c) {
        if (title == cols[size_t(c)].title) return c;
        if (!cols[size_t(c)].alt.isEmpty() && title == cols[size_t(c)].alt) return c;
    }
    return kUnmatched;
}

// The fields of a row as the cards take them: a double quote, which the cards' own file
// writes as an apostrophe, stays one.
QStringList cardFields(QStringList fields)
{
    for (QString& f : fields) f.replace(QLatin1Char('"'), QLatin1Char('\''));
    return fields;
}

// A whole number 0-255.
bool byteValue(const QString& field, uint8_t& out)
{
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 255) return false;
    out = uint8_t(v);
    return true;
}

bool wholeNumber(const QString& field, int32_t& out)
{
    bool ok = false;
    const qlonglong v = field.trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > 2147483647LL) return false;
    out = int32_t(v);
    return true;
}

struct TitleMap
{
    std::vector<int> field;  // column of each title-line position (0-based), 99 none
    int name = -1, rid = -1, flag = -1, memo = -1;
    bool labels = false;
    QStringList pairs;
};

// Fills the card in hand from a data line: the field at each position goes to the column its
// title names. A stored card (`stored`) keeps a value whose field comes back as it was sent,
// so characters the file could not carry stay as stored.
void fieldsToCard(Card& card, const TitleMap& map, const QStringList& fields, bool all, bool stored,
                  int32_t rid)
{
    const auto& cols = columns();
    const int count = std::min<int>(int(map.field.size()), 116);
    for (int p = 0; p < count; ++p) {
        const int c = map.field[size_t(p)];
        if (c == kUnmatched || c == 75 || c == 76) continue;
        if (!all && c > kTitleCount) continue;
        const QString f = p < fields.size() ? fields[p] : QString();
        if (uint8_t* b = card.byte(c)) {
            byteValue(f, *b);
            continue;
        }
        QString* t = card.text(c);
        if (!t) continue;
        if (stored && c <= kTitleCount &&
            platform::text::fromCp932(platform::text::toCp932(outText(card, c, rid))) == f)
            continue;
        switch (cols[size_t(c)].back) {
            case Back::Narrow:
                *t = platform::text::toNarrow(f);
                break;
            case Back::Lines: {
                QString v = f;
                basIniIO::FncCsvField(2, v);
                *t = v;
                break;
            }
            case Back::Memo: {
                QString v = f;
                basIniIO::FncCsvField(2, v);
                *t = v.trimmed();
                break;
            }
            default:
                *t = f;
                break;
        }
    }
    AddressMainRecord& m = card.s.AddressMainRec;
    m.Yomi2 = FncYomiHiragana(m.Yomi1);
}

void setNumber(Card& card, int32_t code)
{
    card.s.AddressMainRec.RecSeqCd = code;
    card.s.HomeRec.RecSeqCd = code;
    card.s.WorkRec.RecSeqCd = code;
    card.s.AddressWebRec.RecSeqCd = code;
}

void clearCard(Card& card)
{
    basMDBOrbCom::SubMainClear();
    basMDBAddress::SubAddressClear(card.s.HomeRec, 1);
    basMDBAddress::SubAddressClear(card.s.WorkRec, 2);
    basMDBAddress::SubWebAddressClear();
    card.memo.clear();
}

QSet<int32_t> sentCodes()
{
    QSet<int32_t> out;
    // Through the layer, as the list beside it is: a FIFO or a device under its name is refused
    // at once (told, never waited on), and no more than a list's size is read.
    QByteArray bytes;
    if (!platform::dataroot::readFile(FncSentPath(), &bytes, qint64(64) << 20)) return out;
    for (const QByteArray& line : bytes.split('\n')) {
        bool ok = false;
        const int32_t v = line.trimmed().toInt(&ok);
        if (ok) out.insert(v);
    }
    return out;
}

}  // namespace

QString FncCsvPath() { return otukiai().DataRoot + QStringLiteral("orbwide.csv"); }
QString FncSentPath() { return otukiai().DataRoot + QStringLiteral("orbwide.sent"); }

QString FncVersionLine(const QString& installFolder)
{
    QString folder = installFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString bare = folder;
    bare.chop(1);
    return QStringLiteral("#GENCSV100/") + folder + QStringLiteral("infopanel/") + bare;
}

std::vector<int32_t> FncActiveBookCodes()
{
    std::vector<int32_t> out;
    OtukiaiState& s = otukiai();
    s.ActiveAddressCd = basAddress::FncActiveAddressCd(1);
    basMDBIoOrb::SubDBOpen(101);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) return out;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT RecSeqCd"), QStringLiteral("FROM ") + kMain,
                                 QStringLiteral("ORDER BY RecSeqCd"));
    if (h <= 0) return out;
    do {
        platform::jet::Recordset* rs = db->GetRecordSet(h);
        if (!rs || rs->eof()) break;
        out.push_back(db->GetData(h, QStringLiteral("RecSeqCd"), 0).toInt());
    } while (db->RCNext(h));
    db->RcClose(h);
    return out;
}

bool SubMakeCsv(const std::vector<int32_t>& codes, QString* error)
{
    common::cards::cardState().CardType = 101;
    const auto& cols = columns();
    // The program the postcard program starts when it closes is the installed panel, which
    // lies beside this program (not in the data folder, where the Windows install kept both).
    QString out = FncVersionLine(QCoreApplication::applicationDirPath()) + QStringLiteral("\r\n");
    QStringList titles;
    for (int c = 1; c <= kColumnCount; ++c) titles << cols[size_t(c)].title;
    titles << basMDBAddress::FncExtractionLoad();
    if (titles.size() % 2 == 1 && titles.size() > kColumnCount) titles << QString();
    out += quotedLine(titles);
    basMDBAddress::SubBunruiClear();
    bool first = true;
    QStringList sent;
    Card card;
    for (int32_t code : codes) {
        QString memo;
        if (!OtukiaiCards::FncCardRead(101, code, &memo)) continue;
        card.memo = memo;
        QStringList fields;
        for (int c = 1; c <= kTitleCount; ++c) fields << outText(card, c, code);
        if (first) {
            basMDBAddress::SubBunruiLoad();
            for (int c = kTitleCount + 1; c <= kColumnCount; ++c) fields << outText(card, c, code);
            first = false;
        }
        out += quotedLine(fields);
        sent << QString::number(code);
    }
    // Whole or not at all: the earlier file stays until the new one is complete. Through the
    // layer: a link, FIFO or device planted at either name is kept and the family told of it,
    // never replaced or written through; a file with other links is replaced by the rename.
    QString why;
    if (!platform::dataroot::replaceFileBelow(FncSentPath(),
                                              sent.join(QLatin1Char('\n')).toLatin1(), &why) ||
        !platform::dataroot::replaceFileBelow(FncCsvPath(), platform::text::toCp932(out), &why)) {
        const QString refused = platform::dataroot::takeNotice();
        if (error)
            *error =
                !refused.isEmpty()
                    ? refused
                    : QStringLiteral("住所録へ渡すファイルを書き込めませんでした。（%1）").arg(why);
        return false;
    }
    return true;
}

QStringList FncSplitLine(const QString& raw)
{
    const platform::text::CsvTable t =
        platform::text::ReadCsvText(raw, platform::text::CsvQuoting::Book);
    return t.rows.empty() ? QStringList() : cardFields(t.rows.front().fields);
}

QString FncYomiHiragana(const QString& reading)
{
    if (reading.isEmpty()) return QString();
    auto convert = [](const QString& text) {
        return platform::text::toHiragana(platform::text::toWide(text.toUpper()));
    };
    const QString trimmed = reading.trimmed();
    if (trimmed.isEmpty()) return QString();
    const QString first = convert(trimmed.left(1));
    if (first.isEmpty() || first.at(0) < QChar(0x3041) || first.at(0) > QChar(0x3093))
        return QString();
    return convert(reading);
}

bool SubReadCsv(const Answerer& ask)
{
    auto say = [&ask](const QString& text, int32_t buttons, const QString& title) {
        return ask ? ask(text, buttons, title) : int16_t(ms::vbOK);
    };
    const QString path = FncCsvPath();
    // The file lies in the household's shared folder: a link, a FIFO or a device planted under
    // its name is refused at once, never opened (reading a FIFO would wait for a writer for
    // good), and no folder on the way is followed.
    namespace dr = platform::dataroot;
    const dr::Kind kind = dr::kindOf(path);
    if (kind == dr::Kind::Other || kind == dr::Kind::Folder) {
        dr::refuse(path);
        say(msg::kNotAFile, ms::vbOKOnly, QString());
        return false;
    }
    QFile file;
    if (!dr::openFile(file, path, QIODevice::ReadOnly)) {
        const int error = errno;
        QString text = msg::kOpenError;
        if (path.isEmpty() || path.contains(QChar(0)))
            text = msg::kInvalidName;
        else if (kind == dr::Kind::Missing || error == ENOENT || error == EACCES)
            text = msg::kNotFound;
        say(text, ms::vbOKOnly, QString());
        return false;
    }
    // Bounded: a file that grows without end while it is read is not taken in.
    constexpr qint64 kMaxCsvBytes = qint64(256) << 20;
    const QByteArray bytes = file.read(kMaxCsvBytes + 1);
    if (bytes.size() > kMaxCsvBytes) {
        say(msg::kOpenError, ms::vbOKOnly, QString());
        return false;
    }
    // The address book's quoting, also where a spreadsheet wrote the file over.
    const platform::text::CsvTable table =
        platform::text::ReadCsv(bytes, platform::text::CsvQuoting::Book);
    file.close();
    if (!table.refusal.isEmpty()) {
        say(table.refusal, ms::vbOKOnly, QString());
        return false;
    }
    const std::vector<platform::text::CsvRow>& lines = table.rows;
    size_t next = 0;
    if (!lines.empty() && !lines.front().fields.isEmpty() &&
        lines.front().fields.first().trimmed().left(10) == QStringLiteral("#GENCSV100"))
        next = 1;
    TitleMap map;
    if (next < lines.size()) {
        const QStringList titles = cardFields(lines[next].fields);
        for (int p = 0; p < titles.size() && p < kMaxPositions; ++p) {
            // A field that names nothing (a plain line's last field among them) keeps its
            // place and gives no value.
            const int c = titleToField(titles[p]);
            map.field.push_back(c);
            if (c == 1) map.name = p;
            if (c == 75) map.rid = p;
            if (c == 76) map.flag = p;
            if (c == 7 && map.memo < 0) map.memo = p;
            if (c > kTitleCount && c != kUnmatched) map.labels = true;
        }
        // The address book writes its title line with room for every condition; the room
        // left empty names no condition.
        for (int p = kColumnCount; p + 1 < titles.size() && p < 118; p += 2)
            if (!titles[p].trimmed().isEmpty() || !titles[p + 1].trimmed().isEmpty())
                map.pairs << titles[p] << titles[p + 1];
        ++next;
    }
    bool taken = false;
    for (int c : map.field) taken = taken || c != kUnmatched;
    // Both sides always write the number and the flag; a file without them cannot be matched
    // to the cards, so nothing is read from it.
    if (!taken || map.rid < 0 || map.flag < 0) {
        say(msg::kUnreadable, ms::vbOKOnly, QString());
        return false;
    }

    OtukiaiState& s = otukiai();
    if (!basMDBIoOrb::FncGetDBIO(101)) {
        s.ActiveAddressCd = basAddress::FncActiveAddressCd(1);
        basMDBIoOrb::SubDBOpen(101);
    }
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(101);
    if (!db) {
        say(msg::kNotStored, ms::vbOKOnly, QString());
        return false;
    }
    const QSet<int32_t> sent = sentCodes();
    common::TransactionGuard tx(*db);
    bool ok = tx.ok() && basMDBAddress::FncExtractionReplace(map.pairs);
    bool stopped = false;
    bool firstLine = true;
    Card card;
    for (size_t li = next; ok && li < lines.size(); ++li) {
        const QStringList fields = cardFields(lines[li].fields);
        auto at = [&fields](int p) { return p >= 0 && p < fields.size() ? fields[p] : QString(); };
        const QString flag = at(map.flag);
        int32_t rid = 0;
        const bool hasRid = wholeNumber(at(map.rid), rid);
        if (flag == QStringLiteral("2")) {
            bool add = true;
            if (map.name < 0) {
                const int16_t a = say(msg::kNoName, ms::vbYesNoCancel, msg::kMessageTitle);
                if (a == ms::vbCancel) {
                    say(msg::kStopped, ms::vbOKOnly | ms::vbExclamation, msg::kMessageTitle);
                    stopped = true;
                }
                add = false;
            } else {
                const QString name = at(map.name).trimmed();
                if (basMDBIoOrb::FncRecExist(
                        kMain, QStringLiteral("PersonNm='") +
                                   QString(name).replace(QLatin1Char('\''), QStringLiteral("''")) +
                                   QLatin1Char('\''))) {
                    const int16_t a =
                        say(name + msg::kExists, ms::vbYesNoCancel, msg::kMessageTitle);
                    if (a == ms::vbCancel) {
                        say(msg::kStopped, ms::vbOKOnly | ms::vbExclamation, msg::kMessageTitle);
                        stopped = true;
                    }
                    add = a == ms::vbYes;
                }
            }
            if (stopped) break;
            if (add) {
                const int32_t code = OtukiaiCards::FncNextCardCode(101);
                clearCard(card);
                fieldsToCard(card, map, fields, false, false, code);
                setNumber(card, code);
                for (const QString& t : {kMain, kHome, kWork, kWeb})
                    ok = ok && basMDBIoOrb::FncAddressInsert(t);
                ok = ok && basMDBAddress::FncFamilySelfAdd();
                if (map.memo >= 0)
                    ok = ok && common::cards::basMDBOrbCom::FncMemoSave(*db, code, card.memo);
            }
        } else if (flag == QStringLiteral("1")) {
            // Only a card that went out can come back changed.
            QString memo;
            if (!hasRid || !sent.contains(rid) || !OtukiaiCards::FncCardRead(101, rid, &memo)) {
                say(msg::kNoRecord, ms::vbOKOnly | ms::vbExclamation, msg::kMessageTitle);
            } else {
                card.memo = memo;
                fieldsToCard(card, map, fields, false, true, rid);
                setNumber(card, rid);
                const QString cond = QStringLiteral("RecSeqCd=%1").arg(rid);
                for (const QString& t : {kMain, kHome, kWork, kWeb})
                    ok = ok && basMDBIoOrb::FncAddressUpdate(t, cond);
                if (map.memo >= 0)
                    ok = ok && common::cards::basMDBOrbCom::FncMemoSave(*db, rid, card.memo);
            }
        } else if (flag == QStringLiteral("3")) {
            // Only a card that went out can be deleted by the file.
            if (hasRid && sent.contains(rid) &&
                basMDBIoOrb::FncRecExist(kMain, QStringLiteral("RecSeqCd=%1").arg(rid)))
                ok = ok && OtukiaiCards::FncCardRemove(101, rid);
        }
        if (firstLine && ok) {
            firstLine = false;
            // The book's classification names travel in the first data line; without the
            // columns for them the stored names stay.
            if (map.labels) {
                basMDBAddress::SubBunruiLoad();
                fieldsToCard(card, map, fields, true, false, 1);
                s.BunruiNameRec.RecSeqCd = 1;
                ok = ok && basMDBAddress::FncBunruiReplace();
            }
        }
    }
    Q_UNUSED(stopped);
    if (!ok || !tx.commit()) {
        tx.rollback();
        say(msg::kNotStored, ms::vbOKOnly | ms::vbExclamation, QString());
        return false;
    }
    // Rows the file could not give are named, so that nobody takes the book for complete.
    const QString unread = platform::text::CsvErrorSummary(table.errors);
    say(unread.isEmpty() ? msg::kDone : msg::kDone + QLatin1Char('\n') + unread, ms::vbOKOnly,
        QString());
    return true;
}

}  // namespace socialbook::handover
