/*
 * Prints row lists on A4 pages through one clsPrint document. FncPrintDocument sets up the
 * document, calls the given draw function and then keeps or discards the result; FncDrawRows, for
 * use inside such a draw, splits the rows into pages and calls back for heading and row. The
 * progress window's cancel flag links the two: FncDrawRows reads it before each row, and
 * FncPrintDocument reads it after the drawing and clears it at the end.
 */
#include "homeledger/app/LedgerListPrint.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "homeledger/data/KakeiState.h"

namespace homeledger::LedgerListPrint {

namespace {
// The drawing interface's line styles.
constexpr float kSolid = 0;
constexpr float kDot = 2;

bool cancelled() { return common::frmPrCancel::Instance()->ProFlgCancel() == -1; }
}  // namespace

float FncLineY(int n) { return kTop + 15 + 5 * float(n); }

bool FncPrintDocument(const std::function<bool(common::clsPrint&)>& draw)
{
    common::clsPrint p;
    p.SubSetObj(common::currentPrintTarget());
    p.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    p.DrawStyle(kSolid);
    p.DrawWidth(1);
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    common::frmPrCancel* progress = common::frmPrCancel::Instance();
    bool drawn = draw(p);
    // A failed draw is turned into a cancel, so both cases go through the one KillDoc branch
    // below.
    if (!drawn) progress->setProFlgCancel(-1);
    if (progress->ProFlgCancel() == -1) {
        p.KillDoc();
        drawn = false;
    }
    p.EndDoc();
    // The flag lives in a shared object; left at -1 it would stop the next FncDrawRows at its
    // first row.
    progress->setProFlgCancel(0);
    QGuiApplication::restoreOverrideCursor();
    return drawn;
}

bool FncDrawRows(common::clsPrint& p, size_t count,
                 const std::function<void(common::clsPrint&)>& pageHead,
                 const std::function<void(common::clsPrint&, size_t, float, float)>& drawRow)
{
    pageHead(p);
    int line = kFirstLine;
    for (size_t row = 0; row < count; ++row) {
        QCoreApplication::processEvents();
        if (cancelled()) return false;
        // Tested before drawing, so 47 rows stay on one page and the 48th opens the second.
        if (line > kLastLine) {
            p.NewPage();
            pageHead(p);
            line = kFirstLine;
        }
        p.FontName(QStringLiteral("ＭＳ 明朝"));
        p.FontSize(9);
        drawRow(p, row, FncLineY(line), FncLineY(line + 1));
        ++line;
    }
    return true;
}

void SubTitle(common::clsPrint& p, const QString& title)
{
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(12);
    p.SubPrStrInrectCenter(kLeft, kTop, kLeft + 180, kTop + 15, title);
    p.FontSize(8);
    p.SubPrStrInrectRight(kLeft + 180, kTop, kTop + 15, "Page : " + QString::number(p.PageNum()));
}

void SubLedgerName(common::clsPrint& p, float top, float bottom)
{
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(8);
    p.SubPrStrInrectLeft(kLeft, top, bottom, kakei().KakeiNm.trimmed());
}

void SubGrid(common::clsPrint& p, std::span<const float> columns)
{
    p.DrawStyle(kSolid);
    for (float at : {kTop + 15, kTop + 25, kTop + 260}) p.LineA(kLeft, at, kLeft + 180, at);
    for (float c : columns) p.LineA(kLeft + c, kTop + 15, kLeft + c, kTop + 260);
    p.DrawStyle(kDot);
    for (int k = kFirstLine; k <= kLastLine; ++k)
        p.LineA(kLeft, FncLineY(k), kLeft + 180, FncLineY(k));
    p.DrawStyle(kSolid);
}

}  // namespace homeledger::LedgerListPrint
