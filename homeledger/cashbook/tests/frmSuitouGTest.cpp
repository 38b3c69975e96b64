// The cash-book window used as a person uses it, offscreen.
#include "homeledger/data/tests/LedgerFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/ui/basModalShow.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;
using ledgertest::LedgerTest;
using platform::flexgrid::FlexGrid;

class Window : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        NendoYear = 2005;
        NendoStartMonth = 4;
        NendoFrDate = 20050401;
        NendoToDate = 20060331;
        CashStartZan = 100000;
        for (int n = 1; n <= 12; ++n) {
            const int m = (n + 2) % 12 + 1;
            const int y = n <= 9 ? 2005 : 2006;
            const int last = QDate(y, m, 1).daysInMonth();
            KikanTbl[size_t(n)] =
                KikanType{int16_t(y), int16_t(m), y * 10000 + m * 100 + 1, y * 10000 + m * 100 + last};
        }
        WorkDate = 20050415;
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            if (r.prompt.startsWith(QStringLiteral("よく使う備考"))) return int16_t(remarkAnswer);
            return int16_t(answer);
        });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    std::unique_ptr<frmSuitouG> open()
    {
        auto w = std::make_unique<frmSuitouG>();
        w->resize(1000, 600);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // The open editor (a closed one may wait for its deletion).
    static QLineEdit* editor(FlexGrid* g)
    {
        for (QLineEdit* e : g->findChildren<QLineEdit*>("flexEditor"))
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Types into one cell as a person does: select it, type, press Enter. The list columns
    // type into the list editor laid over the cell; an item typed by its reading is picked
    // from the list with Down.
    static void typeInto(frmSuitouG& w, int row, SuitouCol kind, const QString& text)
    {
        FlexGrid* g = w.grid();
        g->Select(row, w.FncColOf(kind));
        QCoreApplication::processEvents();
        QComboBox* list = w.listEditor();
        if (list->isVisible()) {
            QLineEdit* e = list->lineEdit();
            e->selectAll();
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(e, &commit);
            if (kind == SuitouCol::Himoku && list->findText(text) < 0 && list->count() > 0)
                QTest::keyClick(e, Qt::Key_Down);
            QTest::keyClick(e, Qt::Key_Return);
            QCoreApplication::processEvents();
            return;
        }
        bool ascii = true;
        for (const QChar ch : text) ascii = ascii && ch.unicode() < 128;
        if (ascii) {
            QTest::keyClicks(g->viewport(), text.left(1));
            ASSERT_TRUE(g->isEditing()) << text.toStdString();
            if (text.size() > 1) QTest::keyClicks(editor(g), text.mid(1));
        } else {
            // Japanese arrives from the input method as one committed string.
            QTest::keyClick(g->viewport(), Qt::Key_F2);
            ASSERT_TRUE(g->isEditing()) << text.toStdString();
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(editor(g), &commit);
        }
        QTest::keyClick(editor(g), Qt::Key_Return);
        ASSERT_FALSE(g->isEditing()) << int(kind) << " " << text.toStdString() << " " << g->EditText().toStdString();
        QCoreApplication::processEvents();
    }
    // One whole row: date, item by reading, payment.
    static void typeRow(frmSuitouG& w, int row, int month, int day, const QString& reading, int price)
    {
        typeInto(w, row, SuitouCol::Month, QString::number(month));
        typeInto(w, row, SuitouCol::Day, QString::number(day));
        typeInto(w, row, SuitouCol::Himoku, reading);
        typeInto(w, row, SuitouCol::Out, QString::number(price));
    }
    // Clicks a cell of the grid, with Ctrl held when asked.
    static void clickCell(frmSuitouG& w, int row, int col, Qt::KeyboardModifiers mods = {})
    {
        FlexGrid* g = w.grid();
        g->ShowCell(row, col);
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
        QCoreApplication::processEvents();
    }
    // Runs what a modal dialog needs once it is up (a person reading it and pressing keys).
    static void whenModal(std::function<void(QWidget*)> act)
    {
        QTimer::singleShot(0, [act] {
            for (int i = 0; i < 200 && !QApplication::activeModalWidget(); ++i) QTest::qWait(5);
            act(QApplication::activeModalWidget());
        });
    }
    static void click(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QString label(frmSuitouG& w, const char* name)
    {
        return w.findChild<QLabel*>(name)->text();
    }

    QStringList prompts;
    int answer = common::basModalShow::vbYes;
    int remarkAnswer = common::basModalShow::vbNo;
};

TEST_F(Window, EmptyMonthShowsFirstRowMarkedAndOpeningCash)
{
    auto w = open();
    FlexGrid* g = w->grid();
    EXPECT_EQ(w->findChild<QComboBox*>("cboDate")->currentText(), "2005年 4月");
    EXPECT_GE(g->Rows(), 30);
    EXPECT_EQ(g->TextMatrix(1, 0), " ●");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->TextMatrix(0, w->FncColOf(SuitouCol::Himoku)), "費目");
    EXPECT_EQ(label(*w, "lblZandaka"), "100,000円");
    EXPECT_EQ(label(*w, "lblInSum"), "0円");
}

TEST_F(Window, MonthTypedSavedAndReopenedComesBackWithTheSameBalances)
{
    auto w = open();
    const QStringList readings = {"しょくひ", "じゅうきょひ", "つうしんひ", "にちようひん"};
    int64_t paid = 0;
    const int rows = 12;
    for (int n = 1; n <= rows; ++n) {
        typeInto(*w, n, SuitouCol::Month, "4");
        typeInto(*w, n, SuitouCol::Day, QString::number(n * 2));
        typeInto(*w, n, SuitouCol::Himoku, readings[n % readings.size()]);
        typeInto(*w, n, SuitouCol::Out, QString::number(n * 1000 + 7));
        typeInto(*w, n, SuitouCol::Bikou, QStringLiteral("メモ%1").arg(n));
        paid += n * 1000 + 7;
    }
    FlexGrid* g = w->grid();
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Himoku)), "住居費");
    EXPECT_EQ(g->TextMatrix(12, w->FncColOf(SuitouCol::Out)), "12,007");
    const QString out = label(*w, "lblOutSum");
    const QString cash = label(*w, "lblZandaka");
    EXPECT_EQ(out, FncSumText(int32_t(paid)) + "円");
    EXPECT_EQ(cash, FncSumText(int32_t(100000 - paid)) + "円");
    EXPECT_EQ(w->book().ChgFlg, 1);

    prompts.clear();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(prompts, QStringList{"出納帳が変更されています。変更内容を保存しますか？"});
    EXPECT_EQ(DbKakeiData->GetRcCount("出納帳", "SuitouDate>=20050401 AND SuitouDate<=20050430"), rows);
    w.reset();

    auto again = open();
    FlexGrid* g2 = again->grid();
    EXPECT_EQ(again->book().SuitouCnt, rows);
    for (int n = 1; n <= rows; ++n) {
        EXPECT_EQ(g2->TextMatrix(n, again->FncColOf(SuitouCol::Day)), QString::number(n * 2));
        EXPECT_EQ(g2->TextMatrix(n, again->FncColOf(SuitouCol::Out)),
                  FncPriceText(n * 1000 + 7));
        EXPECT_EQ(g2->TextMatrix(n, again->FncColOf(SuitouCol::Bikou)), QStringLiteral("メモ%1").arg(n));
    }
    EXPECT_EQ(g2->TextMatrix(rows + 1, 0), " ●");
    EXPECT_EQ(label(*again, "lblOutSum"), out);
    EXPECT_EQ(label(*again, "lblZandaka"), cash);
    EXPECT_EQ(again->book().ChgFlg, 0);
    prompts.clear();
    EXPECT_TRUE(again->close());
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(Window, KeyFilterKeepsAmountsToDigitsAndCardMinusIsRefused)
{
    auto w = open();
    FlexGrid* g = w->grid();
    typeInto(*w, 1, SuitouCol::Out, "12ab34");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "1,234");
    typeInto(*w, 1, SuitouCol::Out, "12345678901");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "123,456,789");

    // A cell left holding only a minus sign is emptied.
    typeInto(*w, 1, SuitouCol::Out, "-");
    EXPECT_EQ(g->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "");
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].Price, 0);

    typeInto(*w, 2, SuitouCol::Out, "0");
    w->book().SuitouTbl[size_t(w->FncRowIndex(2))].CreditCd = 1;
    w->book().SuitouTbl[size_t(w->FncRowIndex(2))].Price = 700;
    typeInto(*w, 2, SuitouCol::Out, "-500");
    EXPECT_EQ(g->TextMatrix(2, w->FncColOf(SuitouCol::Out)), "");
    EXPECT_EQ(prompts, QStringList{SuitouMsg::kCreditMinus});
    EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(2))].Price, 700);
}

