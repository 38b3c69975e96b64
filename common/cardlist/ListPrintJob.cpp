/*
 * Prepares the title, captions, columns and cell values of a card-list print job and draws the
 * ruled table from them, one card per row. Everything passes through the ListPrintJob record: the
 * SubSet functions fill it, the drawing functions read it and advance its RowSlot. Captions,
 * columns and search keys must be set before SubPrFixedList runs, because the row loop refreshes
 * only the cell values. For captions and values a provider is asked first, and the built-in layout
 * tables serve the kinds it declines. The page headings are shared with the formats that print
 * cards or sheets instead of a table.
 */
#include "common/cardlist/ListPrintJob.h"

#include <QApplication>
#include <QStringList>
#include <QVariant>
#include <cstdlib>

#include "common/cardlist/FixedLayouts.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbPrint.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basMoji.h"
#include "platform/vb/Vb.h"

namespace common::cardlist {

namespace cc = common::cards;

// SubPrPageHead takes the heading width from this answer: 260 across for these kinds, 180 for the
// others.
bool isLandscapeKind(int16_t k)
{
    return (k >= 101 && k <= 103) || (k >= 301 && k <= 310) || k == 402 || k == 403 || k == 405 ||
           (k >= 407 && k <= 410) || (k >= 501 && k <= 511);
}

QString SubKingakuText(int32_t amount)
{
    if (amount <= 0) return {};
    return platform::vb::Format(double(amount), QStringLiteral("#,##0")) + QStringLiteral("円");
}

bool FncCancelled(ListPrintJob& job)
{
    // Without this the cancel window could not react to a click while the print loop holds the
    // thread.
    QApplication::processEvents();
    // Only -1 counts as a confirmed cancel; any other flag value lets the job go on.
    if (frmPrCancel::Instance()->ProFlgCancel() == -1) {
        job.PrCancelFlg = 1;
        return true;
    }
    return false;
}

// Leaves the font at 9.75, so callers set their own size before drawing on.
void SubPrPageHead(ListPrintJob& job, const QString& suffix)
{
    clsPrint& p = *job.print;
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(13.8f);
    p.DrawStyle(0);
    p.DrawWidth(10.0f / p.TwipsPerPixelY());
    const QString head =
        QStringLiteral("<<    ") + job.KindTitle + QStringLiteral("    >>") + suffix;
    const QString page = QStringLiteral("page: ") + QString::number(p.PageNum());
    // Landscape puts title and page number in one band, 15 to 5 above PrTop. Portrait puts the
    // title in the 10 above PrTop and the page number in the 10 below it.
    if (isLandscapeKind(job.kind)) {
        p.SubPrStrInrectCenter(job.PrLeft, job.PrTop - 15, job.PrLeft + 260, job.PrTop - 5, head);
        p.FontSize(9.75f);
        p.SubPrStrInrectRight(job.PrLeft + 260, job.PrTop - 15, job.PrTop - 5, page);
    } else {
        p.SubPrStrInrectCenter(job.PrLeft, job.PrTop - 10, job.PrLeft + 180, job.PrTop, head);
        p.FontSize(9.75f);
        p.SubPrStrInrectRight(job.PrLeft + 180, job.PrTop, job.PrTop + 10, page);
    }
}

bool FncHasFixedLayout(int16_t kind) { return FncFixedLayout(kind) != nullptr; }

namespace {

// The kinds that print as cards or sheets of their own: title and columns.
struct CardKind
{
    int16_t kind;
    const char* title;
    std::vector<float> colX;
};

// colX holds column edges, not widths, so a kind has one column fewer than it has entries: the 8
// edges of 401 make 7 columns. SubSetFixedColumns copies them without a bound check, so a list
// must not exceed the 24 places of ColX. The table is static, which keeps the returned pointer
// valid.
const CardKind* cardKind(int16_t kind)
{
    static const CardKind kinds[] = {
        {401, "ゴルフ", {0, 10, 20, 50, 80, 110, 145, 180}},
        {404, "成績", {0, 0, 30, 39, 51, 63}},
        {406, "フリー", {0, 55, 90, 180}},
        {101, "", {0, 115, 210, 260}},
    };
    for (const CardKind& k : kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

}  // namespace

// Blank keys are dropped and the rest move up: "", "A", "", "B" ends as "A" in index 0 and "B" in
// index 1, with the other places empty.
void SubSetSearchKeys(ListPrintJob& job, const QStringList& keys)
{
    job.SearchKey.fill(QString());
    size_t n = 0;
    for (const QString& key : keys) {
        if (n >= job.SearchKey.size()) break;
        if (!key.isEmpty()) job.SearchKey[n++] = key;
    }
}

bool SubSetKindCaptions(ListPrintJob& job, ListPrintProvider* provider)
{
    if (provider && provider->SubSetKindCaptions(job)) return true;
    const FixedLayout* l = FncFixedLayout(job.kind);
    if (!l) {
        const CardKind* k = cardKind(job.kind);
        // A card kind with an empty title, such as 101, counts as having no captions here, though
        // its columns are still available.
        if (!k || !*k->title) return false;
        job.KindTitle = QString::fromUtf8(k->title);
        return true;
    }
    if (!l->values) return false;  // a kind whose program fills it (the gift lists)
    job.KindTitle = l->listTitle ? cc::basMenu::FncKindName(job.kind) : QString::fromUtf8(l->title);
    job.ColCaption.fill(QString());
    if (l->listCaptions) {
        QStringList captions;
        int16_t count = 0;
        cc::basCard::SubGetColumnCaptions(job.kind, captions, count);
        for (int i = 0; i < captions.size() && size_t(i) + 1 < job.ColCaption.size(); ++i)
            job.ColCaption[size_t(i) + 1] = captions[i];
    }
    // Runs after the list's own captions, so a caption given in the layout replaces the one in the
    // same slot. Captions start at index 1, since slot 0 in a header cell means fixed text.
    for (size_t i = 0; i < l->captions.size() && i + 1 < job.ColCaption.size(); ++i)
        job.ColCaption[i + 1] = QString::fromUtf8(l->captions[i]);
    return true;
}

// For a kind found in neither table the edges are all zero and ColCount keeps its earlier value.
void SubSetFixedColumns(ListPrintJob& job)
{
    job.ColX.fill(0);
    const FixedLayout* l = FncFixedLayout(job.kind);
    if (!l) {
        if (const CardKind* k = cardKind(job.kind)) {
            job.ColCount = int16_t(k->colX.size() - 1);
            for (size_t i = 0; i < k->colX.size(); ++i) job.ColX[i] = k->colX[i];
        }
        return;
    }
    job.ColCount = int16_t(l->colX.size() - 1);
    for (size_t i = 0; i < l->colX.size() && i < job.ColX.size(); ++i) job.ColX[i] = l->colX[i];
}

void SubSetFixedValues(ListPrintJob& job, ListPrintProvider* provider)
{
    // Cleared first so that no value of the previous card survives; cell() then gives an empty
    // string for every slot.
    job.CellValue.clear();
    if (provider && provider->SubSetFixedValues(job)) return;
    const FixedLayout* l = FncFixedLayout(job.kind);
    if (!l || !l->values) return;
    const int16_t kind = job.kind;
    // Without a registered Field function each read gives an invalid QVariant, which turns into
    // empty text.
    FieldReader read = [kind](const QString& column) {
        const auto& field = cc::cards().Data.Field;
        return field ? field(kind, column) : QVariant();
    };
    // One place more than the slot count, because slots are numbered from 1.
    job.CellValue.assign(FncSlotCount(*l) + 1, QString());
    l->values(read, job.CellValue, job.printSecrets);
    job.CardUrl = read(QStringLiteral("HPaddress")).toString();
}

namespace {

// Draws only the inner edges, 1 to ColCount - 1; the outer ones come from the callers' LineB. top
// and bottom are offsets from PrTop, and the draw width stays at 1 afterwards.
void drawSeparators(ListPrintJob& job, float top, float bottom)
{
    clsPrint& p = *job.print;
    p.DrawWidth(1);
    for (int i = 1; i < job.ColCount; ++i)
        p.LineA(job.PrLeft + job.ColX[size_t(i)], job.PrTop + top, job.PrLeft + job.ColX[size_t(i)],
                job.PrTop + bottom);
}

void drawHeaderBand(ListPrintJob& job, const FixedLayout& l)
{
    clsPrint& p = *job.print;
    SubPrPageHead(job, l.zivSuffix ? QStringLiteral("・・・ziv") : QString());
    p.FontSize(8);
    // The search keys of a filtered list stand above the table; four at most.
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const QString key = job.SearchKey[size_t(i)].trimmed();
        if (key.isEmpty()) continue;
        // The label is printed once, with the first key found. n counts printed keys rather than
        // indexes, so they stand at 30, 70, 110 and 150 without gaps.
        if (n == 0)
            p.SubPrStrInrectLeft(job.PrLeft, job.PrTop - 10, job.PrTop,
                                 QStringLiteral("< 検索キー >"));
        p.SubPrStrInrectLeft(job.PrLeft + 30 + 40 * n, job.PrTop - 10, job.PrTop, key);
        ++n;
    }
    p.DrawWidth(5);
    p.LineB(job.PrLeft, job.PrTop, job.PrLeft + 260, job.PrTop + 10);
    p.LineA(job.PrLeft, job.PrTop + 9, job.PrLeft + 260, job.PrTop + 9);
    drawSeparators(job, 0, 10);
    p.FontSize(8);
    for (const HeaderCell& c : l.header) {
        const QString caption =
            c.slot == 0 ? QString::fromUtf8(c.text) : job.ColCaption[size_t(c.slot)];
        if (c.left)
            p.SubPrStrInrectLeft(job.PrLeft + c.x1, job.PrTop + c.y1, job.PrTop + c.y2, caption);
        else
            p.SubPrStrInrectCenter(job.PrLeft + c.x1, job.PrTop + c.y1, job.PrLeft + c.x2,
                                   job.PrTop + c.y2, caption);
    }
}

void drawMemoBand(ListPrintJob& job, const FixedLayout& l, float bottom)
{
    clsPrint& p = *job.print;
    const float b = job.PrTop + bottom;
    p.DrawWidth(4);
    p.LineB(job.PrLeft, b, job.PrLeft + 260, b + 20);
    // Works on a copy, so the line breaks and tabs removed here stay in the shared card state.
    QString memo = cc::cardState().MemoText;
    cc::basOrb::SubReplaceLineBreaks(memo, QString());
    memo.remove(QLatin1Char('\t'));
    p.FontSize(8);
    if (l.urlLine) {
        p.DrawWidth(1);
        p.LineA(job.PrLeft, b + 4, job.PrLeft + 260, b + 4);
        p.SubPrStrInrectLeft(job.PrLeft, b, b + 5, job.CardUrl);
        cc::basOrbPrint::SubPrStrWrap(job.PrLeft, b + 5, 0, 1, 176, 3, memo, p);
    } else {
        // Without the URL line the memo keeps to the band: four lines from its top.
        cc::basOrbPrint::SubPrStrWrap(job.PrLeft, b, 0, 3, 176, 3, memo, p);
    }
    // The band is 20 high, two row slots. A row in slot 2 covers 10 to 20, its memo 20 to 40, and
    // RowSlot becomes 4, so the next row goes to slot 5 and starts at 40.
    job.RowSlot = int16_t(job.RowSlot + 2);
}

void drawRow(ListPrintJob& job, const FixedLayout& l, int memoAnswer)
{
    clsPrint& p = *job.print;
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    // Slot 1 marks a fresh page: the header band takes 0 to 10 and the row itself moves to slot 2.
    if (job.RowSlot == 1) {
        drawHeaderBand(job, l);
        job.RowSlot = 2;
    }
    const float top = 10.0f * float(job.RowSlot - 1);
    const float bottom = 10.0f * float(job.RowSlot);
    p.DrawWidth(4);
    p.LineB(job.PrLeft, job.PrTop + top, job.PrLeft + 260, job.PrTop + bottom);
    drawSeparators(job, top, bottom);
    p.FontSize(8);
    for (const RowCell& c : l.row) {
        // The sign of whenSlot selects the condition: 3 prints the cell only when slot 3 has text,
        // -3 only when it is blank. Spaces alone count as blank.
        if (c.whenSlot != 0) {
            const bool held = !platform::vb::Trim(job.cell(size_t(std::abs(c.whenSlot)))).isEmpty();
            if (held != (c.whenSlot > 0)) continue;
        }
        const QString value = job.cell(size_t(c.slot));
        if (value.isEmpty()) continue;
        switch (c.place) {
            case Place::Left:
                // The length is that of the whole value, before any cut to c.bytes. The size goes
                // back to 8 below so that the following cells are not shrunk too.
                if (c.smallOver > 0 && common::basMoji::FncLenB(value) > c.smallOver)
                    p.FontSize(7.4f);
                p.SubPrStrInrectLeft(
                    job.PrLeft + c.x1, job.PrTop + top + c.y1, job.PrTop + top + c.y2,
                    c.bytes > 0 ? common::basMoji::FncCutByte(value, c.bytes) : value);
                p.FontSize(8);
                break;
            case Place::Right:
                p.SubPrStrInrectRight(job.PrLeft + c.x2, job.PrTop + top + c.y1,
                                      job.PrTop + top + c.y2, value);
                break;
            case Place::Wrap: {
                QString rest = value;
                cc::basOrbPrint::SubPrStrWrap(job.PrLeft + c.x1, job.PrTop + top, 0, c.wrapDy,
                                              c.bytes, 1, rest, p);
                break;
            }
        }
    }
    // 6 is the one answer that adds the memo; SubPrFixedList reserves its three bands on the same
    // test.
    if (memoAnswer == 6) drawMemoBand(job, l, bottom);
}

}  // namespace

void SubPrFixedList(ListPrintJob& job, const ListRows& rows, int selCount, int memoAnswer,
                    ListPrintProvider* provider)
{
    const FixedLayout* l = FncFixedLayout(job.kind);
    if (!l) return;
    // 0 means nothing is drawn yet, so the first readable card starts the current page without a
    // page feed, even when cards before it were skipped.
    job.RowSlot = 0;
    // A row with its memo band takes three bands: it goes to a new page when it would not fit.
    const int rowBands = memoAnswer == 6 ? 3 : 1;
    for (int n = 0; n <= rows.lastRow(); ++n) {
        // Asked before each row, so a cancel leaves the rows already drawn and stops before the
        // next card is read.
        if (FncCancelled(job)) return;
        if (selCount != 0 && !rows.isSelected(n)) continue;
        if (!cc::basCard::FncCardRead(rows.code(n))) {
            // A card deleted since the list was filled: the others still print.
            ++job.skipped;
            continue;
        }
        SubSetFixedValues(job, provider);
        if (job.RowSlot == 0) {
            // Slot 16 is the last on a page and slot 1 is the header, so 15 plain rows fit. With
            // memos RowSlot ends at 4, 7, 10, 13 and 16, five cards; after that 16 + 3 exceeds 16
            // and a new page begins.
            job.RowSlot = 1;
        } else if (job.RowSlot + rowBands > 16) {
            job.print->NewPage();
            job.print->SubPrNew();
            job.RowSlot = 1;
        } else {
            ++job.RowSlot;
        }
        drawRow(job, *l, memoAnswer);
        ++job.printedRows;
    }
}

void SubPrCardPageHead(ListPrintJob& job)
{
    clsPrint& p = *job.print;
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    SubPrPageHead(job, QString());
    // The keys may be filled without the list being narrowed, so this flag decides and not their
    // presence.
    if (!job.searched) return;
    p.FontSize(9.75f);
    for (int i = 0; i < 3; ++i) {
        const QString& key = job.SearchKey[size_t(i)];
        if (!key.isEmpty())
            p.SubPrStrInrectLeft(job.PrLeft + 20.0f * float(i), job.PrTop - 10, job.PrTop, key);
    }
}

}  // namespace common::cardlist
