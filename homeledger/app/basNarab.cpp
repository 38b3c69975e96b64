/*
 * Keeps the column layout of two ledger grids and reads the saved order, widths and visibility
 * from the open ledger's ini file. The layouts live in two tables of the shared ledger state,
 * which are looked up by column title. SubInitColumnDefs should run before SubReadColumnOrder,
 * because the widths now in the tables serve as the defaults for missing ini entries. Each item
 * text then goes through SubParseColumnItem, and SubSetColumnDef writes the result back into the
 * table. A separate helper lists folder entries by exact attribute value.
 */
#include "homeledger/app/basNarab.h"

#include <QFileInfo>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basNarab {

namespace {
// These titles are also lookup keys: they are compared exactly with the titles stored in the ini
// file, so changing one, even from half-width to full-width, cuts it off from saved settings.
const QString kMonth = QStringLiteral("月");
const QString kDate = QStringLiteral("日付");
const QString kHimoku = QStringLiteral("費目");
const QString kIn = QStringLiteral("収入");
const QString kOut = QStringLiteral("支出");
const QString kPull = QStringLiteral("済み/消費期限日");
const QString kCredit = QStringLiteral("ｸﾚｼﾞｯﾄ･口座");
const QString kKouza = QStringLiteral("口座");
const QString kBikou = QStringLiteral("備考");
const QString kZan = QStringLiteral("残高");
const QString kBunryo = QStringLiteral("購入量");
const QString kTani = QStringLiteral("単位");
const QString kPack = QStringLiteral("容器包装");
const QString kPackNum = QStringLiteral("容器数");

// Points into the shared state, so writes through it change the live table; kinds other than 1 and
// 2 have none.
std::vector<KoumokuType>* defsOf(int16_t kind)
{
    if (kind == 1) return &kakei().SuitouKoumoku;
    if (kind == 2) return &kakei().KouzaKoumoku;
    return nullptr;
}
}  // namespace

void SubSetWindowNames(QStringList& names)
{
    // The empty first entry lets the kind, 1 to 6, serve directly as the index. SubReadColumnOrder
    // uses these names as ini sections too.
    names = {QString(),
             QStringLiteral("出納帳"),
             QStringLiteral("口座・通帳"),
             QStringLiteral("給与明細票"),
             QStringLiteral("予算＆集計"),
             QStringLiteral("環境家計簿"),
             QStringLiteral("資産表")};
}

QString FncWindowName(int16_t kind)
{
    QStringList names;
    SubSetWindowNames(names);
    return kind >= 1 && kind <= 6 ? names[kind] : QString();
}

// Replaces both tables, dropping positions and widths taken from an ini file; pointers got earlier
// from FncColumnDef must not be used afterwards.
void SubInitColumnDefs()
{
    kakei().SuitouKoumoku = {{kMonth, 1, 0, 2},   {kDate, 2, 0, 2},   {kHimoku, 3, 9, 20},
                             {kIn, 4, 5, 10},     {kOut, 5, 5, 10},   {kPull, 6, 11, 10},
                             {kCredit, 7, 8, 20}, {kBikou, 8, 8, 60}, {kBunryo, 9, 6, 6},
                             {kTani, 10, 9, 10},  {kPack, 11, 9, 20}, {kPackNum, 12, 6, 6}};
    kakei().KouzaKoumoku = {{kMonth, 1, 2, 2},   {kDate, 2, 2, 2},   {kHimoku, 3, 9, 20},
                            {kIn, 4, 5, 10},     {kOut, 5, 5, 10},   {kKouza, 6, 8, 20},
                            {kBikou, 7, 8, 60},  {kZan, 8, 14, 14},  {kPull, 9, 11, 10},
                            {kBunryo, 10, 6, 6}, {kTani, 11, 9, 10}, {kPack, 12, 9, 20},
                            {kPackNum, 13, 6, 6}};
}

KoumokuType* FncColumnDef(int16_t kind, const QString& title)
{
    auto* defs = defsOf(kind);
    if (!defs) return nullptr;
    for (KoumokuType& d : *defs) {
        if (d.Title == title) return &d;
    }
    return nullptr;
}