TEST_F(Window, CancelKeepsTheWindowOpenAndARowWithoutDateIsNotSaved)
{
    auto w = open();
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    typeInto(*w, 1, SuitouCol::Out, "500");
    answer = common::basModalShow::vbCancel;
    EXPECT_FALSE(w->close());
    // A row that reached the list without a date (the grid dates every item it takes).
    w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SuitouDate = 0;
    answer = common::basModalShow::vbYes;
    prompts.clear();
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts.last(), SuitouMsg::kNoDate);
    EXPECT_EQ(DbKakeiData->GetRcCount("出納帳", ""), 0);
    // The main window's close request: refused while the user cancels, then closed.
    int unloads = 0;
    QObject::connect(w.get(), &frmSuitouG::ULoadForm, [&] { ++unloads; });
    answer = common::basModalShow::vbCancel;
    int16_t cancel = 0;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(unloads, 0);
    answer = common::basModalShow::vbNo;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(w->isVisible());
}

// An item typed into an undated row dates it today within the shown month; a day the month
// lacks gives its first day before the month and its last day after it.
TEST_F(Window, ItemDatesAnUndatedRowInsideTheShownMonth)
{
    struct Case {
        QDate today;
        int32_t expected;
    };
    const Case cases[] = {{QDate(2005, 4, 20), 20050420},
                          {QDate(2005, 6, 30), 20050430},       // the same day inside the month
                          {QDate(2005, 5, 31), 20050430},       // the 31st April lacks, after it
                          {QDate(2005, 3, 31), 20050401}};      // before it
    for (const Case& c : cases) {
        kakeibo::SubSetClock([c] { return c.today; });
        auto w = open();
        typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
        EXPECT_EQ(w->book().SuitouTbl[size_t(w->FncRowIndex(1))].SuitouDate, c.expected)
            << c.today.toString().toStdString();
        EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Day)),
                  QString::number(c.expected % 100));
        answer = common::basModalShow::vbNo;
        w->close();
        answer = common::basModalShow::vbYes;
    }
    kakeibo::SubSetClock(nullptr);
}

