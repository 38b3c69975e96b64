/*
 * Turns the choices for a new postcard into a template number, and can also lay the card out from
 * default frames. TemplateNumber does the arithmetic; FindTemplate adds its result to the kind's
 * first entry and TemplatePath writes it into a file name, so a change in the numbering reaches
 * both. A number of 0 passes on as entry 0 and an empty path. BuildTemplate does not use the
 * number: it sets the paper on the document, then hands frame rows to PlaceDefaultFrames.
 */
#include "postcardprint/dialogs/NewFileTemplates.h"

#include <map>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint::templates {

namespace {

struct KindRow
{
    int base;
    const char* folder;
    const char* prefix;
    int firstEntry;  // entry of N = 0; N = 1-138 follow it
    // Kept apart because it is not always firstEntry + 139: the row of 460 has 6610 + 139 = 6749,
    // but the row of 462 has 6466, not 6327.
    int entry140;
};
const KindRow kKinds[] = {
    {454, "KANSEI/", "KANSE", 6470, 6609}, {456, "ECHO/", "ECHO", 5905, 6044},
    {458, "KAMOME/", "KAMOM", 6326, 6465}, {460, "NENGA/", "NENGA", 6610, 6749},
    {462, "HENSIN/", "HENSN", 6188, 6466}, {464, "OUSIN/", "OUSIN", 6772, 6911},
    {466, "HEART/", "HEART", 6049, 6188},  {468, "SAKURA/", "SAKUR", 6916, 7083},
};

// Both kinds of a pair share a row, so 460 and 461 give the same one; null for an unknown kind,
// which callers must test.
const KindRow* rowOf(int kind)
{
    for (const KindRow& r : kKinds)
        if (kind == r.base || kind == r.base + 1) return &r;
    return nullptr;
}

// Order values of the numbering: addressee 2, (1), 3, none; sender none, 2, (1), 3; postal 7,
// 52, none.
int addresseeOrder(int v) { return v == 2 ? 0 : v == 1 ? 1 : v == 3 ? 2 : 3; }
// An unlisted value would fall into the last slot here and in the other two orders, so
// TemplateNumber checks the values with isValue first.
int senderOrder(int v) { return v == 0 ? 0 : v == 2 ? 1 : v == 1 ? 2 : 3; }
int postalOrder(int v) { return v == 7 ? 0 : v == 52 ? 1 : 2; }

bool isValue(int v, std::initializer_list<int> allowed)
{
    for (int a : allowed)
        if (v == a) return true;
    return false;
}

}  // namespace

bool IsReplyHalf(int kind) { return kind >= 462 && kind <= 465; }
int PaperEntryOfKind(int kind) { return IsReplyHalf(kind) ? 1 : 0; }
// The low bit of the kind means landscape. Half of a reply card turns the other way from its
// sheet: 460 and 463 are upright, 461 and 462 are not.
bool IsUpright(int kind)
{
    const bool landscape = (kind & 1) != 0;
    return IsReplyHalf(kind) ? landscape : !landscape;
}

QString KindFolder(int kind)
{
    const KindRow* r = rowOf(kind);
    return r ? QString::fromLatin1(r->folder) : QString();
}

QString KindPrefix(int kind)
{
    const KindRow* r = rowOf(kind);
    return r ? QString::fromLatin1(r->prefix) : QString();
}

