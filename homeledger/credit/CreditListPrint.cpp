/*
 * Prints the card list as a five-column table. FncCreditListPrint reads all cards first, then
 * gives LedgerListPrint a callback that draws the rows, with pageHead for the headings and
 * FncRowTexts turning each card into its cell texts.
 */
#include "homeledger/credit/CreditListPrint.h"

#include <QString>
#include <cstddef>
#include <vector>

#include "common/print/clsPrint.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/LedgerListPrint.h"
#include "homeledger/credit/CreditBook.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::CreditListPrint {

namespace {
constexpr float L = LedgerListPrint::kLeft;
constexpr float T = LedgerListPrint::kTop;
// Column edges in millimetres from the left margin: six edges bound five columns, so column c runs
// from kCols[c] to kCols[c + 1].
const float kCols[6] = {0, 45, 90, 120, 150, 180};

void pageHead(common::clsPrint& p)
{
    LedgerListPrint::SubTitle(p, QStringLiteral("クレジット一覧"));
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(11);
    const char* captions[5] = {"クレジット名", "引落口座名", "締日", "引落月", "引落日"};
    for (int c = 0; c < 5; ++c)
        p.SubPrStrInrectCenter(L + kCols[c], T + 15, L + kCols[c + 1], T + 25,
                               QString::fromUtf8(captions[c]));
    LedgerListPrint::SubGrid(p, kCols);
    LedgerListPrint::SubLedgerName(p, T + 3, T + 3);
}
}  // namespace

RowTexts FncRowTexts(const CreditRecord& card)
{
    RowTexts r;
    r.name = card.CreditNm.trimmed();
    const QString account = kakeibo::FncGetKouzaNm(card.BankCd, 0);
    // An account that is not found gives a blank cell instead of the placeholder name.
    r.account = account == kakeibo::kNoName ? QString() : account.trimmed();
    r.simeDay = QString::number(card.SimeDay) + QStringLiteral("日");
    // A month type outside 1 to 3 leaves the month cell empty.
    switch (card.HikiMonthType) {
        case 1:
            r.month = QStringLiteral("当  月");
            break;
        case 2:
            r.month = QStringLiteral("翌  月");
            break;
        case 3:
            r.month = QStringLiteral("翌々月");
            break;
        default:
            break;
    }
    r.hikiDay = QString::number(card.HikiDay) + QStringLiteral("日");
    return r;
}

bool FncCreditListPrint()
{
    const std::vector<CreditRecord> cards = CreditBook::FncCardsUnordered();
    return LedgerListPrint::FncPrintDocument([&cards](common::clsPrint& doc) {
        if (cards.empty()) {
            common::basModalShow::FncMsgBox(CreditMsg::kNoData, common::basModalShow::vbOKOnly);
            // Returning false tells the caller that nothing was drawn.
            return false;
        }
        return LedgerListPrint::FncDrawRows(
            doc, cards.size(), pageHead,
            [&cards](common::clsPrint& p, size_t row, float top, float bottom) {
                const RowTexts t = FncRowTexts(cards[row]);
                p.SubPrStrInrectLeft(L + 1, top, bottom, t.name);
                // Left-aligned texts start 1 mm inside their column, here 45 + 1. The
                // right-aligned days end 10 mm before the column's right edge, as 110 against 120,
                // and the month is centred between 120 and 150. A change to kCols needs these
                // offsets changed too.
                p.SubPrStrInrectLeft(L + 46, top, bottom, t.account);
                p.SubPrStrInrectRight(L + 110, top, bottom, t.simeDay);
                p.SubPrStrInrectCenter(L + 120, top, L + 150, bottom, t.month);
                p.SubPrStrInrectRight(L + 170, top, bottom, t.hikiDay);
            });
    });
}

}  // namespace homeledger::CreditListPrint
