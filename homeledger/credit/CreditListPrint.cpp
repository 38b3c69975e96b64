#include "homeledger/credit/CreditListPrint.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <vector>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basModalShow.h"
#include "homeledger/credit/CreditBook.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::CreditListPrint {

namespace {
constexpr float L = 10;
constexpr float T = 10;
constexpr float kSolid = 0;
constexpr float kDot = 2;
const float kCols[6] = {0, 45, 90, 120, 150, 180};

float lineY(int n) { return T + 15 + 5 * float(n); }

bool cancelled() { return common::frmPrCancel::Instance()->ProFlgCancel() == -1; }

void pageHead(common::clsPrint& p)
{
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(12);
    p.SubPrStrInrectCenter(L, T, L + 180, T + 15, QStringLiteral("クレジット一覧"));
    p.FontSize(8);
    p.SubPrStrInrectRight(L + 180, T, T + 15, "Page : " + QString::number(p.PageNum()));
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(11);
    const char* captions[5] = {"クレジット名", "引落口座名", "締日", "引落月", "引落日"};
    for (int c = 0; c < 5; ++c)
        p.SubPrStrInrectCenter(L + kCols[c], T + 15, L + kCols[c + 1], T + 25,
                               QString::fromUtf8(captions[c]));
    p.DrawStyle(kSolid);
    for (float at : {T + 15, T + 25, T + 260}) p.LineA(L, at, L + 180, at);
    for (float c : kCols) p.LineA(L + c, T + 15, L + c, T + 260);
    p.DrawStyle(kDot);
    for (int k = 2; k <= 48; ++k) p.LineA(L, lineY(k), L + 180, lineY(k));
    p.DrawStyle(kSolid);
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(8);
    p.SubPrStrInrectLeft(L, T + 3, T + 3, kakei().KakeiNm.trimmed());
}
}  // namespace

RowTexts FncRowTexts(const CreditRecord& card)
{
    RowTexts r;
    r.name = card.CreditNm.trimmed();
    const QString account = kakeibo::FncGetKouzaNm(card.BankCd, 0);
    r.account = account == kakeibo::kNoName ? QString() : account.trimmed();
    r.simeDay = QString::number(card.SimeDay) + QStringLiteral("日");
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
    common::frmPrCancel* progress = common::frmPrCancel::Instance();
    const std::vector<CreditRecord> cards = CreditBook::FncCardsUnordered();
    common::clsPrint p;
    p.SubSetObj(common::currentPrintTarget());
    p.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    p.DrawStyle(kSolid);
    p.DrawWidth(1);
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    if (cards.empty()) {
        common::basModalShow::FncMsgBox(CreditMsg::kNoData, common::basModalShow::vbOKOnly);
        progress->setProFlgCancel(-1);
    } else {
        pageHead(p);
        int line = 2;
        for (const CreditRecord& card : cards) {
            QCoreApplication::processEvents();
            if (cancelled()) break;
            if (line > 48) {
                p.NewPage();
                pageHead(p);
                line = 2;
            }
            const RowTexts t = FncRowTexts(card);
            p.FontName(QStringLiteral("ＭＳ 明朝"));
            p.FontSize(9);
            const float top = lineY(line), bottom = lineY(line + 1);
            p.SubPrStrInrectLeft(L + 1, top, bottom, t.name);
            p.SubPrStrInrectLeft(L + 46, top, bottom, t.account);
            p.SubPrStrInrectRight(L + 110, top, bottom, t.simeDay);
            p.SubPrStrInrectCenter(L + 120, top, L + 150, bottom, t.month);
            p.SubPrStrInrectRight(L + 170, top, bottom, t.hikiDay);
            ++line;
        }
    }
    const bool drawn = !cancelled();
    if (!drawn) p.KillDoc();
    p.EndDoc();
    progress->setProFlgCancel(0);
    QGuiApplication::restoreOverrideCursor();
    return drawn;
}

}  // namespace homeledger::CreditListPrint
