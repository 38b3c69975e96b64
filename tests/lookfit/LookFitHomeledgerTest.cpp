// Every window the household-accounts program registers, as a person sees it (see
// LookFitRun.h), on a ledger that holds the family's year of accounts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <iostream>

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIODust1.h"
#include "homeledger/data/basIODust2.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/ecobook/KankyoGraphWindow.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/AppFixture.h"
#include "homeledger/totals/frmSyukei.h"
#include "platform/flexgrid/FlexGrid.h"
#include "tests/fixtures/family/FamilyLedger.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

using namespace homeledger;
using familyfixture::LedgerYear;

int ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The family's ledger of the year 2005, written through the ledger's own data library, open
// as the start leaves it.
class LookFitHomeledger : public homeledger::apptest::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        homeledger::SubRegisterProgramWindows();
        m_year = familyfixture::ledgerYear(2005);
        addLedger(1, m_year.ledgerName, 1, {}, m_year.year);
        openLedger(1, m_year.year);
        ASSERT_NO_FATAL_FAILURE(writeYear());
        int16_t code = 1;
        basKakei::SubOpenKakeibo(code);
        basHimoku::SubLoadHimokuTbl();
        basKeisan::SubMakeQuerySuitou();
        ASSERT_NO_FATAL_FAILURE(widenTheRemarks());
    }

    // The remark column opens 8 letters wide; a family whose remarks are longer widens it
    // once in 項目の並び替え, for the cash book and the passbook, and the ledger keeps it.
    static void widenTheRemarks()
    {
        QPointer<QWidget> dialog = common::WindowRegistry::Create(QStringLiteral("frmListSet"));
        ASSERT_TRUE(dialog);
        auto* menu = dialog->findChild<QComboBox*>(QStringLiteral("cmb"));
        auto* shown = dialog->findChild<QListWidget*>(QStringLiteral("List_1"));
        auto* width = dialog->findChild<QLineEdit*>(QStringLiteral("Sizetxt"));
        auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("btn3_0"));
        ASSERT_TRUE(menu && shown && width && ok);
        for (int book = 0; book < 2; ++book) {
            menu->setCurrentIndex(book);
            emit menu->activated(book);
            const QList<QListWidgetItem*> remark =
                shown->findItems(QStringLiteral("備考"), Qt::MatchExactly);
            ASSERT_EQ(remark.size(), 1) << "book " << book;
            shown->setCurrentItem(remark.first());
            emit shown->itemClicked(remark.first());
            width->setText(QStringLiteral("20"));
            emit width->editingFinished();
        }
        ok->click();
        QApplication::processEvents();
        if (dialog) delete dialog.data();
    }

    // The code of the item of that kind and name in the ledger's item table.
    int32_t item(int kind, const QString& name)
    {
        const QVariant code =
            scalar(kakei().DbKakeiset.get(),
                   QStringLiteral("SELECT HmkSeqCd FROM 費目 WHERE HmkType=%1 AND "
                                  "HmkNm=%2")
                       .arg(kind)
                       .arg(quoted(name)));
        EXPECT_TRUE(code.isValid()) << "no item " << name.toStdString();
        return code.toInt();
    }
    QString unitOf(int kind, int32_t code)
    {
        return scalar(kakei().DbKakeiset.get(),
                      QStringLiteral("SELECT HmkTaniNm FROM 費目 WHERE HmkType=%1 AND HmkSeqCd=%2")
                          .arg(kind)
                          .arg(code))
            .toString();
    }
    int16_t packing(const QString& name)
    {
        if (name.isEmpty()) return 0;
        const QVariant code =
            scalar(kakei().DbKakeiset.get(),
                   QStringLiteral("SELECT PackCd FROM 容器包装 WHERE PackNm=%1").arg(quoted(name)));
        EXPECT_TRUE(code.isValid()) << "no packaging " << name.toStdString();
        return int16_t(code.toInt());
    }
    int16_t accountOf(const QString& bank)
    {
        for (const auto& a : m_year.accounts)
            if (a.bank == bank) return int16_t(a.code);
        ADD_FAILURE() << "no account " << bank.toStdString();
        return 0;
    }

    void writeYear()
    {
        StartRecord start;
        start.DataYear = int16_t(m_year.year);
        start.StartDate = m_year.year * 10000 + 101;
        start.KikanStartMonth = 1;
        for (int m = 1; m <= 12; ++m)
            start.KikanStartDate[size_t(m - 1)] = m_year.year * 10000 + m * 100 + 1;
        kakei().StartRec = start;
        ASSERT_TRUE(basIOStart::FncStartInsert());
        kakei().ZanRec = ZanRecord{0, m_year.cashAtStart};
        ASSERT_TRUE(basIOZan::FncZanInsert());
        writeAccounts();
        writeEntries();
        writeSlips();
        writeGarbage();
        for (const auto& b : m_year.budgets)
            for (int m = 1; m <= 12; ++m) {
                kakei().YosanRec =
                    YosanRecord{int16_t(m), uint8_t(b.kind), item(b.kind, b.item), b.monthly};
                ASSERT_TRUE(basIOYosan::FncYosanInsert());
            }
    }

    void writeAccounts()
    {
        for (const auto& a : m_year.accounts) {
            KouzaRecord k;
            k.BankCd = int16_t(a.code);
            k.BankType = a.asset ? 1 : 0;
            k.BankNm = a.bank;
            k.BranchNm = a.branch;
            k.AccountNm = a.holder;
            k.BankNo = a.number;
            k.StartBalance = a.startBalance;
            k.DispNo = int16_t(a.code);
            kakei().KouzaRec = k;
            ASSERT_TRUE(basIOKouza::FncKouzaInsert());
            kakei().ZanRec = ZanRecord{int16_t(a.code), a.startBalance};
            ASSERT_TRUE(basIOZan::FncZanInsert());
        }
        for (const auto& c : m_year.cards) {
            CreditRecord r;
            r.CreditCd = int16_t(c.code);
            r.CreditNm = c.name;
            r.BankCd = int16_t(c.account);
            r.SimeDay = int16_t(c.closingDay);
            r.HikiMonthType = int16_t(c.payMonth);
            r.HikiDay = int16_t(c.payDay);
            r.DispNo = c.code;
            kakei().CreditRec = r;
            ASSERT_TRUE(basIOCredit::FncCreditInsert());
        }
    }

    // Each row as the cash book or the passbook saves it; a card purchase also gets its one
    // withdrawal on the card's day.
    void writeEntries()
    {
        QHash<int, int32_t> seqOfDay;
        for (const auto& e : m_year.entries) {
            SuitouRecord r;
            r.HmkType = uint8_t(e.kind);
            r.HmkSeqCd = item(e.kind, e.item);
            r.SuitouDate = ymd(e.date);
            r.SuitouSeqNo = ++seqOfDay[r.SuitouDate];
            r.DispNo = basIOSuitou::FncSuitouNextDispNo(r.SuitouDate);
            r.KouzaCd = int16_t(e.account);
            r.CreditCd = int16_t(e.card);
            r.SyuruiFlg = e.account == 0 ? 1 : (e.kind == 2 ? 2 : 3);
            r.Price = e.amount;
            r.SMemo = e.memo;
            if (e.quantity > 0) {
                r.HmkBunryo = e.quantity;
                r.HmkTaniNm = unitOf(e.kind, r.HmkSeqCd);
            }
            r.PackCd = packing(e.packing);
            r.PackBunryo = e.packs;
            kakei().SuitouRec = r;
            ASSERT_TRUE(basIOSuitou::FncSuitouInsert()) << e.memo.toStdString();
            if (e.card == 0) continue;
            const auto& card = m_year.cards[e.card - 1];
            BunkatuRecord b;
            b.HmkType = r.HmkType;
            b.HmkSeqCd = r.HmkSeqCd;
            b.SuitouDate = r.SuitouDate;
            b.SuitouSeqNo = r.SuitouSeqNo;
            b.CreditCd = r.CreditCd;
            b.BunkatuSeqNo = 1;
            b.HikiDate = basRevo::FncHikiDate(r.SuitouDate, int16_t(card.payMonth),
                                              int16_t(card.payDay), int16_t(card.closingDay));
            b.BunkatuPrice = e.amount;
            b.TotalNum = 1;
            kakei().BunkatuRec = b;
            ASSERT_TRUE(basIOBunkatu::FncBunkatuInsert());
        }
    }

    // Each earner's slip with its kinds (1 the monthly pay, 2 the bonus) and their lines, and
    // the year's slips as the salary window registers them.
    void writeSlips()
    {
        int16_t code = 0;
        for (const auto& earner : m_year.earners) {
            ++code;
            kakei().KyuyoRec = KyuyoRecord{code, earner.slipName, int16_t(earner.account)};
            ASSERT_TRUE(basIOKyuyo::FncKyuyoInsert());
            for (const bool bonus : {false, true}) {
                const auto first = std::find_if(earner.slips.begin(), earner.slips.end(),
                                                [&](const auto& s) { return s.bonus == bonus; });
                if (first == earner.slips.end()) continue;
                const int16_t kind = bonus ? 2 : 1;
                kakei().KyuyoSyuruiRec = KyuyoSyuruiRecord{
                    code, kind, bonus ? QStringLiteral("賞与") : QStringLiteral("月給")};
                ASSERT_TRUE(basIOKyuyoSyurui::FncKyuyoSyuruiInsert());
                int16_t seq = 0;
                for (const auto& line : first->lines) {
                    KyuyoHimokuRecord h;
                    h.KyuyoCd = code;
                    h.KyuyoCdSub = kind;
                    h.KyuyoHmkSeqNo = ++seq;
                    h.HmkType = uint8_t(line.section);
                    if (line.section == 2)
                        h.BankCd = accountOf(line.item);
                    else
                        h.HmkSeqCd = item(line.section, line.item);
                    kakei().KyuyoHimokuRec = h;
                    ASSERT_TRUE(basIOKyuyoHimoku::FncKyuyoHimokuInsert());
                }
            }
            for (const auto& slip : earner.slips) {
                const uint8_t type = slip.bonus ? 1 : 0;
                const int16_t kind = slip.bonus ? 2 : 1;
                kakei().KyuyoDateRec = KyuyoDateRecord{type, code, kind, ymd(slip.payDay)};
                ASSERT_TRUE(basIOKyuyoDate::FncKyuyoDateInsert());
                int16_t seq = 0;
                for (const auto& line : slip.lines) {
                    kakei().KyuyoDataRec =
                        KyuyoDataRecord{type, code, ymd(slip.payDay), ++seq, line.amount};
                    ASSERT_TRUE(basIOKyuyoData::FncKyuyoDataInsert());
                }
            }
        }
    }

    void writeGarbage()
    {
        for (const auto& day : m_year.garbage) {
            Dust1Record d;
            d.DustDate = ymd(day.date);
            d.SmlDustNum = int16_t(day.smallBags);
            d.MdlDustNum = int16_t(day.mediumBags);
            d.BigDustNum = int16_t(day.bigBags);
            d.SonotaDustNum = int16_t(day.bulky.size());
            for (qsizetype i = 0; i < day.bulky.size() && i < 10; ++i) {
                d.SonotaDustNm[size_t(i)] = day.bulky[i].first;
                d.SonotaDustBunryo[size_t(i)] = day.bulky[i].second;
            }
            kakei().Dust1Rec = d;
            ASSERT_TRUE(basIODust1::FncDust1Insert());
            QHash<int16_t, std::pair<int, int>> packs;
            for (const auto& [name, count] : day.recycled) packs[packing(name)].first += count;
            for (const auto& [name, count] : day.dumped) packs[packing(name)].second += count;
            for (auto it = packs.cbegin(); it != packs.cend(); ++it) {
                kakei().Dust2Rec =
                    Dust2Record{d.DustDate, it.key(), it.value().first, it.value().second};
                ASSERT_TRUE(basIODust2::FncDust2Insert());
            }
        }
    }

    LedgerYear m_year;
};

