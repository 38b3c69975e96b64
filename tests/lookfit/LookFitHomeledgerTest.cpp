// Every window the household-accounts program registers, as a person sees it (see
// LookFitRun.h), on a ledger that holds the family's year of accounts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <algorithm>
#include <iostream>

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/ecobook/KankyoGraphWindow.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/AppFixture.h"
#include "homeledger/testsupport/FamilyLedgerYear.h"
#include "homeledger/totals/frmSyukei.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestLocale.h"
#include "platform/testing/TestSupport.h"
#include "tests/fixtures/family/FamilyLedger.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

using namespace homeledger;
using familyfixture::LedgerYear;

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
        QString why;
        ASSERT_TRUE(familyyear::writeFamilyYear(m_year, &why)) << why.toStdString();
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
    // The totals graph is looked at as bars and as a pie of each kind of totals.
    run.modes.insert(QStringLiteral("frmSyukeiGraphBar"),
                     {QStringLiteral("optGraphKind_0"), QStringLiteral("optGraphKind_1"),
                      QStringLiteral("optSyukeiKind_0"), QStringLiteral("optSyukeiKind_1"),
                      QStringLiteral("optSyukeiKind_2")});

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

// The cash book and the passbook as the family's locale and a plain UTF-8 one show them: the
// same controls at the same places, with the same texts drawn as wide, and the same findings of
// the check. A program reads its locale once, at its start, so each locale is a run of this test
// program of its own, which writes what it saw into the file the run names.
TEST_F(LookFitHomeledger, TheCashBookAndThePassbookLookTheSameInEveryLocale)
{
    const QString written = qEnvironmentVariable("LOOKFIT_LAYOUT_FILE");
    if (!written.isEmpty()) {
        QStringList seen{QStringLiteral("locale ") + QLocale::system().name()};
        platform::uiprobe::FitOptions options;
        options.program = QStringLiteral("homeledger");
        options.exemptions = &lookfit::exemptions();
        for (const QString& name : {QStringLiteral("frmSuitouG"), QStringLiteral("frmSuitouK")}) {
            QPointer<QWidget> w = openShown(name);
            ASSERT_TRUE(w) << name.toStdString();
            seen << name << lookfit::layoutOf(w);
            for (const auto& f : platform::uiprobe::checkWindow(w, name, options).faults)
                seen << QStringLiteral("fault %1 %2: %3")
                            .arg(platform::uiprobe::fitKindName(f.kind), f.control, f.detail);
            delete w.data();
        }
        QFile out(written);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(seen.join(u'\n').toUtf8());
        return;
    }
    const auto seenIn = [](const QString& locale) -> QStringList {
        const QString file = platform::testing::makeTempFolder(QStringLiteral("layout")) +
                             QStringLiteral("seen.txt");
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        platform::testing::setLocale(env, locale);
        env.insert(QStringLiteral("LOOKFIT_LAYOUT_FILE"), file);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2")
                       .arg(QString::fromLatin1(self->test_suite_name()),
                            QString::fromLatin1(self->name()))});
        if (!run.waitForFinished(240000) || run.exitCode() != 0) {
            ADD_FAILURE() << "the run in " << locale.toStdString() << " failed:\n"
                          << run.readAllStandardOutput().toStdString();
            return {};
        }
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        return QString::fromUtf8(in.readAll()).split(u'\n');
    };
    const QStringList plain = seenIn(QStringLiteral("C.UTF-8"));
    const QStringList family = seenIn(platform::testing::familyLocale());
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(family.isEmpty());
    // Each run was in the locale it was given (the family's is generated by the deps).
    EXPECT_EQ(plain.first(), QStringLiteral("locale C"));
    EXPECT_EQ(family.first(), QStringLiteral("locale ja_JP"))
        << "ja_JP.UTF-8 is not generated here (scripts/install-deps.sh makes it)";
    // Both show the family's December salary and the cash book's heads.
    const QString both = family.join(u'\n');
    for (const char* text : {"385,000", "620,000", "済み/消費期限日", "ｸﾚｼﾞｯﾄ･口座"})
        EXPECT_TRUE(both.contains(QString::fromUtf8(text))) << text;
    for (qsizetype i = 1; i < std::max(plain.size(), family.size()); ++i) {
        const QString a = i < plain.size() ? plain[i] : QString();
        const QString b = i < family.size() ? family[i] : QString();
        if (a != b) {
            ADD_FAILURE() << "line " << i << " differs:\n  C.UTF-8:     " << a.toStdString()
                          << "\n  ja_JP.UTF-8: " << b.toStdString();
            break;
        }
    }
    std::cout << "seen alike in C.UTF-8 and ja_JP.UTF-8: " << family.size() << " lines"
              << std::endl;
}