void SubDefaultColumns(int16_t kind, QStringList& titles, std::vector<int16_t>& widths,
                       int16_t& count)
{
    // Index 0 is a filler, so columns count from 1 in both lists; count leaves the filler out.
    titles = {QString()};
    widths = {0};
    count = 0;
    QStringList order;
    if (kind == 1 && kakei().FelicaFlg == 0) {
        order = {kMonth,  kDate,  kHimoku, kIn,   kOut,  kPull,
                 kCredit, kBikou, kBunryo, kTani, kPack, kPackNum};
    } else if (kind == 1 && kakei().FelicaFlg == 1) {
        order = {kMonth, kDate, kHimoku, kIn,   kOut,  kCredit,
                 kBikou, kPull, kBunryo, kTani, kPack, kPackNum};
    } else if (kind == 2 && kakei().FelicaFlg == 0) {
        order = {kMonth, kDate, kHimoku, kIn,   kOut,  kKouza,  kBikou,
                 kZan,   kPull, kBunryo, kTani, kPack, kPackNum};
    } else if (kind == 2 && kakei().FelicaFlg == 1) {
        order = {kMonth, kDate, kKouza,  kHimoku, kIn,   kOut,    kZan,
                 kBikou, kPull, kBunryo, kTani,   kPack, kPackNum};
    }
    // An empty table would give width 0 for every column, so the definitions are filled in first.
    if (defsOf(kind) && defsOf(kind)->empty()) SubInitColumnDefs();
    for (const QString& t : order) {
        const KoumokuType* d = FncColumnDef(kind, t);
        titles << t;
        widths.push_back(d ? d->Width : 0);
    }
    count = int16_t(order.size());
}

// Splits an item of the form title,width:flag. "費目,12:1" gives 費目, width 12, shown 1; "費目" alone
// gives width 9, shown 0. The item itself comes back trimmed.
void SubParseColumnItem(QString& item, QString& title, int16_t& width, int16_t& shown)
{
    item = platform::vb::Trim(item);
    const int comma = item.indexOf(',');
    title = comma < 0 ? item : item.left(comma);
    const int colon = item.indexOf(':');
    width = 9;
    if (comma >= 0 && colon > comma + 1) {
        width = platform::vb::CInt(platform::vb::Val(item.mid(comma + 1, colon - comma - 1)));
    }
    // A stored width of 0 also becomes 9, so only the flag can hide a column.
    if (width == 0) width = 9;
    shown = 0;
    if (colon >= 0 && colon + 1 < item.size()) {
        // Only the first character after the colon counts: "1" shows the column, while "0" or a
        // non-digit hides it.
        const QChar c = item.at(colon + 1);
        if (c.isDigit() && c != '0') shown = 1;
    }
}

void SubSetColumnDef(int16_t kind, const QString& title, int32_t position, int16_t width)
{
    KoumokuType* d = FncColumnDef(kind, title);
    if (!d) return;
    d->GridCol = position;
    d->Width = width;
}

void SubReadColumnOrder(int16_t kind)
{
    QStringList titles;
    std::vector<int16_t> widths;
    int16_t count = 0;
    SubDefaultColumns(kind, titles, widths, count);
    const QString section = FncWindowName(kind);
    // The list is shared by both kinds, so it holds only the widths of the kind read last.
    kakei().ShownColWidths.clear();
    // Two keys a column of one file: read the file once for all of them.
    const platform::ini::ReadBatch batch;
    for (int n = 1; n <= count; ++n) {
        // Position n names the item to show there: if 順番1 is 3, the text of 項目3 supplies the first
        // column. Without the key, item n stays at position n.
        const int k = common::basApi::FncGetIniInt(section, "順番" + QString::number(n), n,
                                                   kakei().SuitouIniPath);
        // Ends in ":1" so that a column without a stored item is shown.
        const QString def = titles[n] + "," + QString::number(widths[size_t(n)]) + ":1";
        QString item = common::basApi::FncGetIniStr(section, "項目" + QString::number(k), def, 127,
                                                    kakei().SuitouIniPath);
        QString title;
        int16_t width = 0;
        int16_t shown = 0;
        SubParseColumnItem(item, title, width, shown);
        if (shown) {
            if (width < 2) width = 2;
            kakei().ShownColWidths.push_back(int32_t(width) * kWidthUnit);
            SubSetColumnDef(kind, title, n, width);
        } else {
            // A hidden column still takes position n, but with width 0 and no entry in the list of
            // shown widths.
            SubSetColumnDef(kind, title, n, 0);
        }
    }
}

int16_t FncDirList(const QString& folder, int16_t attr, QStringList& names)
{
    names.clear();
    namespace dr = platform::dataroot;
    QString base = platform::paths::resolve(folder);
    if (!base.endsWith(u'/')) base += u'/';
    // Listed without following a link: what another account left there that is neither a plain
    // file nor a real folder is no entry of the ledger's.
    for (const dr::Item& item : dr::list(base)) {
        if (item.kind != dr::Kind::File && item.kind != dr::Kind::Folder) continue;
        // Attribute bits as the file system would give them: 1 read-only, 2 hidden,
        // 16 directory, 32 archive (plain files).
        int a = item.kind == dr::Kind::Folder ? 16 : 32;
        if (item.name.startsWith('.')) a |= 2;
        if (!QFileInfo(base + item.name).isWritable()) a |= 1;
        // The whole value must match: 32 finds writable, unhidden files only, while a read-only
        // one has 33 and a hidden one 34.
        if (a == attr) names << item.name;
    }
    return int16_t(names.size());
}

}  // namespace basNarab
}  // namespace homeledger