// A window the registry makes, shown as its opener shows it; null when none opens under the name.
template <typename T = QWidget>
T* openShown(const QString& name)
{
    QWidget* w = common::WindowRegistry::Create(name, nullptr);
    auto* typed = qobject_cast<T*>(w);
    if (!typed) {
        delete w;
        return nullptr;
    }
    w->show();
    QApplication::processEvents();
    return typed;
}

QWidget* shownTopLevel(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible()) return top;
    return nullptr;
}

// A chart drawn by its view, measured again as it draws its axes, legend and labels; the window
// is the graph the opener shows at the time.
platform::uiprobe::PaintHook chartOf(const QPointer<QWidget>& window, const QString& view)
{
    return {view, [&window, view](QPainter& p, const QSize& size) {
                if (!window) return;
                if (auto* chart = window->findChild<QGraphicsView*>(view))
                    chart->render(&p, QRectF(QPointF(0, 0), size), chart->viewport()->rect());
            }};
}

TEST_F(LookFitHomeledger, EveryWindowShowsItsContentWhole)
{
    lookfit::ProgramRun run;
    run.program = QStringLiteral("homeledger");

    // The graphs of the totals open from the totals window after a run, as a person opens
    // them: the bars of June's period totals and the lines of the year's trend.
    QPointer<QWidget> totals;
    QPointer<QWidget> graph;
    const auto graphOfTotals = [&](int page, const QString& name) -> QWidget* {
        delete totals.data();
        auto* w = openShown<frmSyukei>(QStringLiteral("frmSyukei"));
        if (!w) return nullptr;
        totals = w;
        w->findChild<QTabWidget*>(QStringLiteral("tabSyukei"))->setCurrentIndex(page);
        if (page == 0) w->findChild<QAbstractButton*>(QStringLiteral("optKikan_1"))->click();
        w->SubSyukeiExec();
        QApplication::processEvents();
        w->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_0"))->click();
        QApplication::processEvents();
        graph = shownTopLevel(name);
        return graph.data();
    };
    const auto closeTotals = [&] { delete totals.data(); };
    // The totals window itself after June's run, every page walked.
    run.openers.insert(QStringLiteral("frmSyukei"), [&]() -> QWidget* {
        graphOfTotals(0, QStringLiteral("frmSyukeiGraphBar"));
        delete graph.data();
        return totals.data();
    });
    run.openers.insert(QStringLiteral("frmSyukeiGraphBar"),
                       [&] { return graphOfTotals(0, QStringLiteral("frmSyukeiGraphBar")); });
    // The lines of the year's spending on food, housing and utilities: the kind chosen, three
    // items ticked, "描画".
    run.openers.insert(QStringLiteral("frmSyukeiGraphLine"), [&]() -> QWidget* {
        QWidget* line = graphOfTotals(1, QStringLiteral("frmSyukeiGraphLine"));
        if (!line) return nullptr;
        line->findChild<QAbstractButton*>(QStringLiteral("optSyukeiKind_1"))->click();
        auto* items =
            line->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdHimokuList"));
        for (int row = 0; row < 3 && row < items->Rows(); ++row) {
            items->setCellChecked(row, 1, platform::flexgrid::flexChecked);
            emit items->AfterEdit(row, 1);
        }
        line->findChild<QAbstractButton*>(QStringLiteral("cmdGraphDraw"))->click();
        QApplication::processEvents();
        return line;
    });
    run.closers.insert(QStringLiteral("frmSyukeiGraphBar"), closeTotals);
    run.closers.insert(QStringLiteral("frmSyukeiGraphLine"), closeTotals);
    run.paintHooks.insert(QStringLiteral("frmSyukeiGraphBar"),
                          {chartOf(graph, QStringLiteral("ch2DSyukei"))});
    run.paintHooks.insert(QStringLiteral("frmSyukeiGraphLine"),
                          {chartOf(graph, QStringLiteral("ch2DSyukei"))});

    // The environmental totals' graph of the electricity bought over the year.
    QPointer<QWidget> ecoTotals;
    run.openers.insert(QStringLiteral("frmKGraph"), [&]() -> QWidget* {
        delete ecoTotals.data();
        auto* w = openShown<frmKankyoSyukei>(QStringLiteral("frmKankyoSyukei"));
        if (!w) return nullptr;
        ecoTotals = w;
        w->findChild<QAbstractButton*>(QStringLiteral("Opt_1"))->click();
        if (auto* list = w->findChild<QListWidget*>(QStringLiteral("List1")); list && list->count())
            list->setCurrentRow(0);
        QWidget* window = common::WindowRegistry::Create(QStringLiteral("frmKGraph"), w);
        if (auto* eco = dynamic_cast<KankyoGraphWindow*>(window)) eco->SetForm(w);
        graph = window;
        return window;
    });
    run.closers.insert(QStringLiteral("frmKGraph"), [&] { delete ecoTotals.data(); });
    run.paintHooks.insert(QStringLiteral("frmKGraph"),
                          {chartOf(graph, QStringLiteral("ch2DKankyou"))});

    // The salary slips show Taro's June slip, its pay date picked as a person picks it.
    run.openers.insert(QStringLiteral("frmKyuyo"), []() -> QWidget* {
        QWidget* w = openShown(QStringLiteral("frmKyuyo"));
        if (!w) return nullptr;
        if (auto* month = w->findChild<QComboBox*>(QStringLiteral("cboDate_0")))
            month->setCurrentIndex(5);
        auto* dates = w->findChild<QListWidget*>(QStringLiteral("lstKyuyoDate"));
        if (dates && dates->count() > 0) {
            dates->setCurrentRow(0);
            emit dates->itemClicked(dates->item(0));
        }
        QApplication::processEvents();
        return w;
    });

    // The environmental book opens on a day the family put garbage out, as the main window
    // opens it on the working day.
    run.openers.insert(QStringLiteral("frmKankyo"), []() -> QWidget* {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKankyo"), nullptr);
        if (w) w->setProperty("StartDate", 20050617);
        return w;
    });

    // The environmental totals show the year's environmental figures of what was bought.
    run.openers.insert(QStringLiteral("frmKankyoSyukei"), []() -> QWidget* {
        QWidget* w = openShown(QStringLiteral("frmKankyoSyukei"));
        if (!w) return nullptr;
        w->findChild<QAbstractButton*>(QStringLiteral("Opt_1"))->click();
        return w;
    });

    // The card statement of the card's June withdrawal, as the passbook opens it from that row.
    run.openers.insert(QStringLiteral("frmCreditMeisai"), [this]() -> QWidget* {
        auto* w = qobject_cast<CreditMeisaiWindow*>(
            common::WindowRegistry::Create(QStringLiteral("frmCreditMeisai"), nullptr));
        if (!w) return nullptr;
        const auto& card = m_year.cards.first();
        w->SetData(int16_t(card.code), int16_t(card.account),
                   m_year.year * 10000 + 600 + card.payDay);
        return w;
    });

    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
}

}  // namespace
