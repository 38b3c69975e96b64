// The card windows on a ledger built from the templates (SQLCipher files): the payment plan
// opened on a revolving purchase of a card with 100 revolving uses, its schedule computed and
// shown; and a card statement of 200 instalment lines loaded into its window and saved back in
// one transaction.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ledgerseed/LedgerSeed.h"
#include "homeledger/credit/CreditMeisaiBook.h"
#include "homeledger/credit/frmBunkatu.h"
#include "homeledger/credit/frmCreditMeisai.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"

using namespace homeledger;
using namespace bench;

namespace {

constexpr int kUses = 100;
constexpr int kLines = 200;

// A ledger like the one the shell opens, with two cards: 1 paid by instalments (200 of them due
// on 27 May), 2 by revolving credit (100 uses over the year).
void openLedger()
{
    static bool done = false;
    if (done) return;
    done = true;
    ledgerseed::openCashYear2005();
    auto* set = kakei().DbKakeiset.get();
    auto* data = kakei().DbKakeiData.get();
    set->DbExecute("INSERT INTO 口座 VALUES(1,0,'普通預金','','','',100000,'',0,1)");
    set->DbExecute(
        "INSERT INTO クレジットカード VALUES(1,'VISA',1,15,2,27,0,0,0,0,0,0,"
        "0,0,0,0,0,0,0,0,0,0,0,8,12,0,0)");
    set->DbExecute(
        "INSERT INTO クレジットカード VALUES(2,'JCB',1,15,2,10,1,5000000,1500,0,0,0,"
        "100000,1000000,0,0,0,10000,30000,0,0,0,0,8,12,0,0)");
    int16_t n = 0;
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    basHimoku::SubLoadHimokuTbl();
    const int32_t item = kakei().HimokuOutTbl[1].HmkSeqCd;
    data->DBBeginTrans();
    for (int i = 0; i < kLines; ++i) {
        const int32_t date = 20050101 + (i % 28) * 1 + (i / 28 % 4) * 100;
        data->DbExecute(
            QStringLiteral("INSERT INTO クレジット分割 VALUES(1,%1,%2,%3,1,1,20050527,%4,1)")
                .arg(item)
                .arg(date)
                .arg(i + 1)
                .arg(1000 + i));
    }
    for (int i = 0; i < kUses; ++i) {
        data->DbExecute(QStringLiteral("INSERT INTO 出納帳リボ VALUES(1,%1,%2,2,1,%3,%4)")
                            .arg(item)
                            .arg(20050401 + (i % 9) * 100 + i % 28)
                            .arg(i + 1)
                            .arg(2000 + i * 10));
    }
    data->DBCommitTrans();
    // The cash book's unsaved revolving purchases of the card, handed to basRevo.
    basRevo::SubClearRows();
    for (int i = 0; i < kUses; ++i) {
        SuitouRecord r;
        r.HmkType = 1;
        r.HmkSeqCd = item;
        r.CreditCd = 2;
        r.RevoFlg = 1;
        r.SuitouDate = 20050401 + (i % 9) * 100 + i % 28;
        r.Price = 2000 + i * 10;
        basRevo::SubSetRow(r, int16_t(i + 1));
    }
    ledgerseed::failOnMessages();
}

// The payment plan opened on a revolving purchase: the schedule of the card's 100 uses
// computed and shown in the revolving view.
void BM_RevoView100Uses(benchmark::State& state)
{
    openLedger();
    SuitouRecord purchase;
    purchase.HmkType = 1;
    purchase.HmkSeqCd = kakei().HimokuOutTbl[1].HmkSeqCd;
    purchase.CreditCd = 2;
    purchase.RevoFlg = 1;
    purchase.SuitouDate = 20050420;
    purchase.Price = 30000;
    for (auto _ : state) {
        basRevo::SubSetSuitouRow(purchase);
        frmBunkatu w;
        w.RevoFlag = 1;
        w.HenkouFlag = 1;
        w.show();
        if (w.planGrid()->TextMatrix(1, 0).isEmpty()) state.SkipWithError("no schedule");
    }
}

// The statement window opened on a withdrawal of 200 instalments.
void BM_StatementLoad200(benchmark::State& state)
{
    openLedger();
    for (auto _ : state) {
        frmCreditMeisai w;
        w.SetData(1, 1, 20050527);
        w.show();
        if (w.book().Lines.size() != size_t(kLines)) state.SkipWithError("lines not read");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// Every line of the 200 changed and written back in one transaction.
void BM_StatementSave200(benchmark::State& state)
{
    openLedger();
    CreditMeisaiBook book;
    book.SetData(1, 1, 20050527);
    book.Load();
    std::vector<int> missing;
    for (auto _ : state) {
        state.PauseTiming();
        for (MeisaiRecord& l : book.Lines) {
            l.row.BunkatuPrice += 1;
            l.EditFlg = 1;
        }
        book.BunkatuChanged = true;
        state.ResumeTiming();
        if (!book.FncSave(missing) || !missing.empty()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(BM_RevoView100Uses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementLoad200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementSave200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return ledgerseed::runLedgerBenchmarks(argc, argv); }
