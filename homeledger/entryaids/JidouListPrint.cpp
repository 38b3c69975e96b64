#include "homeledger/entryaids/JidouListPrint.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <vector>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/JidouBook.h"
#include "platform/vb/Vb.h"

namespace homeledger::JidouListPrint {

namespace {
constexpr float L = 10;
constexpr float T = 10;
constexpr float kSolid = 0;
constexpr float kDot = 2;
const float kCols[8] = {0, 10, 20, 55, 80, 115, 145, 180};

float lineY(int n) { return T + 15 + 5 * float(n); }

bool cancelled() { return common::frmPrCancel::Instance()->ProFlgCancel() == -1; }

void pageHead(common::clsPrint& p)
{
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(12);
    p.SubPrStrInrectCenter(L, T, L + 180, T + 15, QStringLiteral("自動記入一覧"));
    p.FontSize(8);
    p.SubPrStrInrectRight(L + 180, T, T + 15, "Page : " + QString::number(p.PageNum()));
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.FontSize(11);
    // The day and the start month take two lines of heading; the others one cell over both.
    p.SubPrStrInrectCenter(L + 0, lineY(0), L + 10, lineY(1), QStringLiteral("記入"));
    p.SubPrStrInrectCenter(L + 0, lineY(1), L + 10, lineY(2), QStringLiteral(" 日"));
    p.SubPrStrInrectCenter(L + 10, lineY(0), L + 20, lineY(1), QStringLiteral("開始"));
    p.SubPrStrInrectCenter(L + 10, lineY(1), L + 20, lineY(2), QStringLiteral("月"));
    const char* captions[5] = {"費目名", "量", "単位", "金額", "口座名"};
    for (int c = 0; c < 5; ++c)
        p.SubPrStrInrectCenter(L + kCols[c + 2], lineY(0), L + kCols[c + 3], lineY(2),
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
    if (entry.BankCd != 0) {
        const QString name = kakeibo::FncGetKouzaNm(entry.BankCd, 0);
        r.account = name == kakeibo::kNoName ? QString() : name.trimmed();
    }
    return r;
}

bool FncJidouListPrint()
{
    common::frmPrCancel* progress = common::frmPrCancel::Instance();
    const std::vector<JidouRecord> entries = JidouBook::FncList();
    common::clsPrint p;
    p.SubSetObj(common::currentPrintTarget());
    p.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    p.DrawStyle(kSolid);
    p.DrawWidth(1);
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    if (entries.empty()) {
        homeledger::FncMsgBox(entrymsg::kJidouNoPrintData);
        progress->setProFlgCancel(-1);
    } else {
        pageHead(p);
        int line = 2;
        for (const JidouRecord& entry : entries) {
            QCoreApplication::processEvents();
            if (cancelled()) break;
            if (line > 48) {
                p.NewPage();
                pageHead(p);
                line = 2;
            }
            const RowTexts t = FncRowTexts(entry);
            p.FontName(QStringLiteral("ＭＳ 明朝"));
            p.FontSize(9);
            const float top = lineY(line), bottom = lineY(line + 1);
            p.SubPrStrInrectRight(L + 7, top, bottom, t.day);
            p.SubPrStrInrectRight(L + 17, top, bottom, t.month);
            p.SubPrStrInrectLeft(L + 21, top, bottom, t.item);
            p.SubPrStrInrectRight(L + 79, top, bottom, t.quantity);
            p.SubPrStrInrectLeft(L + 81, top, bottom, t.unit);
            p.SubPrStrInrectRight(L + 144, top, bottom, t.amount);
            p.SubPrStrInrectLeft(L + 146, top, bottom, t.account);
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

}  // namespace homeledger::JidouListPrint