// The pie of June's spending, as a person switches the totals graph to it: the small items
// side by side (日用品, 教育費, 交通費 …) each show their label, clear of the others' labels
// and leaders. The same pie with one label moved onto another is what the check names: a label
// painted over another. The check reads the chart from the drawing the window keeps of it, as the
// installed program's probe does.
TEST_F(LookFitHomeledger, ThePieOfSpendingShowsEveryLabelClearOfTheOthers)
{
    QPointer<frmSyukei> totals = openShown<frmSyukei>(QStringLiteral("frmSyukei"));
    ASSERT_TRUE(totals);
    totals->findChild<QTabWidget*>(QStringLiteral("tabSyukei"))->setCurrentIndex(0);
    totals->findChild<QAbstractButton*>(QStringLiteral("optKikan_1"))->click();
    totals->SubSyukeiExec();
    QApplication::processEvents();
    totals->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_0"))->click();
    QApplication::processEvents();
    QPointer<QWidget> graph = shownTopLevel(QStringLiteral("frmSyukeiGraphBar"));
    ASSERT_TRUE(graph);
    graph->findChild<QAbstractButton*>(QStringLiteral("optGraphKind_1"))->click();
    graph->findChild<QAbstractButton*>(QStringLiteral("optSyukeiKind_1"))->click();
    QApplication::processEvents();
    // The bars' axes go when control returns to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* view = graph->findChild<QChartView*>(QStringLiteral("ch2DSyukei"));
    ASSERT_NE(view, nullptr);
    auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);

    // The labels stand framed beside the pie, drawn by the window into the chart.
    QStringList labelled;
    QList<QGraphicsRectItem*> boxes;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
            text && text->isVisible() && text->text().endsWith(QLatin1Char('%')))
            labelled << text->text();
        if (auto* box = qgraphicsitem_cast<QGraphicsRectItem*>(item);
            box && box->brush().color() == Qt::white && !box->childItems().isEmpty())
            boxes << box;
    }
    for (const QString& item :
         {QStringLiteral("日用品"), QStringLiteral("教育費"), QStringLiteral("交通費")}) {
        EXPECT_TRUE(std::any_of(labelled.begin(), labelled.end(), [&](const QString& l) {
            return l.startsWith(item);
        })) << item.toStdString();
    }
    for (const QPieSlice* slice : pie->slices())
        if (!slice->label().isEmpty())
            EXPECT_TRUE(labelled.contains(slice->label())) << slice->label().toStdString();

    const QString clean = lookfit::shownReport(graph, QStringLiteral("homeledger"),
                                               QStringLiteral("frmSyukeiGraphBar"));
    EXPECT_FALSE(clean.contains(QStringLiteral(" ch2DSyukei: "))) << clean.toStdString();

    ASSERT_GE(boxes.size(), 2);
    boxes[0]->setPos(boxes[1]->rect().topLeft() - boxes[0]->rect().topLeft() + QPointF(4, 3));
    QApplication::processEvents();
    const QString moved = lookfit::shownReport(graph, QStringLiteral("homeledger"),
                                               QStringLiteral("frmSyukeiGraphBar"));
    bool over = false;
    for (const QString& line : moved.split(QLatin1Char('\n')))
        over = over || (line.startsWith(QStringLiteral(
                            "homeledger frmSyukeiGraphBar Overlap [shown] ch2DSyukei: "
                            "painted \"")) &&
                        line.contains(QStringLiteral("overlaps painted")));
    EXPECT_TRUE(over) << moved.toStdString();
    delete graph.data();
    delete totals.data();
}

}  // namespace