TEST_F(Window, FailedSaveKeepsTheRowsOnScreenAndTheWindowOpen)
{
    auto w = open();
    typeInto(*w, 1, SuitouCol::Month, "4");
    typeInto(*w, 1, SuitouCol::Day, "3");
    typeInto(*w, 1, SuitouCol::Himoku, "しょくひ");
    typeInto(*w, 1, SuitouCol::Out, "500");
    exec(DbKakeiData.get(), "DROP TABLE 出納帳");
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts.last(), SuitouMsg::kSaveFailed);
    EXPECT_EQ(w->grid()->TextMatrix(1, w->FncColOf(SuitouCol::Out)), "500");
    EXPECT_EQ(w->book().ChgFlg, 1);
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
}

TEST_F(Window, ItemSearchTreatsWildcardsAsText)
{
    EXPECT_EQ(FncLikeEscape("a*b?c#d[e'f"), "a[*]b[?]c[#]d[[]e''f");
    EXPECT_TRUE(FncHimokuSearch("*").empty());
    EXPECT_TRUE(FncHimokuSearch("し*").empty());
    const auto hits = FncHimokuSearch("しょくひ");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().HmkNm, "食費");
    EXPECT_EQ(FncHimokuSearch("食費").front().HmkSeqCd, 1);
}

}  // namespace
}  // namespace homeledger
