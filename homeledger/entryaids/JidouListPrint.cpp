/*
 * Prints the automatic entries as a seven-column table. The entries are read once through
 * JidouBook, and LedgerListPrint then calls back for the page heading and for the rows, so the
 * code here only turns an entry into texts and places them. Heading and grid take their positions
 * from one table of column edges, while the row texts carry their own offsets.
 */
#include "homeledger/entryaids/JidouListPrint.h"

#include <QString>
#include <cstddef>
#include <vector>

#include "common/print/clsPrint.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/LedgerListPrint.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/JidouBook.h"
#include "platform/vb/Vb.h"

namespace homeledger::JidouListPrint {

namespace {
constexpr float L = LedgerListPrint::kLeft;
constexpr float T = LedgerListPrint::kTop;
// Eight edges bound seven columns, measured from kLeft: column i runs from kCols[i] to kCols[i +
// 1], so the item column is 20 to 55. The row drawing below repeats these edges as literal offsets
// set slightly inward, and moving an edge here means moving them too.
const float kCols[8] = {0, 10, 20, 55, 80, 115, 145, 180};

float lineY(int n) { return LedgerListPrint::FncLineY(n); }

void pageHead(common::clsPrint& p)
{
    LedgerListPrint::SubTitle(p, QStringLiteral("自動記入一覧"));
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(11);
    // The day and the start month take two lines of heading; the others one cell over both.
    p.SubPrStrInrectCenter(L + 0, lineY(0), L + 10, lineY(1), QStringLiteral("記入"));
    p.SubPrStrInrectCenter(L + 0, lineY(1), L + 10, lineY(2), QStringLiteral(" 日"));
    p.SubPrStrInrectCenter(L + 10, lineY(0), L + 20, lineY(1), QStringLiteral("開始"));
    p.SubPrStrInrectCenter(L + 10, lineY(1), L + 20, lineY(2), QStringLiteral("月"));
    const char* captions[5] = {"費目名", "量", "単位", "金額", "口座名"};
    // Starts at the third column, since day and month are drawn above: c = 0 gives the edges 20
    // and 55, c = 4 gives 145 and 180.
    for (int c = 0; c < 5; ++c)
        p.SubPrStrInrectCenter(L + kCols[c + 2], lineY(0), L + kCols[c + 3], lineY(2),
                               QString::fromUtf8(captions[c]));
    LedgerListPrint::SubGrid(p, kCols);
    LedgerListPrint::SubLedgerName(p, T + 3, T + 3);
}
}  // namespace

RowTexts FncRowTexts(const JidouRecord& entry)
{
    RowTexts r;
    r.day = QString::number(entry.JidouDay);
    r.month = QString::number(entry.StartMonth);
    r.item = kakeibo::FncGetHimokuNm(entry.HmkType, entry.HmkSeqCd);
    r.quantity = QString::number(entry.HmkBunryo);
    r.unit = entry.HmkTaniNm.trimmed();
    r.amount = platform::vb::Format(double(entry.Price), QStringLiteral("###,###,###,###")) +
               QStringLiteral("円");
    // Account 0 leaves the cell empty, as does a code whose name lookup answers kNoName.
    if (entry.BankCd != 0) {
        const QString name = kakeibo::FncGetKouzaNm(entry.BankCd, 0);
        r.account = name == kakeibo::kNoName ? QString() : name.trimmed();
    }
    return r;
}

bool FncJidouListPrint()
{
    const std::vector<JidouRecord> entries = JidouBook::FncList();
    // The callbacks hold entries by reference, so they must run before this function returns.
    return LedgerListPrint::FncPrintDocument([&entries](common::clsPrint& doc) {
        if (entries.empty()) {
            homeledger::FncMsgBox(entrymsg::kJidouNoPrintData);
            return false;
        }
        return LedgerListPrint::FncDrawRows(
            doc, entries.size(), pageHead,
            [&entries](common::clsPrint& p, size_t row, float top, float bottom) {
                const RowTexts t = FncRowTexts(entries[row]);
                p.SubPrStrInrectRight(L + 7, top, bottom, t.day);
                p.SubPrStrInrectRight(L + 17, top, bottom, t.month);
                p.SubPrStrInrectLeft(L + 21, top, bottom, t.item);
                p.SubPrStrInrectRight(L + 79, top, bottom, t.quantity);
                p.SubPrStrInrectLeft(L + 81, top, bottom, t.unit);
                p.SubPrStrInrectRight(L + 144, top, bottom, t.amount);
                p.SubPrStrInrectLeft(L + 146, top, bottom, t.account);
            });
    });
}

}  // namespace homeledger::JidouListPrint