int TemplateNumber(const NewFileOptions& o)
{
    if (!rowOf(o.kind) || !isValue(o.addressee, {0, 1, 2, 3}) || !isValue(o.sender, {0, 1, 2, 3}) ||
        !isValue(o.zip, {0, 7, 52}) || !isValue(o.writing, {0, 1}))
        return 0;
    // Narrower than IsReplyHalf: 464 and 465 turn like these two but keep the five-plus-two
    // numbers.
    const bool reply = o.kind == 462 || o.kind == 463;
    const bool upright = IsUpright(o.kind);
    // A card on its side is always written horizontally.
    if (!upright && o.writing == 0) return 0;
    // The reply half never takes the five-plus-two code but for the postal-only layout.
    const bool postalOnly = o.addressee == 0 && o.sender == 0 && o.zip != 0;
    if (reply && o.zip == 52 && !postalOnly) return 0;
    if (o.addressee == 0 && o.sender == 0 && o.zip == 0) return upright ? 10 : 140;
    const int a = addresseeOrder(o.addressee);
    const int s = senderOrder(o.sender);
    const int p = postalOrder(o.zip);
    if (upright && o.writing == 0) {
        // Postal code alone has one layout for both writing directions, so these equal what the
        // horizontal formula below gives: 47 + 0 + 3 = 50 and 47 + 4 + 3 = 54.
        if (postalOnly) return o.zip == 7 || reply ? 50 : 54;
        // Three addressee slots suffice, as no addressee with no sender has already returned. Work
        // addressee with five plus two: 1 + 3 * 1 + 2 = 6.
        if (s == 0) return 1 + 3 * p + a;
        // With a sender, "no addressee" is a fourth slot, giving 11-46. The default options have s
        // = 1, p = 0 and a = 0, hence 11.
        return 11 + 12 * (s - 1) + 4 * p + a;
    }
    if (upright) {
        if (s == 0) return p < 2 ? (reply && postalOnly ? 50 : 47 + 4 * p + a) : 55 + a;
        const int n = 58 + 12 * (s - 1) + 4 * p + a;
        // 93 is work sender alone (58 + 24 + 8 + 3); the reply half uses 138 for it, the number
        // the same choice has on a card lying on its side.
        return reply && n == 93 ? 138 : n;
    }
    if (s == 0) return 94 + 3 * p + a;
    return 103 + 12 * (s - 1) + 4 * p + a;
}

int FindTemplate(const NewFileOptions& o)
{
    const int n = TemplateNumber(o);
    const KindRow* r = rowOf(o.kind);
    if (!r || n <= 0) return 0;
    if (n == 140) return r->entry140;
    // Stands outside the run of its kind, where 6916 + 138 would be 7054.
    if (r->base == 468 && n == 138) return 8083;
    return r->firstEntry + n;
}

QString TemplateName(int kind, int number)
{
    const KindRow* r = rowOf(kind);
    if (!r || number <= 0) return {};
    // The one entry of the reply-half table whose text lost its leading digit.
    if (r->base == 462 && number == 133) return QStringLiteral("HENSN33");
    return QString::fromLatin1(r->prefix) +
           QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString TemplatePath(const NewFileOptions& o)
{
    const QString name = TemplateName(o.kind, TemplateNumber(o));
    if (name.isEmpty()) return {};
    return QStringLiteral("TEMPLATE/") + KindFolder(o.kind) + name + QStringLiteral(".TEM");
}

std::vector<NewFileOptions> AllTemplateChoices()
{
    std::vector<NewFileOptions> out;
    std::map<QString, bool> seen;
    for (const KindRow& r : kKinds)
        for (int landscape : {0, 1})
            for (int writing : {0, 1})
                for (int addressee : {2, 3, 0})
                    for (int sender : {0, 2, 3})
                        for (int zip : {7, 52, 0}) {
                            NewFileOptions o;
                            o.kind = r.base + landscape;
                            o.orientation = landscape;
                            o.writing = writing;
                            o.addressee = addressee;
                            o.sender = sender;
                            o.zip = zip;
                            o.plain = addressee == 0 && sender == 0 && zip == 0;
                            // Different choices can share a file, and the first one met stands for
                            // it: the blank upright card is number 10 in either writing direction,
                            // so only the vertical choice is listed.
                            const QString path = TemplatePath(o);
                            if (path.isEmpty() || seen[path]) continue;
                            seen[path] = true;
                            out.push_back(o);
                        }
    return out;
}

void BuildTemplate(const NewFileOptions& o, CHeadDoc& doc)
{
    CLane2App& app = CLane2App::instance();
    const int entry = PaperEntryOfKind(o.kind);
    const QSize paper = app.GetPaperSize(entry);  // shorter side first
    doc.paperIndex = entry;
    doc.paperWidth = paper.width();
    doc.paperHeight = paper.height();
    doc.orientation = o.orientation;
    doc.paperId = o.kind;
    doc.paperName = app.GetPaperName(entry);
    // The sheet turns by o.orientation but IsUpright goes by the kind, so the two must agree: kind
    // 461 needs orientation 1.
    const QSize sheet = o.orientation ? paper.transposed() : paper;

    // The card the fields go on: the whole postcard, or the addressed half of the reply card
    // (the right half when the halves stand side by side, the lower one when they lie).
    const bool upright = IsUpright(o.kind);
    QRect card(QPoint(0, 0), sheet);
    if (IsReplyHalf(o.kind))
        card = o.orientation ? QRect(sheet.width() / 2, 0, sheet.width() / 2, sheet.height())
                             : QRect(0, sheet.height() / 2, sheet.width(), sheet.height() / 2);

    std::vector<int> rows;
    if (o.zip == 7) rows.push_back(5);
    if (o.zip == 52) rows.push_back(6);
    if (o.addressee != 0) rows.insert(rows.end(), {7, 17});
    if (o.addressee == 3) rows.insert(rows.end(), {2, 3, 4});
    // Row 23 is a postal-code box that comes with the sender block whatever o.zip says; o.zip
    // picks only row 5 or 6.
    if (o.sender != 0) rows.insert(rows.end(), {23, 24, 30});
    if (o.sender == 3) rows.insert(rows.end(), {20, 21, 22});
    // Vertical writing uses the upright frames; horizontal writing the landscape ones, drawn
    // onto an upright card by the ratio of the two cards.
    PlaceDefaultFrames(doc, rows, card, upright && o.writing == 0, o.writing);
    doc.memo.clear();
}

void PlaceDefaultFrames(CHeadDoc& doc, const std::vector<int>& rows, const QRect& card,
                        bool useUpright, int writing)
{
    const auto& table = geometry::DefaultFrames();
    for (int row : rows) {
        if (row < 0 || row >= int(table.size())) continue;
        const geometry::DefaultFrame& f = table[size_t(row)];
        const QRect r = useUpright ? f.upright : f.horizontal;
        const QSize from = useUpright ? QSize(1000, 1480) : QSize(1480, 1000);
        // Multiplies in 64 bits before dividing, so the product cannot overflow int and the
        // fraction is dropped only at the end: 500 across a 1480-wide frame sheet lands at 500 *
        // 1000 / 1480 = 337 on a card 1000 wide.
        auto scale = [&](int v, int size, int onto) { return int(qint64(v) * onto / size); };
        const QRect placed(card.left() + scale(r.left(), from.width(), card.width()),
                           card.top() + scale(r.top(), from.height(), card.height()),
                           scale(r.width(), from.width(), card.width()),
                           scale(r.height(), from.height(), card.height()));
        CDocItem* item = doc.CreateObjectForCode(f.code);
        auto* object = dynamic_cast<CPostObject*>(item);
        // Covers both a null item and one that is not a CPostObject, since dynamic_cast gives null
        // for either.
        if (!object) continue;
        object->SetPosition(PRect::fromQRect(placed), &doc);
        const int vertical = writing == 0 ? 1 : 0;
        // The postal-code boxes keep their own direction.
        if (row == 5 || row == 6 || row == 23) continue;
        if (auto* data = dynamic_cast<CPostDataObject*>(item)) data->SetVertical(vertical);
        if (auto* mine = dynamic_cast<CMyDataObject*>(item)) mine->SetVertical(vertical);
    }
}

}  // namespace postcardprint::templates
