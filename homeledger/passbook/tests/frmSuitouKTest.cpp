// The passbook window as a person uses it: the main window's second tab, typing a month over
// two accounts with a transfer, the balances, the tax button and the ledger switch.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/SkinToolStrip.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/cashbook/SuitouEntryDialog.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/ecobook/frmPackSet.h"
#include "homeledger/entryaids/TaniBook.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/entryaids/frmBikouSet.h"
#include "homeledger/entryaids/frmNumpad.h"
#include "homeledger/entryaids/frmSuitouAssist.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "homeledger/entryaids/frmTaniSet.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/passbook/CreditMeisaiWindow.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "homeledger/passbook/tests/PassbookFixture.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/CellNumberWindow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace homeledger {
namespace {

using passbooktest::PassbookMonth;
using platform::flexgrid::FlexGrid;
namespace vb = common::basModalShow;

// The transfer dialog of these tests: it answers with the accounts it was told to choose,
// reached by its members' names as the passbook reaches the account windows' own.
class TestHurikae : public QDialog
{
    Q_OBJECT
public:
    static inline QString Name1, Name2;
    static inline int Code1 = 0, Code2 = 0;
    static inline int Mode = -1;
    using QDialog::QDialog;
    Q_INVOKABLE void SetMode(int mode, int, int, int) { Mode = mode; }
    int exec() override
    {
        emit Kouza2Notify(Name1, Name2, Code1, Code2);
        return QDialog::Accepted;
    }

Q_SIGNALS:
    void Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int Code1, int Code2);
};

// The account editor of these tests: it registers nothing, reports the account it is told to
// as chosen and closes, as the editor's broadcast does.
class TestKouzaSet : public QDialog
{
public:
    static inline QString Typed;
    using QDialog::QDialog;
    int exec() override
    {
        Typed = property("ProEditText").toString();
        QString name = "貯蓄預金";
        int16_t code = 2, chosen = 0, closed = 4, opt = 0;
        cKouza().Notify(objectName(), name, code, chosen, opt);
        cKouza().Notify(objectName(), name, code, closed, opt);
        return QDialog::Accepted;
    }
};

// The card statement of these tests: confirmed at once with the total and changes it was given.
class TestMeisai : public CreditMeisaiWindow
{
public:
    static inline int32_t Total = 0;
    static inline std::vector<int32_t> Changes;
    static inline int16_t Card = 0;
    using CreditMeisaiWindow::CreditMeisaiWindow;
    void SetData(int16_t card, int16_t, int32_t) override { Card = card; }
    void SetRevokingaku(int32_t) override {}

protected:
    void showEvent(QShowEvent*) override
    {
        QTimer::singleShot(0, this, [this] {
            emit CreMeisai(Total, Changes);
            close();
        });
    }
};

// The card entry dialog of these tests: it hands back the row it is told to.
class TestEntry : public SuitouEntryDialog
{
public:
    static inline SuitouRecord Entered;
    static inline SuitouRecord Given;
    using SuitouEntryDialog::SuitouEntryDialog;
    void SubSetSuitouRec(const SuitouRecord& r) override { Given = r; }
    SuitouRecord SubGetSuitouRec() const override { return Entered; }
};

class Window : public PassbookMonth
{
protected:
    void SetUp() override
    {
        PassbookMonth::SetUp();
        kakeibo::SubSetClock([] { return QDate(2005, 4, 15); });
    }
    // The window with the number pad switched off, so that amounts are typed into the grid.
    std::unique_ptr<frmSuitouK> open(bool numpad = false)
    {
        auto w = std::make_unique<frmSuitouK>();
        w->resize(1200, 600);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The number pad switch shows one picture: the on one turns it off, the off one on.
        if ((w->DentakuFlg == 1) != numpad)
            w->findChild<QAbstractButton*>(w->DentakuFlg == 1 ? "imgEditT_0" : "imgEditF_0")
                ->click();
        return w;
    }
    static QLineEdit* editor(FlexGrid* g)
    {
        for (QLineEdit* e : g->findChildren<QLineEdit*>("flexEditor"))
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Types into a cell as a person does: Japanese through the input method into the list
    // editor, digits into the grid's editor; Enter settles it.
    void type(frmSuitouK& w, int row, SuitouCol kind, const QString& text)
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
            QTest::keyClick(e, Qt::Key_Return);
            QCoreApplication::processEvents();
            return;
        }
        QTest::keyClicks(g->viewport(), text.left(1));
        ASSERT_TRUE(g->isEditing()) << text.toStdString();
        if (text.size() > 1) QTest::keyClicks(editor(g), text.mid(1));
        QTest::keyClick(editor(g), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    int rowOf(frmSuitouK& w, const QString& item)
    {
        for (int r = 1; r < w.grid()->Rows(); ++r)
            if (cell(w, r, SuitouCol::Himoku) == item) return r;
        return 0;
    }
    QString cell(frmSuitouK& w, int row, SuitouCol kind)
    {
        return w.grid()->TextMatrix(row, w.FncColOf(kind));
    }
};

TEST_F(Window, TheMainWindowsSecondTabIsThePassbook)
{
    SubRegisterProgramWindows();
    // The program's card dialog would start later ledgers in card input; these tests type
    // into the grid.
    common::WindowRegistry::Register(QStringLiteral("frmSuitouDialog"), {});
    frmMain main;
    main.BtnMenuClick(1);
    auto* w = qobject_cast<frmSuitouK*>(main.tabWindow(1));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->accountList()->itemText(0), "全口座");
    EXPECT_EQ(w->monthList()->currentText(), "2005年 4月");
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 0);
}

TEST_F(Window, AllAccountsShowEachRowsOwnBalance)
{
    put(0, 1, 20050405, 20000, 1);
    put(2, 2, 20050406, 5000, 2);
    put(0, 1, 20050407, 1000, 1);
    auto w = open();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "120,000");
    EXPECT_EQ(cell(*w, 2, SuitouCol::Zandaka), "45,000");
    EXPECT_EQ(cell(*w, 3, SuitouCol::Zandaka), "121,000");
    EXPECT_EQ(cell(*w, 2, SuitouCol::Out), "5,000");
    EXPECT_EQ(cell(*w, 2, SuitouCol::Kouza), "貯蓄預金");
    // One account: only its rows, with the same balances.
    w->accountList()->setCurrentIndex(2);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "45,000");
    EXPECT_EQ(cell(*w, 2, SuitouCol::Himoku), "");
}

TEST_F(Window, AMonthTypedOverTwoAccountsWithATransferComesBack)
{
    common::WindowRegistry::Scoped hurikae(frmSuitouK::kHurikaeForm,
                                           [](QWidget* p) { return new TestHurikae(p); });
    TestHurikae::Name1 = "普通預金";
    TestHurikae::Name2 = "貯蓄預金";
    TestHurikae::Code1 = 1;
    TestHurikae::Code2 = 2;
    {
        auto w = open();
        w->accountList()->setCurrentIndex(1);  // 普通預金
        type(*w, 1, SuitouCol::Himoku, "口座引出し");
        EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "普通預金");
        EXPECT_EQ(cell(*w, 1, SuitouCol::Month), "4");
        type(*w, 1, SuitouCol::Day, "5");
        type(*w, 1, SuitouCol::Out, "30000");
        EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "70,000");
        type(*w, 2, SuitouCol::Himoku, "口座振替え(出金）");
        type(*w, 2, SuitouCol::Day, "6");
        type(*w, 2, SuitouCol::Out, "10000");
        w->grid()->Select(2, w->FncColOf(SuitouCol::Kouza));
        QTest::qWait(20);
        EXPECT_EQ(TestHurikae::Mode, 1);
        EXPECT_EQ(cell(*w, 2, SuitouCol::Zandaka), "60,000");
        // The partner stands in the other account: not in this one's grid.
        EXPECT_EQ(cell(*w, 3, SuitouCol::Himoku), "");
        EXPECT_EQ(w->book().ChgFlg, 1);
        w->close();
        EXPECT_EQ(w->book().ChgFlg, 0);
    }
    auto w = open();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "口座引出し");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "70,000");
    // Both rows of the transfer, each in its own account with that account's balance.
    const int out = rowOf(*w, "口座振替え(出金）");
    const int in = rowOf(*w, "口座振替え(入金)");
    ASSERT_GT(out, 1);
    ASSERT_GT(in, 1);
    EXPECT_EQ(cell(*w, out, SuitouCol::Out), "10,000");
    EXPECT_EQ(cell(*w, out, SuitouCol::Zandaka), "60,000");
    EXPECT_EQ(cell(*w, in, SuitouCol::In), "10,000");
    EXPECT_EQ(cell(*w, in, SuitouCol::Kouza), "貯蓄預金");
    EXPECT_EQ(cell(*w, in, SuitouCol::Zandaka), "60,000");
    EXPECT_EQ(stored("TenkiCd=1"), 2);

    // The cash book sees the withdrawal, never the transfer.
    SuitouBook cash;
    ASSERT_TRUE(cash.SubKikanLoad(20050401, 20050430));
    ASSERT_EQ(cash.SuitouCnt, 1);
    EXPECT_EQ(cash.SuitouTbl[1].HmkSeqCd, 2);
    EXPECT_EQ(cash.SuitouTbl[1].Price, 30000);
}

TEST_F(Window, DeletingATransferInOneAccountDeletesItsPartner)
{
    put(2, 5, 20050406, 10000, 1, 3, 1);
    put(2, 6, 20050406, 10000, 2, 3, 1);
    auto w = open();
    w->accountList()->setCurrentIndex(1);
    w->grid()->Select(1, 0);
    w->findChild<QAbstractButton*>("imgEditT_4")->click();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "");
    w->close();
    EXPECT_EQ(stored("SuitouDate>0"), 0);
}

// The row commands as the edit strip runs them: what each command does to the rows, their marks,
// the month's changed mark and the link numbers of pasted transfers.
TEST_F(Window, TheRowCommandsOnTheSelectedRows)
{
    put(1, 3, 20050405, 1000, 1);
    put(1, 3, 20050406, 2000, 1);
    put(2, 5, 20050410, 500, 1, 3, 7);
    put(2, 6, 20050410, 500, 2, 3, 7);
    SuitouRecord pay = row(2, 11, 20050427, 45000, ++m_seq);
    pay.CreditCd = 1;
    pay.KouzaCd = 1;
    pay.SyuruiFlg = 3;
    kakei().SuitouRec = pay;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    FlexGrid* g = w->grid();
    const int rows = g->Rows();
    const QString copyRefused =
        "給与明細表で転記した行や、クレジット支払の記入はコピーすることはできません。";
    // The rows showing an amount, top to bottom.
    const auto rowsOf = [&](const QString& amount) {
        std::vector<int> found;
        for (int r = 1; r < g->Rows(); ++r)
            if (cell(*w, r, SuitouCol::Out) == amount || cell(*w, r, SuitouCol::In) == amount)
                found.push_back(r);
        return found;
    };
    // Rows are marked by clicks on the selection column, more than one with Ctrl held.
    const auto select = [&](std::vector<int> chosen) {
        for (size_t k = 0; k < chosen.size(); ++k) {
            const QRect r = g->visualRect(g->model()->index(chosen[k], 0));
            QTest::mouseClick(g->viewport(), Qt::LeftButton,
                              k == 0 ? Qt::NoModifier : Qt::ControlModifier, r.center());
            QCoreApplication::processEvents();
        }
        for (int r = 1; r < g->Rows(); ++r)
            ASSERT_EQ(g->IsSelected(r), std::find(chosen.begin(), chosen.end(), r) != chosen.end())
                << r;
    };
    const auto marked = [&] {
        std::vector<int> m;
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == " ●") m.push_back(r);
        return m;
    };
    // After every command the marks show the rows the next command works on.
    const auto run = [&](const char* button) {
        w->findChild<QAbstractButton*>(button)->click();
        QCoreApplication::processEvents();
        std::vector<int> flagged;
        for (int r = 1; r < g->Rows(); ++r)
            if (g->IsSelected(r)) flagged.push_back(r);
        EXPECT_EQ(flagged, marked()) << button;
    };
    const auto link = [&](int r) {
        return w->book().Suitou[size_t(g->RowData(r).toInt())].TenkiCd;
    };
    // The card's payment takes its amount from its statement.
    const int payRow = rowOf(*w, "Aカード支払");
    ASSERT_GT(payRow, 0);
    g->Select(payRow, 0);
    w->CreMeisai(45000, {});
    ASSERT_EQ(cell(*w, payRow, SuitouCol::Out), "45,000");
    w->book().ClearChanged();

    // Insert: a blank row at the cursor, marked beside the rows marked before; the month is not
    // changed by it.
    const int first = rowsOf("1,000").front();
    const int second = rowsOf("2,000").front();
    select({first, second});
    run("imgEditT_3");
    EXPECT_EQ(g->RowData(second).toInt(), 0);
    EXPECT_EQ(rowsOf("2,000"), std::vector<int>{second + 1});
    EXPECT_EQ(marked(), (std::vector<int>{first, second, second + 1}));
    EXPECT_EQ(w->book().ChgFlg, 0);

    // Copy of a card payment with two rows: told once, the two other rows pasted in their order
    // above the row the cursor was on, marked, in the shown month.
    select({rowsOf("1,000").front(), rowsOf("2,000").front(), rowsOf("45,000").front()});
    run("imgEditT_1");
    EXPECT_EQ(prompts, QStringList{copyRefused});
    const int at = rowsOf("45,000").front() + 1;
    const int free = g->RowData(at).toInt();
    select({at});
    run("imgEditT_2");
    EXPECT_EQ(rowsOf("1,000").back(), at);
    EXPECT_EQ(rowsOf("2,000").back(), at + 1);
    EXPECT_EQ(rowsOf("45,000").size(), 1u);
    EXPECT_EQ(g->RowData(at + 2).toInt(), free);
    EXPECT_EQ(marked(), (std::vector<int>{at, at + 1}));
    EXPECT_EQ(w->book().ChgFlg, 1);

    // A transfer's two rows pasted twice: each paste gives its pair one new link number.
    const std::vector<int> pair = rowsOf("500");
    ASSERT_EQ(pair.size(), 2u);
    select(pair);
    run("imgEditT_1");
    EXPECT_EQ(prompts.size(), 1);
    for (int paste : {8, 9}) {
        const int e = rowsOf("2,000").back() + 1;
        select({e});
        run("imgEditT_2");
        EXPECT_EQ(link(e), paste);
        EXPECT_EQ(link(e + 1), paste);
    }
    EXPECT_EQ(link(pair[0]), 7);
    EXPECT_EQ(link(pair[1]), 7);

    // Delete of a selection with the card payment: told, nothing goes.
    const int before = int(rowsOf("1,000").size());
    select({rowsOf("1,000").front(), rowsOf("45,000").front()});
    run("imgEditT_4");
    EXPECT_EQ(prompts.last(), KouzaMsg::kCreditDelete);
    EXPECT_EQ(int(rowsOf("1,000").size()), before);

    // Delete of two rows: the grid keeps its length, the cursor's row is the one marked.
    const int total = g->Rows();
    select({rowsOf("1,000").front(), rowsOf("2,000").front()});
    const int cursor = g->Row();
    run("imgEditT_4");
    EXPECT_EQ(g->Rows(), total);
    EXPECT_EQ(int(rowsOf("1,000").size()), before - 1);
    EXPECT_EQ(g->Row(), cursor);
    EXPECT_EQ(marked(), std::vector<int>{cursor});
    EXPECT_GE(g->Rows(), rows);
    w->close();
}

TEST_F(Window, PastingWithNothingCopiedOnlyClearsTheSelection)
{
    put(1, 3, 20050405, 1000, 1);
    put(1, 3, 20050406, 2000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int rows = g->Rows();
    g->Select(1, 0);
    g->setIsSelected(1, true);
    g->setIsSelected(2, true);
    w->findChild<QAbstractButton*>("imgEditT_2")->click();
    // Only the cursor's own row may stay marked.
    for (int r = 1; r < g->Rows(); ++r)
        if (r != g->Row()) EXPECT_FALSE(g->IsSelected(r)) << r;
    EXPECT_FALSE(g->IsSelected(2));
    EXPECT_EQ(g->Rows(), rows);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "1,000");
    EXPECT_EQ(cell(*w, 2, SuitouCol::Out), "2,000");
    EXPECT_EQ(w->book().ChgFlg, 0);
    w->close();
}

TEST_F(Window, TheNextFreeRowPassesOverARowBegunWithoutItsItem)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    type(*w, 2, SuitouCol::Bikou, "下書き");
    ASSERT_EQ(cell(*w, 2, SuitouCol::Bikou), "下書き");
    ASSERT_TRUE(cell(*w, 2, SuitouCol::Himoku).isEmpty());
    {
        const int16_t begun = int16_t(g->RowData(2).toInt());
        ASSERT_GT(begun, 0);
        ASSERT_EQ(w->book().Suitou[size_t(begun)].SMemo, "下書き");
    }
    g->Select(3, 0);
    QCoreApplication::processEvents();
    w->EvtFrmSuitouAssist_ListClick(1, 3, kakeibo::FncGetHimokuNm(1, 3).trimmed(), 500, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 3, SuitouCol::Out), "500");
    EXPECT_EQ(g->Row(), 4);
    EXPECT_EQ(cell(*w, 2, SuitouCol::Bikou), "下書き");
    EXPECT_TRUE(cell(*w, 2, SuitouCol::Himoku).isEmpty());
    answer = vb::vbNo;
    w->close();
}

TEST_F(Window, TheHighlightFrameGoesRoundTheCurrentCellInDirectInput)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    if (w->mInputMode != 0) w->findChild<QRadioButton*>("optInputMode_0")->click();
    QCoreApplication::processEvents();
    FlexGrid* g = w->grid();
    QWidget* frame = g->viewport()->findChild<QWidget*>("shaWaku");
    ASSERT_NE(frame, nullptr);
    const auto onCurrentCell = [&] {
        return frame->isVisible() &&
               frame->geometry() == g->visualRect(g->model()->index(g->Row(), g->Col()));
    };
    const auto click = [&](int row, SuitouCol kind) {
        const QRect r = g->visualRect(g->model()->index(row, w->FncColOf(kind)));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    };
    // After the month is shown the cursor waits on the first free row's selection cell.
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(onCurrentCell());
    // A click on a cell, whatever its editor: the frame goes round it, an editor over the
    // cell stays above the frame.
    const SuitouCol kinds[] = {SuitouCol::Day, SuitouCol::Bikou, SuitouCol::Out, SuitouCol::Himoku};
    for (SuitouCol kind : kinds) {
        click(1, kind);
        EXPECT_EQ(g->Col(), w->FncColOf(kind)) << int(kind);
        EXPECT_TRUE(onCurrentCell()) << int(kind);
        const QObjectList order = g->viewport()->children();
        for (QWidget* over :
             {static_cast<QWidget*>(w->listEditor()), w->findChild<QWidget*>("cmdZei")})
            if (over->isVisible())
                EXPECT_GT(order.indexOf(over), order.indexOf(frame)) << int(kind);
    }
    // The keys move it along.
    click(1, SuitouCol::Day);
    QTest::keyClick(g, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->Col(), w->FncColOf(SuitouCol::Day) + 1);
    EXPECT_TRUE(onCurrentCell());
    // A wider column: the frame takes the cell's new width.
    click(1, SuitouCol::Day);
    const int day = w->FncColOf(SuitouCol::Day);
    g->setColWidth(day, g->ColWidth(day) + 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(onCurrentCell());
    // Scrolled out of view the frame is not shown; scrolled back it is round the cell again.
    QScrollBar* bar = g->verticalScrollBar();
    g->setRows(120);
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    bar->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(onCurrentCell());
    // Card input has no frame; direct input lays it again.
    w->findChild<QRadioButton*>("optInputMode_1")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(w->mInputMode, 1);
    EXPECT_FALSE(frame->isVisible());
    w->findChild<QRadioButton*>("optInputMode_0")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(w->mInputMode, 0);
    EXPECT_TRUE(onCurrentCell());
    w->close();
}

// The tax button on an amount adds the tax and marks the month; on an empty amount it changes
// nothing.
TEST_F(Window, TheTaxButtonChangesTheAmountAndMarksTheMonth)
{
    kakei().ZeiRitu = 8;
    const struct
    {
        int32_t price;
        const char* shown;
        int changed;
    } cases[] = {{999, "1,079", 1}, {0, "", 0}};
    for (const auto& c : cases) {
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        put(1, 3, 20050405, c.price, 1);
        auto w = open();
        ASSERT_EQ(w->book().ChgFlg, 0);
        w->grid()->Select(1, w->FncColOf(SuitouCol::Out));
        QCoreApplication::processEvents();
        auto* zei = w->findChild<QPushButton*>("cmdZei");
        ASSERT_TRUE(zei->isVisible());
        zei->click();
        EXPECT_EQ(cell(*w, 1, SuitouCol::Out), c.shown);
        EXPECT_EQ(w->book().ChgFlg, c.changed) << c.price;
        EXPECT_EQ(kakei().SuitouChgFlg[2], c.changed) << c.price;
        w->close();
    }
}

// The amounts as the suite tries its number boxes: the row takes the figure read, or the
// editor stays open naming the column and the row keeps its amount. Each amount is tried on a
// row of its own side, an expense for 支出 and an income for 収入.
TEST_F(Window, TheAmountsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    put(1, 3, 20050405, 999, 1);
    put(0, 1, 20050406, 999, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int32_t kept = 999;
    const auto tryBox = [&](const SuiteNumberBox& b) {
        const QString name = QString::fromUtf8(b.name);
        const bool income = name == QStringLiteral("収入");
        const int col = w->FncColOf(income ? SuitouCol::In : SuitouCol::Out);
        ASSERT_EQ(g->TextMatrix(0, col).trimmed(), name);
        int row = 0;
        for (int r = 1; r < g->Rows() && row == 0; ++r) {
            const int16_t i = w->FncRowIndex(r);
            if (i != 0 && (w->book().Suitou[size_t(i)].HmkType == 0) == income) row = r;
        }
        ASSERT_GT(row, 0);
        const auto price = [&]() -> int32_t& {
            return w->book().Suitou[size_t(w->FncRowIndex(row))].Price;
        };
        const auto window = cashtest::cellNumberWindow(
            w.get(), g, row, col, [&] { price() = kept; },
            [&]() -> std::optional<double> {
                if (price() == kept) return std::nullopt;
                return price();
            },
            [&] {
                // The cell edited is the one asked for, not one beside it, and its editor is the
                // only one the window holds.
                EXPECT_EQ(g->Row(), row);
                EXPECT_EQ(g->Col(), col);
                EXPECT_EQ(w->findChild<QLineEdit*>("flexEditor"), editor(g));
            });
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    };
    platform::testing::forEachSuiteNumberBox("frmSuitouK", tryBox);
    // The income cell's editor, beside the expense cell's of the suite's list.
    using K = platform::text::NumberKind;
    SuiteNumberBox income{"homeledger", "frmSuitouK", "flexEditor", "収入", K::Whole, "3000"};
    income.keyedIn = true;
    SCOPED_TRACE("frmSuitouK.flexEditor 収入");
    tryBox(income);
}

// The passbook's counts, the quantity bought and the number of containers, as the suite tries
// its number boxes (their cells' editor).
const platform::testing::SuiteNumberBox kCountBoxes[] = {
    {"homeledger", "frmSuitouK", "flexEditor", "購入量", platform::text::NumberKind::Whole, "12",
     true},
    {"homeledger", "frmSuitouK", "flexEditor", "容器数", platform::text::NumberKind::Whole, "12",
     true},
};

// Each count takes the figure read, or the editor stays open naming the column and the row
// keeps its count (never 0, never a smaller figure).
TEST_F(Window, TheCountsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    put(1, 3, 20050405, 999, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int32_t kept = 7;
    for (const SuiteNumberBox& b : kCountBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box + " " + b.name);
        const QString name = QString::fromUtf8(b.name);
        const bool pack = name == QStringLiteral("容器数");
        const int col = w->FncColOf(pack ? SuitouCol::PackBunryo : SuitouCol::Bunryo);
        ASSERT_GT(col, 0);
        ASSERT_EQ(g->TextMatrix(0, col).trimmed(), name);
        const int row = 1;
        const auto count = [&]() -> int32_t& {
            SuitouRecord& r = w->book().Suitou[size_t(w->FncRowIndex(row))];
            return pack ? r.PackBunryo : r.HmkBunryo;
        };
        const auto window = cashtest::cellNumberWindow(
            w.get(), g, row, col, [&] { count() = kept; },
            [&]() -> std::optional<double> {
                if (count() == kept) return std::nullopt;
                return count();
            },
            [&] { EXPECT_EQ(g->Col(), col); });
        platform::testing::expectSuiteNumberCases(b, window, prompts);
        // A count pasted past the column's places goes in not at all, never cut to them: it is
        // told naming the column and its places.
        ASSERT_NE(window.open(), nullptr);
        const int places = common::numberbox::FncNumberBoxLength(editor(g));
        ASSERT_GT(places, 0);
        prompts.clear();
        platform::testing::putInto(editor(g), platform::testing::InputWay::Paste,
                                   QString(places + 1, u'9'));
        EXPECT_EQ(editor(g)->text(), QString());
        EXPECT_EQ(prompts, QStringList{common::numberbox::FncTooLongMessage(name, places)});
        prompts.clear();
        platform::testing::putInto(editor(g), platform::testing::InputWay::Paste,
                                   QString(places, u'9'));
        EXPECT_EQ(window.take(b), QString(places, u'9').toDouble());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
        // A count below what the column takes is refused naming the column: the cell shows
        // again the count the row keeps, never an empty cell over a stored count.
        for (const char* below : {"-5", "0"}) {
            if (!pack && QLatin1String(below) == QLatin1String("0")) continue;
            SCOPED_TRACE(below);
            count() = kept;
            prompts.clear();
            type(*w, row, pack ? SuitouCol::PackBunryo : SuitouCol::Bunryo, below);
            EXPECT_EQ(prompts,
                      QStringList{pack ? KouzaMsg::kPackBunryoBelow : KouzaMsg::kBunryoBelow});
            EXPECT_EQ(count(), kept);
            EXPECT_EQ(g->TextMatrix(row, col), QString::number(kept));
        }
    }
}

// An amount typed with a letter among its digits ("1e3") is told naming its column and kept in
// the editor for correcting; the row keeps its amount, never 13. A full-width amount committed
// by the input method is taken as its figure.
TEST_F(Window, AnAmountThatIsNoNumberIsToldAndTheRowKeepsItsAmount)
{
    put(1, 3, 20050405, 999, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int out = w->FncColOf(SuitouCol::Out);
    prompts.clear();
    g->Select(1, out);
    QCoreApplication::processEvents();
    QTest::keyClicks(g->viewport(), "1");
    ASSERT_TRUE(g->isEditing());
    QTest::keyClicks(editor(g), "e3");
    QTest::keyClick(editor(g), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        prompts.contains(common::numberbox::FncNotANumberMessage(g->TextMatrix(0, out).trimmed())))
        << prompts.join("|").toStdString();
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(g->EditText(), "1e3");
    QTest::keyClick(editor(g), Qt::Key_Escape);
    EXPECT_EQ(w->book().Suitou[1].Price, 999);
    prompts.clear();
    g->Select(1, out);
    QCoreApplication::processEvents();
    QTest::keyClick(g->viewport(), Qt::Key_F2);
    ASSERT_TRUE(g->isEditing());
    editor(g)->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("３０００"));
    QCoreApplication::sendEvent(editor(g), &commit);
    QTest::keyClick(editor(g), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "3,000");
    EXPECT_EQ(w->book().Suitou[1].Price, 3000);
}

TEST_F(Window, ADayOutsideTheMonthIsRefusedAndTheCellEmptied)
{
    put(0, 1, 20050405, 100, 1);
    auto w = open();
    type(*w, 1, SuitouCol::Day, "31");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Day), "");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.back(), "入力された日付は 2005年 4月度の日付ではありません。");
    EXPECT_EQ(w->book().Suitou[1].SuitouDate, 20050405);
}

TEST_F(Window, TheTotalsPanelCountsTheWholeLedgerAndFollowsUnsavedEdits)
{
    const int32_t item = kakei().HimokuOutTbl[1].HmkSeqCd;
    put(1, item, 20050405, 1000, 1);
    put(1, item, 20050406, 500, 0, 1);  // the cash book's own row
    auto w = open();
    ASSERT_EQ(w->ProSuitouSyukei, 1);
    FlexGrid* items = w->totals()->grid(1);
    EXPECT_EQ(items->TextMatrix(0, 0), kakei().HimokuOutTbl[1].HmkNm.trimmed());
    EXPECT_EQ(items->TextMatrix(0, 1), "1,500");
    type(*w, 1, SuitouCol::Out, "2000");
    EXPECT_EQ(items->TextMatrix(0, 1), "2,500");
    // Switching the panel off asks the save question first and keeps the choice.
    kakei().HozonMode = 1;
    answer = vb::vbCancel;
    w->findChild<QCheckBox*>("chkSuitouSyukei")->click();
    EXPECT_EQ(w->ProSuitouSyukei, 1);
    answer = vb::vbYes;
    w->findChild<QCheckBox*>("chkSuitouSyukei")->click();
    EXPECT_EQ(w->ProSuitouSyukei, 0);
    EXPECT_FALSE(w->totals()->isVisible());
    EXPECT_EQ(stored("Price=2000"), 1);
}

TEST_F(Window, AConfirmedCardStatementSetsTheWithdrawalAndTheTotals)
{
    common::WindowRegistry::Scoped meisai(frmSuitouK::kMeisaiForm,
                                          [](QWidget* p) { return new TestMeisai(p); });
    SuitouRecord pay = row(2, 11, 20050427, 45000, 1);
    pay.CreditCd = 1;
    pay.KouzaCd = 1;
    pay.SyuruiFlg = 3;
    kakei().SuitouRec = pay;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    const int32_t item = kakei().HimokuOutTbl[1].HmkSeqCd;
    put(1, item, 20050405, 30000, 0, 1);  // a card purchase counted in the cash book's month
    auto w = open();
    FlexGrid* items = w->totals()->grid(1);
    ASSERT_EQ(items->TextMatrix(0, 1), "30,000");
    TestMeisai::Total = 48000;
    TestMeisai::Changes.assign(size_t(tblCount(kakei().HimokuOutTbl)) + 1, 0);
    TestMeisai::Changes[1] = 3000;
    w->grid()->Select(1, w->FncColOf(SuitouCol::Out));
    QTest::qWait(50);
    // The statement answers from its event loop: on a busy machine that takes longer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isEnabled(); }, 5000));
    EXPECT_EQ(TestMeisai::Card, 1);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "48,000");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "52,000");
    EXPECT_EQ(items->TextMatrix(0, 1), "33,000");
    EXPECT_EQ(w->book().ChgFlg, 1);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(Window, AnAccountChosenInTheAccountWindowGoesIntoTheRow)
{
    put(1, 3, 20050405, 1000, 0);
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Kouza));
    QCoreApplication::processEvents();
    QString name = "貯蓄預金";
    int16_t code = 2, chosen = 0, opt = 0;
    w->KouzaNotify(name, code, chosen, opt);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "貯蓄預金");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "49,000");
    EXPECT_EQ(w->book().ChgFlg, 1);
    int16_t deleted = 1;
    w->KouzaNotify(name, code, deleted, opt);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "");
    EXPECT_EQ(w->book().Suitou[1].KouzaCd, 0);
}

TEST_F(Window, ASearchResultShowsItsMonthAndSelectsTheItemsRows)
{
    put(1, 3, 20050510, 100, 1);
    put(1, 3, 20050512, 200, 1);
    put(1, 4, 20050512, 300, 1);
    put(1, 3, 20050520, 400, 2);
    auto w = open();
    w->SearchResult(20050512, 1, 3);
    EXPECT_EQ(w->monthList()->currentText(), "2005年 5月");
    FlexGrid* g = w->grid();
    EXPECT_TRUE(g->IsSelected(1));
    EXPECT_TRUE(g->IsSelected(2));
    EXPECT_FALSE(g->IsSelected(3));
    EXPECT_TRUE(g->IsSelected(4));
    EXPECT_EQ(g->TextMatrix(2, 0), " ●");
}

TEST_F(Window, RowsCopiedAndPastedTakeTheShownMonthAndAreSavedAsNewRows)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    g->Select(1, 0);
    for (int r = 1; r < g->Rows(); ++r) g->setIsSelected(r, r == 1);
    w->findChild<QAbstractButton*>("imgEditT_1")->click();
    g->Select(2, 0);
    w->findChild<QAbstractButton*>("imgEditT_2")->click();
    EXPECT_EQ(cell(*w, 2, SuitouCol::Out), "1,000");
    EXPECT_EQ(cell(*w, 3, SuitouCol::Zandaka), "");
    EXPECT_EQ(w->book().ChgFlg, 1);
    EXPECT_EQ(w->book().Suitou[2].SuitouSeqNo, 0);
    EXPECT_EQ(cell(*w, 2, SuitouCol::Zandaka), "98,000");
    w->close();
    EXPECT_EQ(stored("Price=1000 AND SuitouDate=20050405"), 2);
}

TEST_F(Window, DirectInputClosesTheDialogsAndTurnsTheCalculatorOff)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    put(1, 1, 20050405, 1000, 1);
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    if (w->DentakuFlg != 1) w->findChild<QAbstractButton*>("imgEditF_0")->click();
    ASSERT_EQ(w->DentakuFlg, 1);
    w->findChild<QAbstractButton*>("imgEditT_6")->click();
    QCoreApplication::processEvents();
    const auto calendars = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (auto* c : w->findChildren<common::frmCal*>())
            if (c->isVisible()) ++n;
        return n;
    };
    ASSERT_EQ(calendars(), 1);

    w->findChild<QRadioButton*>("optInputMode_0")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->mInputMode, 0);
    EXPECT_EQ(calendars(), 0);
    EXPECT_EQ(w->DentakuFlg, 0);
    EXPECT_FALSE(w->findChild<QAbstractButton*>("imgEditT_0")->isVisible());
    EXPECT_TRUE(w->findChild<QAbstractButton*>("imgEditF_0")->isVisible());
    // The stored choice is left for the next opening.
    EXPECT_EQ(basNew4::FncGetDentakuUse(), "1");
}

TEST_F(Window, SwitchingToDirectInputOnAnAmountCellShowsTheTaxButtonUnlessTheRowIsPostedElsewhere)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    put(1, 3, 20050405, 1000, 1);
    SuitouRecord salary = row(0, 1, 20050410, 200000, ++m_seq);
    salary.KouzaCd = 1;
    salary.SyuruiFlg = 3;
    salary.OrgFlg = 2;
    kakei().SuitouRec = salary;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    SuitouRecord pay = row(2, 11, 20050427, 45000, ++m_seq);
    pay.CreditCd = 1;
    pay.KouzaCd = 1;
    pay.SyuruiFlg = 3;
    kakei().SuitouRec = pay;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    int expenseRow = 0;
    int salaryRow = 0;
    int payRow = 0;
    int blankRow = 0;
    for (int r = 1; r < w->grid()->Rows(); ++r) {
        if (cell(*w, r, SuitouCol::Out) == "1,000") expenseRow = r;
        if (cell(*w, r, SuitouCol::In) == "200,000") salaryRow = r;
        if (cell(*w, r, SuitouCol::Himoku) == "Aカード支払") payRow = r;
        if (blankRow == 0 && cell(*w, r, SuitouCol::Himoku).isEmpty()) blankRow = r;
    }
    ASSERT_GT(expenseRow, 0);
    ASSERT_GT(salaryRow, 0);
    ASSERT_GT(payRow, 0);
    ASSERT_GT(blankRow, 0);
    const struct
    {
        const char* name;
        int row;
        SuitouCol kind;
        bool shown;
    } cases[] = {{"expense", expenseRow, SuitouCol::Out, true},
                 {"blank", blankRow, SuitouCol::Out, true},
                 {"salary", salaryRow, SuitouCol::In, false},
                 {"card payment", payRow, SuitouCol::Out, false},
                 {"item cell", expenseRow, SuitouCol::Himoku, false}};
    auto* zei = w->findChild<QPushButton*>("cmdZei");
    ASSERT_NE(zei, nullptr);
    for (const auto& c : cases) {
        w->findChild<QRadioButton*>("optInputMode_1")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->mInputMode, 1) << c.name;
        {
            // The cursor is put on the cell without the click that would open the card.
            const QSignalBlocker quiet(w->grid());
            w->grid()->Select(c.row, w->FncColOf(c.kind));
        }
        EXPECT_FALSE(zei->isVisible()) << c.name;
        w->findChild<QRadioButton*>("optInputMode_0")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->mInputMode, 0) << c.name;
        EXPECT_EQ(zei->isVisible(), c.shown) << c.name;
    }
    w->close();
}

TEST_F(Window, ARowEnteredOnTheCardGoesThroughTheWindowsOwnChecks)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);  // the stored mode: card entry
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    const QPoint at(
        platform::ui::twipsToPixelsX(g->Cell(platform::flexgrid::flexcpLeft, 1, g->Col()).toInt()) +
            5,
        platform::ui::twipsToPixelsY(g->Cell(platform::flexgrid::flexcpTop, 1, g->Col()).toInt()) +
            5);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    ASSERT_NE(w->suitouDialog(), nullptr);
    EXPECT_EQ(w->suitouDialog()->ProSuitouType, 1);
    SuitouRecord e;
    e.HmkType = 2;
    e.HmkSeqCd = 2;
    e.SuitouDate = 20050410;
    e.Price = 5000;
    e.KouzaCd = 1;
    e.SMemo = "ATM";
    TestEntry::Entered = e;
    emit w->suitouDialog()->SuitouInput(1, QString(), QString(), 0, 0);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "口座引出し");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Day), "10");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "5,000");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "普通預金");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "95,000");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Bikou), "ATM");
    // Direct input again: the dialog closes.
    w->findChild<QRadioButton*>("optInputMode_0")->click();
    EXPECT_EQ(w->mInputMode, 0);
    QCoreApplication::processEvents();
    answer = vb::vbYes;
    w->close();
    EXPECT_EQ(stored("HmkSeqCd=2 AND SyuruiFlg=2 AND KouzaCd=1"), 1);
}

TEST_F(Window, TheCardsUseByDateAndPackagingReachTheRowAlsoForTheSameItem)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    const std::vector<PackRecord> packs = basIOPack::FncPackList();
    ASSERT_FALSE(packs.empty());
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    FlexGrid* g = w->grid();
    const int row = rowOf(*w, kakeibo::FncGetHimokuNm(1, 3).trimmed());
    ASSERT_GT(row, 0);
    g->Select(row, w->FncColOf(SuitouCol::Himoku));
    const QPoint at(platform::ui::twipsToPixelsX(
                        g->Cell(platform::flexgrid::flexcpLeft, row, g->Col()).toInt()) +
                        5,
                    platform::ui::twipsToPixelsY(
                        g->Cell(platform::flexgrid::flexcpTop, row, g->Col()).toInt()) +
                        5);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    ASSERT_NE(w->suitouDialog(), nullptr);
    SuitouRecord e = TestEntry::Given;
    ASSERT_EQ(e.HmkSeqCd, 3);
    e.PullDate = 20050420;
    e.PackCd = packs.front().PackCd;
    e.DispPackNm = packs.front().PackNm;
    e.PackBunryo = 2;
    TestEntry::Entered = e;
    emit w->suitouDialog()->SuitouInput(1, QString(), QString(), 0, 0);
    const int16_t i = int16_t(g->RowData(row).toInt());
    ASSERT_GT(i, 0);
    EXPECT_EQ(w->book().Suitou[size_t(i)].PullDate, 20050420);
    EXPECT_EQ(w->book().Suitou[size_t(i)].PackCd, packs.front().PackCd);
    EXPECT_EQ(w->book().Suitou[size_t(i)].PackBunryo, 2);
    EXPECT_EQ(cell(*w, row, SuitouCol::Out), "1,000");
    w->findChild<QRadioButton*>("optInputMode_0")->click();
    QCoreApplication::processEvents();
    answer = vb::vbYes;
    w->close();
    EXPECT_EQ(stored(QString("HmkSeqCd=3 AND PullDate=20050420 AND PackCd=%1 AND PackBunryo=2")
                         .arg(packs.front().PackCd)),
              1);
}

TEST_F(Window, OptionalColumnsAndTheNumberPad)
{
    common::WindowRegistry::Scoped calculator(
        aids::frmNumpad::kFormName, [](QWidget* parent) { return new aids::frmNumpad(parent); });
    put(1, 3, 20050405, 1000, 1);
    auto w = open(true);
    EXPECT_EQ(w->DentakuFlg, 1);
    // The number pad enters the amount.
    w->grid()->Select(1, w->FncColOf(SuitouCol::Out));
    QCoreApplication::processEvents();
    auto* pad = w->findChild<QDialog*>("frmNumpad");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->isVisible());
    for (const char* key : {"Cancel", "number_2", "number_5", "number_20"})
        pad->findChild<QPushButton*>(key)->click();
    pad->findChild<QPushButton*>("button")->click();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "2,500");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "97,500");
    // 購入量 and 単位 hidden and shown again.
    auto* box = w->findChild<QCheckBox*>("chkKoumoku_0");
    ASSERT_TRUE(box->isChecked());
    answer = vb::vbYes;
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(w->grid()->ColWidth(w->FncColOf(SuitouCol::Bunryo)), 0);
    EXPECT_EQ(w->grid()->ColWidth(w->FncColOf(SuitouCol::Tani)), 0);
    EXPECT_EQ(stored("Price=2500"), 1);  // saved before the columns changed
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_GT(w->grid()->ColWidth(w->FncColOf(SuitouCol::Tani)), 0);
}

TEST_F(Window, TheCalendarsPickTheMonthAndAUseByDate)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::PullDate));
    QTest::qWait(20);
    auto* pull = w->findChild<common::frmCal*>();
    ASSERT_NE(pull, nullptr);
    emit pull->CalenderClick(20050420);
    EXPECT_EQ(cell(*w, 1, SuitouCol::PullDate), " 2005/04/20");
    EXPECT_EQ(w->book().Suitou[1].PullDate, 20050420);
    // The answer moves the cursor on to the next shown cell, as typing would.
    int next = w->FncColOf(SuitouCol::PullDate) + 1;
    while (next < w->grid()->Cols() && w->grid()->ColWidth(next) == 0) ++next;
    if (next < w->grid()->Cols()) {
        EXPECT_EQ(w->grid()->Row(), 1);
        EXPECT_EQ(w->grid()->Col(), next);
    } else {
        EXPECT_EQ(w->grid()->Row(), 2);
        EXPECT_EQ(w->grid()->Col(), 0);
    }
    pull->close();
    QCoreApplication::processEvents();

    w->findChild<QAbstractButton*>("imgEditT_6")->click();
    common::frmCal* month = nullptr;
    for (auto* c : w->findChildren<common::frmCal*>())
        if (c->isVisible()) month = c;
    ASSERT_NE(month, nullptr);
    answer = vb::vbYes;
    emit month->CalenderClick(20050615);
    EXPECT_EQ(w->monthList()->currentText(), "2005年 6月");
    EXPECT_EQ(stored("PullDate=20050420"), 1);
}

// The tool bar is the skin's strip, 960 twips high, its five picture icons of 840 x 720 twips
// 120 twips down at their places; the edit strip holds its 390-twip pictures side by side, each
// switch showing one of its two; the input mode and the column groups are pictures on strips.
TEST_F(Window, TheToolBarEditStripAndOptionsArePicturesAtTheirPlaces)
{
    auto w = open();
    using platform::ui::twipsToPixelsX;
    using platform::ui::twipsToPixelsY;
    auto* strip = w->findChild<common::ui::SkinToolStrip*>(QStringLiteral("picTool"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height(), twipsToPixelsY(960));
    const std::pair<const char*, int> icons[] = {{"imgToolIcon_0", 510},
                                                 {"imgToolIcon_1", 1350},
                                                 {"imgToolIcon_4", 2190},
                                                 {"imgToolIcon_2", 3030},
                                                 {"imgToolIcon_3", 3870}};
    for (const auto& [name, left] : icons) {
        auto* icon = strip->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->x(), twipsToPixelsX(left)) << name;
        EXPECT_EQ(icon->y(), twipsToPixelsY(120)) << name;
        EXPECT_EQ(icon->height(), twipsToPixelsY(720)) << name;
        EXPECT_FALSE(icon->icon().isNull()) << name;
    }
    auto* edits = w->findChild<QWidget*>(QStringLiteral("picCmdBase"));
    ASSERT_NE(edits, nullptr);
    EXPECT_EQ(edits->size(), QSize(twipsToPixelsX(2805), twipsToPixelsY(470)));
    const std::pair<const char*, int> pictures[] = {
        {"imgEditF_5", 30},   {"imgEditF_0", 420},  {"imgEditT_1", 810}, {"imgEditT_2", 1200},
        {"imgEditT_3", 1590}, {"imgEditT_4", 1980}, {"imgEditT_6", 2370}};
    for (const auto& [name, left] : pictures) {
        auto* b = edits->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        EXPECT_EQ(b->x(), twipsToPixelsX(left)) << name;
        EXPECT_EQ(b->y(), twipsToPixelsY(45)) << name;
        EXPECT_EQ(b->width(), twipsToPixelsX(390)) << name;
        EXPECT_FALSE(b->icon().isNull()) << name;
        EXPECT_FALSE(b->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(edits->findChild<QToolButton*>(QStringLiteral("imgEditT_6"))->toolTip(),
              QStringLiteral("ミニカレンダー"));
    // The number pad switch: one picture at a time, each click turning it over.
    auto* off = edits->findChild<QToolButton*>(QStringLiteral("imgEditF_0"));
    auto* on = edits->findChild<QToolButton*>(QStringLiteral("imgEditT_0"));
    EXPECT_FALSE(on->isVisible());
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_EQ(w->DentakuFlg, 1);
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    EXPECT_EQ(on->geometry(), off->geometry());
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_EQ(w->DentakuFlg, 0);
    EXPECT_TRUE(off->isVisible());
    // The options stand on their strips: カード式入力 left of 直接入力.
    auto* modes = w->findChild<QWidget*>(QStringLiteral("picOptBase_1"));
    ASSERT_NE(modes, nullptr);
    auto* card = modes->findChild<QRadioButton*>(QStringLiteral("optInputMode_1"));
    auto* direct = modes->findChild<QRadioButton*>(QStringLiteral("optInputMode_0"));
    ASSERT_TRUE(card && direct);
    EXPECT_LT(card->x(), direct->x());
    EXPECT_EQ(card->text(), QStringLiteral("カード式入力"));
    EXPECT_EQ(direct->text(), QStringLiteral("直接入力"));
    auto* groups = w->findChild<QWidget*>(QStringLiteral("picOptBase_2"));
    ASSERT_NE(groups, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(groups->findChild<QCheckBox*>(QStringLiteral("chkKoumoku_%1").arg(i)), nullptr)
            << i;
    w->grab().save(platform::testing::artifactFolder() + QStringLiteral("passbook-strips.png"));
}

TEST_F(Window, TheToolBarRunsItsCommandsLeftToRightAndEndsCellEditingFirst)
{
    auto w = open();
    // 検索, 印刷, クイック入力, ヘルプ, 終了, from left to right.
    const std::pair<const char*, const char*> icons[] = {{"imgToolIcon_0", "検索"},
                                                         {"imgToolIcon_1", "印刷"},
                                                         {"imgToolIcon_4", "クイック入力"},
                                                         {"imgToolIcon_2", "ヘルプ"},
                                                         {"imgToolIcon_3", "終了"}};
    int left = -1;
    for (const auto& [name, caption] : icons) {
        auto* b = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(caption));
        EXPECT_TRUE(b->toolTip().isEmpty()) << name;
        EXPECT_GT(b->x(), left) << name;
        left = b->x();
    }
    // The help icon while an item is being typed: the editing ends, then the help is opened
    // (here the install holds no help pages, and the user is told so).
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->listEditor()->isVisible());
    prompts.clear();
    w->findChild<QAbstractButton*>("imgToolIcon_2")->click();
    EXPECT_FALSE(w->listEditor()->isVisible());
    EXPECT_EQ(g->Col(), 0);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith("「ヘルプ」のファイルが見つかりません。"));
    // The edit strip and the input-mode options explain themselves.
    const std::pair<const char*, const char*> tips[] = {
        {"imgEditF_5", "費目一覧の表示／非表示を切替え(直接入力のみ有効)"},
        {"imgEditT_0", "電卓の表示／非表示を切替え"},
        {"imgEditT_1", "行コピー"},
        {"imgEditT_2", "行貼付け"},
        {"imgEditT_3", "行挿入"},
        {"imgEditT_4", "行削除"},
        {"optInputMode_0", "表の入力したい欄をクリックし、直接入力する方法"},
        {"optInputMode_1", "入力したい行をクリックし、カード画面で家計簿を入力する方法"}};
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(w->findChild<QWidget*>(name)->toolTip(), QString::fromUtf8(tip)) << name;
    EXPECT_LT(w->findChild<QWidget*>("optInputMode_1")->x(),
              w->findChild<QWidget*>("optInputMode_0")->x());
    // The window's menus and their items.
    const std::pair<const char*, const char*> menus[] = {{"mnuData", "口座・通帳"},
                                                         {"mnuHelp", "ヘルプ"}};
    for (const auto& [name, caption] : menus)
        EXPECT_EQ(w->findChild<QMenu*>(name)->title(), QString::fromUtf8(caption)) << name;
    const std::pair<const char*, const char*> items[] = {{"mnuDataItem_0", "検索"},
                                                         {"mnuDataItem_2", "印刷"},
                                                         {"mnuDataItem_4", "終了"},
                                                         {"mnuHelpItem_0", "ヘルプ"}};
    for (const auto& [name, caption] : items)
        EXPECT_EQ(w->findChild<QAction*>(name)->text(), QString::fromUtf8(caption)) << name;
    // The menu's help leaves the editing where it is.
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->listEditor()->isVisible());
    w->findChild<QAction*>("mnuHelpItem_0")->trigger();
    EXPECT_TRUE(w->listEditor()->isVisible());
}

// Typing an item's name through the input method: while the user composes, the list offers
// the items whose reading begins with the composition, and the line keeps what is composed.
TEST_F(Window, TheItemListFollowsTheReadingWhileTheNameIsComposed)
{
    auto w = open();
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* line = list->lineEdit();
    const auto offered = [&] {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->itemText(i);
        return names;
    };
    const auto compose = [&](const QString& preedit, const QString& commit = QString()) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty()) event.setCommitString(commit);
        QCoreApplication::sendEvent(line, &event);
        QCoreApplication::processEvents();
    };
    compose(QStringLiteral("こうざ"));
    EXPECT_TRUE(offered().contains(QStringLiteral("口座引出し")))
        << offered().join(',').toStdString();
    EXPECT_EQ(line->text(), QString());
    EXPECT_EQ(list->currentIndex(), -1);
    compose(QString());  // cancelled: back to what was typed (nothing)
    EXPECT_FALSE(offered().contains(QStringLiteral("口座引出し")));

    compose(QStringLiteral("こうざひきだし"));
    compose(QStringLiteral("口座引出し"), QStringLiteral("口座引出し"));
    list->hidePopup();
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "口座引出し");
}

TEST_F(Window, TheMiniCalendarIsTheOnlyCalendarAndAsksForTheDate)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    // A use-by calendar that is up gives way to the mini calendar, and a second mini calendar
    // to a fresh one.
    w->grid()->Select(1, w->FncColOf(SuitouCol::PullDate));
    QTest::qWait(20);
    QPointer<common::frmCal> pull = w->findChild<common::frmCal*>();
    ASSERT_FALSE(pull.isNull());
    auto* button = w->findChild<QAbstractButton*>("imgEditT_6");
    EXPECT_EQ(button->toolTip(), "ミニカレンダー");
    const auto shown = [&] {
        QList<common::frmCal*> up;
        for (auto* c : w->findChildren<common::frmCal*>())
            if (c->isVisible()) up << c;
        return up;
    };
    for (int i = 0; i < 2; ++i) {
        button->click();
        QCoreApplication::processEvents();
        const QList<common::frmCal*> up = shown();
        ASSERT_EQ(up.size(), 1);
        EXPECT_EQ(up[0]->windowTitle(), "入力日指定");
        EXPECT_NE(up[0], pull.data());
    }
}

TEST_F(Window, TheUseByCalendarClosesTheMiniCalendar)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    const auto shown = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<common::frmCal*> up;
        for (auto* c : w->findChildren<common::frmCal*>())
            if (c->isVisible()) up << c;
        return up;
    };
    w->findChild<QAbstractButton*>("imgEditT_6")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(shown().size(), 1);
    ASSERT_EQ(shown()[0]->windowTitle(), "入力日指定");
    w->grid()->Select(1, w->FncColOf(SuitouCol::PullDate));
    QTest::qWait(20);
    const QList<common::frmCal*> up = shown();
    ASSERT_EQ(up.size(), 1);
    EXPECT_NE(up[0]->windowTitle(), "入力日指定");
}

TEST_F(Window, ACellTakingTheCursorPutsTheOpenDialogsAwayButTheQuickInputList)
{
    put(1, 3, 20050405, 1000, 1);
    SubRegisterProgramWindows();
    common::WindowRegistry::Register(QStringLiteral("frmSuitouDialog"), {});
    auto w = open();
    const int remark = w->FncColOf(SuitouCol::Bikou);
    w->findChild<QAbstractButton*>("imgToolIcon_4")->click();
    QPointer<SuitouAssistWindow> assist = w->suitouAssist();
    ASSERT_FALSE(assist.isNull());
    ASSERT_TRUE(assist->isVisible());
    w->findChild<QAbstractButton*>("imgEditT_6")->click();
    QCoreApplication::processEvents();
    QPointer<common::frmCal> calendar;
    for (auto* c : w->findChildren<common::frmCal*>())
        if (c->isVisible()) calendar = c;
    ASSERT_FALSE(calendar.isNull());
    // The cell taken puts the calendar away; the quick-input list stays to feed the rows.
    w->grid()->Select(1, remark);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->listEditor()->isVisible());
    EXPECT_FALSE(calendar && calendar->isVisible());
    EXPECT_TRUE(assist && assist->isVisible());
    if (assist) assist->close();
}

TEST_F(Window, TheItemWindowsNewsEnterAnItemAndRefreshTheTotals)
{
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    int16_t chosen = 0, type = 0, pack = 0, pull = 0;
    QString name = "給与", tani;
    int32_t code = 1, code1 = 1, code2 = 0;
    w->TekiyouNotify(chosen, name, type, code, code1, code2, tani, pack, pull);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "給与");
    EXPECT_EQ(w->grid()->Col(), w->FncColOf(SuitouCol::Himoku) + 1);
    // A new expense item registered meanwhile joins the totals when the window closes.
    FlexGrid* items = w->totals()->grid(1);
    const int before = items->Rows();
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 VALUES(1,901,901,0,0,'新しい費目','あたらしいひもく','',0,0,0,99,0)");
    int16_t added = 2, closed = 4;
    w->TekiyouNotify(added, name, type, code, code1, code2, tani, pack, pull);
    EXPECT_EQ(items->Rows(), before);
    w->TekiyouNotify(closed, name, type, code, code1, code2, tani, pack, pull);
    EXPECT_EQ(items->Rows(), before + 1);
}

// Another window that followed the item news before.
class ItemFollower : public QObject, public HimokuSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void TekiyouNotify(int16_t&, QString& sMessage, int16_t&, int32_t&, int32_t&, int32_t&,
                       QString&, int16_t&, int16_t&) override
    {
        heard << sMessage;
    }
    QStringList heard;
};

// The item tree that registers a typed item reports to the passbook alone.
TEST_F(Window, TheItemRegistrationReportsToThePassbookAlone)
{
    ItemFollower follower;
    CHimoku().Add(&follower);
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    auto w = open();
    bool registered = false;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &registered] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || d->objectName() != QStringLiteral("frmHimoku")) return;
        timer->stop();
        timer->deleteLater();
        QInputMethodEvent commit;
        commit.setCommitString("ぺっとひ");
        QCoreApplication::sendEvent(d->findChild<QLineEdit*>("txtYomi"), &commit);
        auto* items = d->findChild<QTreeWidget*>("treTekiyou");
        items->setCurrentItem(items->topLevelItem(0));
        if (auto* b = d->findChild<QAbstractButton*>("cmdEdit_0")) b->click();
        registered = true;
        if (d->isVisible()) d->close();
    });
    timer->start(10);
    type(*w, 1, SuitouCol::Himoku, "ペット費");
    EXPECT_TRUE(registered);
    EXPECT_TRUE(follower.heard.isEmpty()) << follower.heard.join(",").toStdString();
    CHimoku().Remove(follower.Keyget());
}

TEST_F(Window, AListCellLosingTheFocusToAnotherWindowEntersNothingAndKeepsItsCursor)
{
    put(1, 3, 20050410, 1000, 1);
    auto w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    const int item = w->FncColOf(SuitouCol::Himoku);
    const QString name = cell(*w, 1, SuitouCol::Himoku);
    ASSERT_FALSE(name.isEmpty());
    w->grid()->Select(1, item);
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(list->lineEdit()->hasFocus());
    ASSERT_EQ(list->currentText(), name);
    // Another window coming forward takes the focus from the list editor: the item it shows is
    // not chosen again and the cursor stays on its cell.
    QWidget other;
    other.setObjectName(QStringLiteral("frmOther"));
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    EXPECT_EQ(w->grid()->Row(), 1);
    EXPECT_EQ(w->grid()->Col(), item);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(w->book().ChgFlg, 0);
    // Back at the window, Enter takes the item as ever and goes on to its amount.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w.get(); }));
    list->lineEdit()->setFocus();
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), name);
    EXPECT_EQ(w->grid()->Col(), w->FncColOf(SuitouCol::Out));
}

// An item entered on the row above the last one in view scrolls the grid one row on, so that
// the next row shows whole; elsewhere the grid stays where it was.
TEST_F(Window, AnItemEnteredAboveTheLastRowInViewScrollsOneRow)
{
    const QString item = kakeibo::FncGetHimokuNm(1, 3).trimmed();
    auto w = open();
    FlexGrid* g = w->grid();
    ASSERT_GT(g->BottomRow(), 3);
    ASSERT_LT(g->BottomRow(), g->Rows() - 1);
    type(*w, 1, SuitouCol::Himoku, item);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), item);
    EXPECT_EQ(g->TopRow(), 1);
    const int bottom = g->BottomRow();
    type(*w, bottom - 1, SuitouCol::Himoku, item);
    EXPECT_EQ(cell(*w, bottom - 1, SuitouCol::Himoku), item);
    EXPECT_EQ(g->TopRow(), 2);
    w->close();
}

TEST_F(Window, TheItemListSwitchIsKeptAndItsPickerFillsTheItemCell)
{
    const common::WindowRegistry::Scoped tree("frmHimoku",
                                              [](QWidget* p) { return new frmHimoku(p); });
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    // Direct input: the picker only ever comes with the grid's own item cell.
    common::basApi::SubWriteIni("出納帳", "入力モード", "0", kakei().SuitouIniPath);
    const auto stored = [] {
        return common::basApi::FncGetIniStr("出納帳", "費目一覧の表示", "", 127,
                                            kakei().SuitouIniPath);
    };
    const auto picker = [](frmSuitouK& w) { return w.findChild<frmHimoku*>("frmHimoku"); };
    const auto shown = [&](frmSuitouK& w) { return picker(w) && picker(w)->isVisible(); };
    auto w = open();
    auto* on = w->findChild<QAbstractButton*>("imgEditT_5");
    auto* off = w->findChild<QAbstractButton*>("imgEditF_5");
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->toolTip(), "費目一覧の表示／非表示を切替え(直接入力のみ有効)");
    // The cash book's key, which a new ledger does not hold: off, written back at the start.
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(on->isVisible());
    EXPECT_EQ(stored(), "0");
    const int item = w->FncColOf(SuitouCol::Himoku);
    w->grid()->Select(1, item);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(*w));

    // Switched on beside the item cell, the picker comes at once and its pick fills the cell.
    off->click();
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    EXPECT_EQ(stored(), "1");
    ASSERT_TRUE(shown(*w));
    auto* items = picker(*w)->findChild<QTreeWidget*>("treTekiyou");
    QTreeWidgetItem* pay = items->findItems("食費", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(pay, nullptr);
    items->scrollToItem(pay);
    const QRect r = items->visualItemRect(pay);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() + items->iconSize().width() + 20, r.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "食費");
    // The item entered, the picker goes away.
    EXPECT_FALSE(shown(*w));

    // While on, the next item cell brings the picker again.
    w->grid()->Select(2, item);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(*w));
    // The quick-input list puts the picker away; the item cell brings it back.
    w->findChild<QAbstractButton*>("imgToolIcon_4")->click();
    EXPECT_FALSE(shown(*w));
    w->grid()->Select(1, item);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(*w));

    // Switched off, an open picker stays, and the window opens next time as it was left.
    on->click();
    EXPECT_EQ(stored(), "0");
    EXPECT_TRUE(shown(*w));
    off->click();
    w->close();
    w.reset();
    auto again = open();
    EXPECT_TRUE(again->findChild<QAbstractButton*>("imgEditT_5")->isVisible());
    EXPECT_EQ(stored(), "1");
    again->grid()->Select(1, item);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(*again));
    kakei().SuitouIniPath.clear();
}

TEST_F(Window, TheAccountWindowsTransferDialogGivesTheRowItsPartner)
{
    SubRegisterProgramWindows();
    common::WindowRegistry::Register(QStringLiteral("frmSuitouDialog"), {});
    auto w = open();
    w->accountList()->setCurrentIndex(1);  // 普通預金
    type(*w, 1, SuitouCol::Himoku, "口座振替え(出金）");
    type(*w, 1, SuitouCol::Day, "8");
    type(*w, 1, SuitouCol::Out, "7000");
    bool answered = false;
    // The dialog is modal: it is answered as a person would, once it is up.
    QTimer::singleShot(100, [&answered] {
        auto* dlg = QApplication::activeModalWidget();
        if (!dlg) return;
        auto* other = dlg->findChild<QComboBox*>("cmb_1");
        other->setCurrentIndex(other->findText("貯蓄預金"));
        dlg->findChild<QPushButton*>("btn_0")->click();
        answered = true;
    });
    w->grid()->Select(1, w->FncColOf(SuitouCol::Kouza));
    QTest::qWait(400);
    ASSERT_TRUE(answered);
    const int16_t p = w->book().FncFurikaePair(w->FncRowIndex(1));
    ASSERT_GT(p, 0);
    EXPECT_EQ(w->book().Suitou[size_t(p)].KouzaCd, 2);
    EXPECT_EQ(w->book().Suitou[size_t(p)].HmkSeqCd, 6);
    EXPECT_EQ(w->book().Suitou[size_t(p)].Price, 7000);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "93,000");
}

TEST_F(Window, AnAccountAddedFromTheListEditorGoesIntoTheRow)
{
    common::WindowRegistry::Scoped editor(QStringLiteral("frmKouzaSet"),
                                          [](QWidget* p) { return new TestKouzaSet(p); });
    put(1, 3, 20050405, 1000, 0);
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Kouza));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* e = list->lineEdit();
    QInputMethodEvent commit;
    commit.setCommitString("新口座");
    QCoreApplication::sendEvent(e, &commit);
    const int add = list->findText("<<追加>>");
    ASSERT_GE(add, 0);
    emit list->activated(add);
    EXPECT_EQ(TestKouzaSet::Typed, "新口座");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "貯蓄預金");
    EXPECT_EQ(w->book().Suitou[1].KouzaCd, 2);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Zandaka), "49,000");
}

// "<<追加>>" of the remark list opens the phrase editor modally on the typed text; the phrase
// stored and selected there is entered into the row.
TEST_F(Window, RemarkAddOpensThePhraseEditor)
{
    common::WindowRegistry::Scoped phrases(frmBikouSet::kFormName,
                                           [](QWidget* parent) { return new frmBikouSet(parent); });
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Bikou));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString("振込手数料");
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    const int add = list->findText("<<追加>>");
    ASSERT_GE(add, 0);
    QString typed;
    QTimer::singleShot(0, [&typed] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d) return;
        typed = d->findChild<QLineEdit*>("txtBikou")->text();
        d->findChild<QPushButton*>("insert")->click();
        auto* phrases = d->findChild<QListWidget*>("lstBikou");
        if (QListWidgetItem* item = phrases->findItems("振込手数料", Qt::MatchExactly).value(0))
            QTest::mouseClick(phrases->viewport(), Qt::LeftButton, {},
                              phrases->visualItemRect(item).center());
        d->findChild<QPushButton*>("btn2")->click();
    });
    emit list->activated(add);
    EXPECT_EQ(typed, "振込手数料");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Bikou), "振込手数料");
    EXPECT_EQ(w->book().Suitou[1].SMemo, "振込手数料");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='振込手数料'"), 1);
}

TEST_F(Window, DownToTheListsAddEntryOpensTheUnitEditorOnTheTypedUnit)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Tani));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString("房");
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    ASSERT_GE(list->findText("<<追加>>"), 0);
    common::WindowRegistry::Scoped units(frmTaniSet::kFormName,
                                         [](QWidget* parent) { return new frmTaniSet(parent); });
    QString offered;
    int opened = 0;
    const std::function<void()> answer = [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != frmTaniSet::kFormName) return;
        ++opened;
        offered = d->findChild<QLineEdit*>("Text1")->text();
        d->findChild<QPushButton*>("cmdInsert")->click();
        d->close();
    };
    // Down through the list enters nothing until the add entry is reached.
    for (int k = 0; k < list->count() + 1 && opened == 0; ++k) {
        QTimer::singleShot(0, answer);
        QTest::keyClick(list->lineEdit(), Qt::Key_Down);
        QCoreApplication::processEvents();
        if (opened == 0) EXPECT_TRUE(w->book().Suitou[1].HmkTaniNm.isEmpty()) << k;
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(offered, "房");
    EXPECT_EQ(w->book().Suitou[1].HmkTaniNm, "房");
    w->close();
}

// A unit renamed in the unit window while the list editor is open on the unit: the list offers
// the new name and the line shows it.
TEST_F(Window, ARenamedUnitRewritesTheOpenUnitList)
{
    int16_t code = 0;
    ASSERT_EQ(TaniBook::FncAdd("房", code), TaniBook::Result::Done);
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Tani));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    ASSERT_GE(list->findText("房"), 0);
    ASSERT_EQ(TaniBook::FncRename(code, "把"), TaniBook::Result::Done);
    cTani().Add(w.get());
    QString name = "把";
    int16_t changed = 3;
    cTani().Notify("frmTaniSet", name, code, changed);
    EXPECT_EQ(list->lineEdit()->text(), "把");
    EXPECT_GE(list->findText("把"), 0);
    EXPECT_LT(list->findText("房"), 0);
    cTani().Remove(w->Keyget());
    w->close();
}

TEST_F(Window, UnitsAndRemarksComeFromTheListEditor)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    type(*w, 1, SuitouCol::Bikou, "ATM手数料");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Bikou), "ATM手数料");
    EXPECT_EQ(w->book().Suitou[1].SMemo, "ATM手数料");
    // A unit not in the list is registered through "<<追加>>" and entered.
    w->grid()->Select(1, w->FncColOf(SuitouCol::Tani));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString("束");
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    const int add = list->findText("<<追加>>");
    ASSERT_GE(add, 0);
    // The unit editor opens on the typed text, as from the cash book; the unit is entered once
    // it was stored there.
    common::WindowRegistry::Scoped units(frmTaniSet::kFormName,
                                         [](QWidget* parent) { return new frmTaniSet(parent); });
    QString offered;
    QTimer::singleShot(0, [&offered] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != frmTaniSet::kFormName) return;
        offered = d->findChild<QLineEdit*>("Text1")->text();
        d->findChild<QPushButton*>("cmdInsert")->click();
        d->close();
    });
    emit list->activated(add);
    EXPECT_EQ(offered, "束");
    EXPECT_EQ(w->book().Suitou[1].HmkTaniNm, "束");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", "TaniNm='束'"), 1);
    w->close();
    EXPECT_EQ(stored("SMemo='ATM手数料' AND HmkTaniNm='束'"), 1);
}

// Enter on a packaging name of no list opens the packaging editor on the typed name, as the
// list's "<<追加>>" does.
TEST_F(Window, EnterOnAPackagingNameOfNoListOpensThePackagingEditor)
{
    common::WindowRegistry::Scoped packs(QStringLiteral("frmPackSet"), [](QWidget* parent) {
        auto* editor = new frmPackSet(parent);
        editor->setDeliver([](QObject* form, const QString& name, int16_t code, int16_t syori,
                              const QString&, float) {
            if (auto* bank = qobject_cast<frmSuitouK*>(form)) bank->PackNotify(name, code, syori);
        });
        return editor;
    });
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    ASSERT_GT(w->grid()->ColWidth(w->FncColOf(SuitouCol::Pack)), 0);
    w->grid()->Select(1, w->FncColOf(SuitouCol::Day));
    QCoreApplication::processEvents();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Pack));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString("布袋");
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    QString name, typed;
    QTimer::singleShot(100, [&] {
        auto* dlg = QApplication::activeModalWidget();
        if (!dlg) return;
        name = dlg->objectName();
        typed = dlg->findChild<QLineEdit*>("Text1")->text();
        dlg->findChild<QPushButton*>("btn_2")->click();
        dlg->close();
    });
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(name, "frmPackSet");
    EXPECT_EQ(typed, "布袋");
    const SuitouRecord& r = w->book().Suitou[size_t(w->FncRowIndex(1))];
    EXPECT_EQ(r.DispPackNm, "布袋");
    EXPECT_GT(r.PackCd, 0);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Pack), "布袋");
    w->close();
}

// "<<追加>>" in the packaging column opens the packaging editor in edit mode with the typed
// name; the kind registered there goes into the row.
TEST_F(Window, PackagingAddOpensThePackagingEditor)
{
    // The packaging editor, telling this window of its choices as the program has it do.
    common::WindowRegistry::Scoped packs(QStringLiteral("frmPackSet"), [](QWidget* parent) {
        auto* editor = new frmPackSet(parent);
        editor->setDeliver([](QObject* form, const QString& name, int16_t code, int16_t syori,
                              const QString&, float) {
            if (auto* bank = qobject_cast<frmSuitouK*>(form)) bank->PackNotify(name, code, syori);
        });
        return editor;
    });
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    ASSERT_TRUE(w->findChild<QCheckBox*>("chkKoumoku_1")->isChecked());
    ASSERT_GT(w->grid()->ColWidth(w->FncColOf(SuitouCol::Pack)), 0);
    w->grid()->Select(1, w->FncColOf(SuitouCol::Day));
    QCoreApplication::processEvents();
    w->grid()->Select(1, w->FncColOf(SuitouCol::Pack));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString("紙箱");
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    const int add = list->findText("<<追加>>");
    ASSERT_GE(add, 0);
    QString name, typed;
    bool modeButton = true;
    QTimer::singleShot(100, [&] {
        auto* dlg = QApplication::activeModalWidget();
        if (!dlg) return;
        name = dlg->objectName();
        typed = dlg->findChild<QLineEdit*>("Text1")->text();
        modeButton = dlg->findChild<QPushButton*>("btn1")->isEnabled();
        dlg->findChild<QPushButton*>("btn_2")->click();
        dlg->close();
    });
    emit list->activated(add);
    EXPECT_EQ(name, "frmPackSet");
    EXPECT_EQ(typed, "紙箱");
    EXPECT_FALSE(modeButton);
    const SuitouRecord& r = w->book().Suitou[size_t(w->FncRowIndex(1))];
    EXPECT_EQ(r.DispPackNm, "紙箱");
    EXPECT_GT(r.PackCd, 0);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Pack), "紙箱");
    EXPECT_GE(list->findText("紙箱"), 0) << "the list offers the new kind";
    w->close();
    EXPECT_EQ(stored(QStringLiteral("PackCd=%1 AND PackBunryo=1").arg(r.PackCd)), 1);
}

TEST_F(Window, TheLedgerSwitchAsksFirstAndCancelKeepsTheOpenLedger)
{
    kakei().HozonMode = 1;
    put(0, 1, 20050405, 100, 1);
    auto w = open();
    w->book().SetChanged();
    QString name = "別の家計簿";
    int16_t code = 9;
    int16_t added = 2;
    w->KakeiboMeiNotify(name, code, added);
    const int open = w->ledgerList()->currentIndex();
    answer = vb::vbCancel;
    int16_t select = 4;
    w->KakeiboMeiNotify(name, code, select);
    EXPECT_EQ(prompts, QStringList{KouzaMsg::kSaveAsk});
    EXPECT_EQ(w->ledgerList()->currentIndex(), open);
    EXPECT_EQ(w->book().ChgFlg, 1);
    EXPECT_EQ(cell(*w, 1, SuitouCol::In), "100");
    answer = vb::vbYes;
    w->close();
}

// The quick-input list takes the passbook's selected rows but card payments and hands an entry
// back into the first free row.
TEST_F(Window, QuickInputTakesRowsButCardPaymentsAndEntersBack)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目");
    const int32_t expense = scalar(kakei().DbKakeiset.get(),
                                   "SELECT MIN(HmkSeqCd) FROM 費目 WHERE HmkType=1 AND HmkLevel=1")
                                .toInt();
    put(2, 11, 20050405, 5000, 1);
    put(1, expense, 20050406, 800, 1);
    common::WindowRegistry::Scoped quick(
        frmSuitouAssist::kFormName, [](QWidget* parent) { return new frmSuitouAssist(parent); });
    auto w = open();
    w->findChild<QAbstractButton*>("imgToolIcon_4")->click();
    QPointer<SuitouAssistWindow> assist = w->suitouAssist();
    ASSERT_FALSE(assist.isNull());
    EXPECT_TRUE(assist->isVisible());
    w->grid()->setIsSelected(1, true);
    w->grid()->setIsSelected(2, true);
    assist->findChild<QPushButton*>("cmdEdit_1")->click();
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("よく入力する項目", ""), 1);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount(
                  "よく入力する項目", QStringLiteral("Price=800 AND HmkSeqCd=%1").arg(expense)),
              1);
    // The card payment row is current; the entry goes into the first free row instead.
    w->grid()->Select(1, 0);
    auto* list = assist->findChild<FlexGrid*>("grdAssist");
    ASSERT_EQ(list->Rows(), 2);
    const QRect item = list->visualRect(list->model()->index(1, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(w->book().Suitou[1].HmkSeqCd, 11);
    int entered = 0;
    for (size_t i = 1; i < w->book().Suitou.size(); ++i)
        if (w->book().Suitou[i].HmkSeqCd == expense && w->book().Suitou[i].Price == 800) ++entered;
    EXPECT_EQ(entered, 2);
    assist->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(assist.isNull());
    EXPECT_EQ(w->suitouAssist(), nullptr);
}

// Rows marked in the selection column before the quick-input list is opened from the tool bar
// are the rows it is handed: the icon's move of the cursor to that column keeps their marks.
TEST_F(Window, QuickInputOpenedFromTheToolBarTakesTheRowsMarkedBefore)
{
    exec(kakei().DbKakeiset.get(), "DELETE FROM よく入力する項目");
    const int32_t expense = scalar(kakei().DbKakeiset.get(),
                                   "SELECT MIN(HmkSeqCd) FROM 費目 WHERE HmkType=1 AND HmkLevel=1")
                                .toInt();
    put(1, expense, 20050405, 700, 1);
    put(1, expense, 20050406, 800, 1);
    put(1, expense, 20050407, 900, 1);
    common::WindowRegistry::Scoped quick(
        frmSuitouAssist::kFormName, [](QWidget* parent) { return new frmSuitouAssist(parent); });
    auto w = open();
    FlexGrid* g = w->grid();
    for (int r : {1, 3}) {
        const QRect at = g->visualRect(g->model()->index(r, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton,
                          r == 1 ? Qt::NoModifier : Qt::ControlModifier, at.center());
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(g->IsSelected(1) && !g->IsSelected(2) && g->IsSelected(3));
    w->findChild<QAbstractButton*>("imgToolIcon_4")->click();
    QCoreApplication::processEvents();
    QPointer<SuitouAssistWindow> assist = w->suitouAssist();
    ASSERT_FALSE(assist.isNull());
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g->IsSelected(r), r != 2) << r;
        EXPECT_EQ(g->TextMatrix(r, 0), r != 2 ? " ●" : "") << r;
    }
    assist->findChild<QPushButton*>("cmdEdit_1")->click();
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("よく入力する項目", ""), 2);
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("よく入力する項目", "Price=700 OR Price=900"), 2);
    assist->close();
}

// A phrase editor handed to the passbook (as the card dialog does) keeps the shared remark list
// current with every stored phrase.
TEST_F(Window, AHandedPhraseEditorKeepsTheRemarkListCurrent)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int blank = g->Rows() - 1;
    // A remark window the settings window or the card dialog shows over the passbook.
    const auto hand = [&] {
        auto* editor = new frmBikouSet(w.get());
        editor->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty("bikouSetForm", QVariant::fromValue<QObject*>(editor));
        EXPECT_EQ(w->property("bikouSetForm").value<QObject*>(), editor);
        editor->show();
        return editor;
    };
    const auto pick = [](frmBikouSet* editor, const QString& phrase) {
        auto* list = editor->findChild<QListWidget*>("lstBikou");
        list->clearSelection();
        for (QListWidgetItem* item : list->findItems(phrase, Qt::MatchExactly))
            list->setCurrentItem(item);
    };

    // A phrase stored there reaches the remark list and marks the month changed.
    g->Select(1, 0);
    frmBikouSet* editor = hand();
    editor->findChild<QLineEdit*>("txtBikou")->setText(QStringLiteral("家賃振込"));
    editor->findChild<QPushButton*>("insert")->click();
    bool listed = false;
    for (const ListItemRec& e : kakei().BikouList) listed = listed || e.Name == "家賃振込";
    EXPECT_TRUE(listed);
    EXPECT_EQ(w->book().ChgFlg, 1);
    w->book().ClearChanged();

    // Closed, its selected phrase is the current row's remark; closed with none selected, or
    // over a blank row, nothing changes.
    const struct
    {
        int row;
        const char* selected;
        const char* remark;
        int changed;
    } cases[] = {
        {1, "家賃振込", "家賃振込", 1},
        {1, "", "家賃振込", 0},
        {blank, "家賃振込", "", 0},
    };
    for (const auto& c : cases) {
        w->book().ClearChanged();
        g->Select(c.row, 0);
        if (!editor) editor = hand();
        pick(editor, QString::fromUtf8(c.selected));
        editor->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(*w, c.row, SuitouCol::Bikou), QString::fromUtf8(c.remark)) << c.row;
        EXPECT_EQ(w->book().ChgFlg, c.changed) << c.row << c.selected;
        editor = nullptr;
    }
    EXPECT_EQ(w->book().Suitou[size_t(g->RowData(1).toInt())].SMemo, "家賃振込");
    EXPECT_EQ(g->RowData(blank).toInt(), 0);
    w->close();
}

// The real card dialog over the passbook: a card's payment item picked on the card asks the
// passbook, which gives the card's withdrawal account and date.
TEST_F(Window, ACardPaymentPickedOnTheCardTakesTheWithdrawalAccountAndDay)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new frmSuitouDialog(p); });
    // The lists the cash book loads when the ledger opens.
    basSuitouInput::SubLoadKouzaList();
    basSuitouInput::SubLoadCreditList();
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    const QPoint at(
        platform::ui::twipsToPixelsX(g->Cell(platform::flexgrid::flexcpLeft, 1, g->Col()).toInt()) +
            5,
        platform::ui::twipsToPixelsY(g->Cell(platform::flexgrid::flexcpTop, 1, g->Col()).toInt()) +
            5);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QPointer<QWidget> card = w->suitouDialog();
    ASSERT_FALSE(card.isNull());
    ASSERT_TRUE(card->isVisible());
    // An amount typed before the card's payment item is chosen goes: it comes from the card
    // statement.
    auto* amount = card->findChild<QLineEdit*>("txtKingaku");
    amount->setText(QStringLiteral("1000"));
    card->findChild<QRadioButton*>("OptHimokuType_2")->click();
    auto* tree = card->findChild<QTreeWidget*>("treTekiyou");
    tree->expandAll();
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QStringLiteral("Aカード支払"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->scrollToItem(found[0]);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(found[0]).center());
    EXPECT_EQ(card->findChild<QLabel*>("lblTekiyou")->text(), QStringLiteral("Aカード支払"));
    EXPECT_EQ(card->findChild<QComboBox*>("cboDate_0")->currentData().toInt(), 20050427);
    auto* account = card->findChild<QComboBox*>("cboKouza_0");
    EXPECT_TRUE(account->isVisibleTo(card));
    EXPECT_EQ(account->currentText(), QStringLiteral("普通預金"));
    EXPECT_FALSE(account->isEnabled());
    EXPECT_TRUE(amount->text().isEmpty());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith(
        QStringLiteral("クレジットカード支払いの金額は[クレジット支払い明細]ウィンドウで入力を")));
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("「Aカード支払」の支出欄")));
    prompts.clear();
    card->findChild<QPushButton*>("cmdEdit_2")->click();
    answer = vb::vbYes;
    w->close();
    delete card.data();
}

// A card's payment item typed into the item cell is taken as the card's withdrawal: the row gets
// the card, its withdrawal account and day, and Enter goes on to its statement; a view of another
// account refuses it, and so does a second entry of the same withdrawal.
TEST_F(Window, ACardPaymentTypedInTheItemCellIsTheCardsWithdrawal)
{
    common::WindowRegistry::Scoped meisai(frmSuitouK::kMeisaiForm,
                                          [](QWidget* p) { return new TestMeisai(p); });
    TestMeisai::Total = 12000;
    TestMeisai::Changes.clear();
    struct Case
    {
        int account;   // the entry of the account list shown
        QString told;  // the message, empty when the item is taken
    };
    const Case cases[] = {
        {0, ""},
        {1, ""},
        {2, "「Aカード支払」は引落口座が違います。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        // Each case starts on a month without rows; the window saves as it closes.
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        prompts.clear();
        auto w = open();
        w->accountList()->setCurrentIndex(c.account);
        QCoreApplication::processEvents();
        type(*w, 1, SuitouCol::Himoku, "Aカード支払");
        if (!c.told.isEmpty()) {
            EXPECT_EQ(prompts, QStringList{c.told});
            EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "");
            const int i = w->grid()->RowData(1).toInt();
            if (i > 0) EXPECT_EQ(w->book().Suitou[size_t(i)].HmkSeqCd, 0);
            w->close();
            continue;
        }
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
        EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "Aカード支払");
        EXPECT_EQ(cell(*w, 1, SuitouCol::Month), "4");
        EXPECT_EQ(cell(*w, 1, SuitouCol::Day), "27");
        EXPECT_EQ(cell(*w, 1, SuitouCol::In), "");
        if (c.account == 0) EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "普通預金");
        const SuitouRecord& r = w->book().Suitou[size_t(w->grid()->RowData(1).toInt())];
        EXPECT_EQ(r.HmkType, 2);
        EXPECT_EQ(r.HmkSeqCd, 11);
        EXPECT_EQ(r.CreditCd, 1);
        EXPECT_EQ(r.KouzaCd, 1);
        EXPECT_EQ(r.SuitouDate, 20050427);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cell(*w, 1, SuitouCol::Out) == "12,000"; }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->isEnabled(); }));

        // The same withdrawal once more on the next row is refused.
        type(*w, 2, SuitouCol::Himoku, "Aカード支払");
        EXPECT_EQ(prompts, QStringList{"すでに記入されているクレジットです"});
        EXPECT_EQ(cell(*w, 2, SuitouCol::Himoku), "");
        w->close();
    }
}

// A transfer row opened on the real card dialog takes its partner row's account as the other
// side of the transfer, and hands both accounts back.
TEST_F(Window, ATransferRowOnTheCardKnowsItsPartnersAccount)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new frmSuitouDialog(p); });
    basSuitouInput::SubLoadKouzaList();
    put(2, 5, 20050406, 10000, 1, 3, 1);
    put(2, 6, 20050406, 10000, 2, 3, 1);
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    w->accountList()->setCurrentIndex(1);
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Himoku));
    const QPoint at(
        platform::ui::twipsToPixelsX(g->Cell(platform::flexgrid::flexcpLeft, 1, g->Col()).toInt()) +
            5,
        platform::ui::twipsToPixelsY(g->Cell(platform::flexgrid::flexcpTop, 1, g->Col()).toInt()) +
            5);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QPointer<SuitouEntryDialog> card = w->suitouDialog();
    ASSERT_FALSE(card.isNull());
    ASSERT_TRUE(card->isVisible());
    QStringList handed;
    QObject::connect(card, &SuitouEntryDialog::SuitouInput, card,
                     [&](int16_t no, const QString& n1, const QString& n2, int16_t c1, int16_t c2) {
                         handed << QStringLiteral("%1 %2:%3 %4:%5")
                                       .arg(no)
                                       .arg(c1)
                                       .arg(n1.trimmed())
                                       .arg(c2)
                                       .arg(n2.trimmed());
                     });
    card->findChild<QPushButton*>("cmdEdit_0")->click();
    EXPECT_EQ(handed, QStringList{QStringLiteral("1 1:普通預金 2:貯蓄預金")});
    answer = vb::vbYes;
    w->close();
    delete card.data();
}

// A month of forty rows: the grid holds them, the free row and five more, and the view shows
// the last rows with the free row the cursor waits on under them.
TEST_F(Window, ALongMonthShowsItsLastRowsAboveTheFreeRow)
{
    for (int i = 0; i < 40; ++i) put(1, 3, 20050401 + i % 28, 100 + i, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    EXPECT_EQ(g->Rows(), 46);
    EXPECT_EQ(g->Row(), 41);
    EXPECT_EQ(g->TextMatrix(41, 0), QStringLiteral(" ●"));
    EXPECT_GT(g->TopRow(), 1);
    EXPECT_LE(g->TopRow(), 41);
    EXPECT_GE(g->BottomRow(), 41);
    w->close();
}

// In card input a click on a card payment's amount opens its statement (as the card tells the
// user to do) and no entry card; its other cells open nothing.
TEST_F(Window, InCardInputACardPaymentsAmountOpensItsStatement)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    common::WindowRegistry::Scoped meisai(frmSuitouK::kMeisaiForm,
                                          [](QWidget* p) { return new TestMeisai(p); });
    SuitouRecord pay = row(2, 11, 20050427, 45000, 1);
    pay.CreditCd = 1;
    pay.KouzaCd = 1;
    pay.SyuruiFlg = 3;
    kakei().SuitouRec = pay;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    TestMeisai::Card = 0;
    TestMeisai::Total = 46000;
    TestMeisai::Changes.assign(size_t(tblCount(kakei().HimokuOutTbl)) + 1, 0);
    FlexGrid* g = w->grid();
    const auto clickCell = [&](SuitouCol kind) {
        const int col = w->FncColOf(kind);
        const QPoint at(
            platform::ui::twipsToPixelsX(g->Cell(platform::flexgrid::flexcpLeft, 1, col).toInt()) +
                5,
            platform::ui::twipsToPixelsY(g->Cell(platform::flexgrid::flexcpTop, 1, col).toInt()) +
                5);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    };
    clickCell(SuitouCol::Bikou);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->suitouDialog(), nullptr);
    EXPECT_EQ(TestMeisai::Card, 0);
    clickCell(SuitouCol::Out);
    // The statement answers from its event loop: on a busy machine that takes longer.
    EXPECT_TRUE(QTest::qWaitFor([] { return TestMeisai::Card == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->isEnabled(); }, 5000));
    EXPECT_EQ(w->suitouDialog(), nullptr);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "46,000");
    EXPECT_EQ(w->book().ChgFlg, 1);
    answer = vb::vbNo;
    w->close();
}

// Entering an empty 月 or 日付 cell proposes today's month and day where they lie in the shown
// month, and the shown month's own otherwise; a date outside the shown month is never proposed.
TEST_F(Window, AnEmptyDateCellIsFilledFromToday)
{
    struct Case
    {
        int month;  // list index of the shown month
        SuitouCol first;
        QString month1, day1;  // after entering the first cell
        QString month2, day2;  // after entering the other date cell
    };
    const std::vector<Case> cases{
        {0, SuitouCol::Month, "4", "", "4", "15"},   // April, today the 15th of April
        {0, SuitouCol::Day, "4", "15", "4", "15"},   // the day cell fills both
        {2, SuitouCol::Month, "6", "", "6", "15"},   // June: its own month, today's day
        {2, SuitouCol::Day, "6", "15", "6", "15"}};  // never April in June
    for (const Case& c : cases) {
        auto w = open();
        ASSERT_EQ(w->mInputMode, 0);
        w->findChild<QComboBox*>("cboDate_0")->setCurrentIndex(c.month);
        QCoreApplication::processEvents();
        FlexGrid* g = w->grid();
        const SuitouCol other = c.first == SuitouCol::Month ? SuitouCol::Day : SuitouCol::Month;
        g->Select(1, w->FncColOf(c.first));
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(*w, 1, SuitouCol::Month), c.month1) << c.month;
        EXPECT_EQ(cell(*w, 1, SuitouCol::Day), c.day1) << c.month;
        g->Select(1, w->FncColOf(other));
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(*w, 1, SuitouCol::Month), c.month2) << c.month;
        EXPECT_EQ(cell(*w, 1, SuitouCol::Day), c.day2) << c.month;
        answer = vb::vbNo;
        w->close();
    }
}

// The 口座 cell offers the accounts a row may move to: with every account shown, both kinds for
// income and expenses and the row's own kind for account movements; with one account shown the
// rows stay in it and the cell opens nothing.
TEST_F(Window, TheAccountCellOffersTheAccountsOfTheRowsKind)
{
    struct Case
    {
        uint8_t type;
        int32_t item;
        int16_t account;
        int shown;            // index in the account list: 0 all accounts
        QStringList offered;  // empty: nothing opens
    };
    const std::vector<Case> cases{{1, 3, 1, 0, {"普通預金", "貯蓄預金", "定期"}},
                                  {2, 1, 1, 0, {"普通預金", "貯蓄預金"}},
                                  {2, 3, 3, 0, {"定期"}},
                                  {1, 3, 1, 1, {}},
                                  {2, 1, 1, 1, {}}};
    // A FeliCa card's account is offered in no list: its rows come from the card.
    exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(4,2,'交通カード','','','',0,'',0,4)");
    for (const Case& c : cases) {
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        put(c.type, c.item, 20050405, 1000, c.account);
        auto w = open();
        ASSERT_EQ(w->mInputMode, 0);
        w->accountList()->setCurrentIndex(c.shown);
        w->grid()->Select(1, w->FncColOf(SuitouCol::Kouza));
        QCoreApplication::processEvents();
        QComboBox* list = w->listEditor();
        QStringList offered;
        if (list->isVisible()) {
            // The whole list: the account's name typed away.
            list->lineEdit()->selectAll();
            QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
            for (int i = 0; i < list->count(); ++i)
                if (!list->itemText(i).startsWith(QStringLiteral("<<")))
                    offered << list->itemText(i).trimmed();
        }
        EXPECT_EQ(offered, c.offered) << int(c.type) << "/" << c.item << "/" << c.shown;
        answer = vb::vbNo;
        w->close();
    }
}

// A dated use-by cell: a click on its first 400 twips ticks the box, a click on the date opens
// the calendar on that date and leaves the box alone.
TEST_F(Window, UseByCellTicksItsBoxOnTheLeftAndOpensTheCalendarOnTheDate)
{
    SuitouRecord r = row(1, 3, 20050403, 100, 1);
    r.KouzaCd = 1;
    r.SyuruiFlg = 3;
    r.PullDate = 20050420;
    kakei().SuitouRec = r;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    ASSERT_EQ(w->mInputMode, 0);
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::PullDate);
    ASSERT_GT(col, 0);
    ASSERT_EQ(g->TextMatrix(1, col), " 2005/04/20");
    const auto calendar = [&] {
        for (auto* c : w->findChildren<common::frmCal*>())
            if (c->isVisible()) return c;
        return static_cast<common::frmCal*>(nullptr);
    };
    g->ShowCell(1, col);
    const QRect rect = g->visualRect(g->model()->index(1, col));
    const int before = g->CellChecked(1, col);
    const QPoint box(rect.left() + platform::ui::twipsToPixelsX(150), rect.center().y());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box);
    QCoreApplication::processEvents();
    EXPECT_NE(g->CellChecked(1, col), before);
    EXPECT_EQ(calendar(), nullptr);
    const int ticked = g->CellChecked(1, col);
    const QPoint date(rect.left() + platform::ui::twipsToPixelsX(700), rect.center().y());
    ASSERT_LT(date.x(), rect.right());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, date);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->CellChecked(1, col), ticked);
    common::frmCal* cal = calendar();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->shownYear() * 10000 + cal->shownMonth() * 100 + cal->selectedDay(), 20050420);
    answer = vb::vbNo;
    w->close();
}

// In card input a click on a dated use-by box ticks it in the grid without the entry card, and
// while the quick-input window is open a click opens no entry card.
TEST_F(Window, InCardInputTheUseByBoxTicksAndQuickInputChoosesRows)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    common::WindowRegistry::Scoped quick(
        frmSuitouAssist::kFormName, [](QWidget* parent) { return new frmSuitouAssist(parent); });
    SuitouRecord r = row(1, 3, 20050403, 100, 1);
    r.KouzaCd = 1;
    r.SyuruiFlg = 3;
    r.PullDate = 20050420;
    kakei().SuitouRec = r;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    FlexGrid* g = w->grid();
    const int col = w->FncColOf(SuitouCol::PullDate);
    g->ShowCell(1, col);
    const QRect rect = g->visualRect(g->model()->index(1, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + platform::ui::twipsToPixelsX(150), rect.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->suitouDialog(), nullptr);
    EXPECT_EQ(w->book().Suitou[1].PullChkFlg, 1);
    EXPECT_EQ(g->CellChecked(1, col), 1);
    EXPECT_EQ(w->book().ChgFlg, 1);

    w->findChild<QAbstractButton*>("imgToolIcon_4")->click();
    QPointer<SuitouAssistWindow> assist = w->suitouAssist();
    ASSERT_FALSE(assist.isNull());
    const int memo = w->FncColOf(SuitouCol::Bikou);
    g->ShowCell(1, memo);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, memo)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->suitouDialog(), nullptr);
    assist->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without it the click opens the entry card again.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, memo)).center());
    QCoreApplication::processEvents();
    EXPECT_NE(w->suitouDialog(), nullptr);
    answer = vb::vbNo;
    w->close();
}

// Enter after an amount goes on to the item of the next row, where the next entry begins.
TEST_F(Window, EnterAfterAnAmountGoesToTheNextRowsItem)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    ASSERT_EQ(w->mInputMode, 0);
    type(*w, 1, SuitouCol::Out, "1500");
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 1, SuitouCol::Out), "1,500");
    EXPECT_EQ(w->grid()->Row(), 2);
    EXPECT_EQ(w->grid()->Col(), w->FncColOf(SuitouCol::Himoku));
    answer = vb::vbNo;
    w->close();
}

// On the selection column Ctrl+C copies the selected rows and Ctrl+V pastes them; elsewhere the
// keys have no row function. Left on the selection column goes back to the row above.
TEST_F(Window, CtrlCAndCtrlVOnTheSelectionColumnCopyAndPasteRows)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    g->setFocus();
    g->Select(2, 0);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);  // nothing copied yet
    EXPECT_EQ(cell(*w, 2, SuitouCol::Out), "");
    g->Select(1, 0);
    for (int r = 1; r < g->Rows(); ++r) g->setIsSelected(r, r == 1);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    g->Select(2, 0);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(*w, 2, SuitouCol::Out), "1,000");
    EXPECT_EQ(cell(*w, 2, SuitouCol::Zandaka), "98,000");
    EXPECT_EQ(w->book().ChgFlg, 1);
    g->Select(2, 0);
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_GT(g->Col(), 0);
    answer = vb::vbNo;
    w->close();
}

// Enter on a dated use-by cell of an expense row opens the calendar on its use-by date.
TEST_F(Window, EnterOnAUseByCellOpensItsCalendar)
{
    SuitouRecord r = row(1, 3, 20050403, 100, 1);
    r.KouzaCd = 1;
    r.SyuruiFlg = 3;
    r.PullDate = 20050420;
    kakei().SuitouRec = r;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    FlexGrid* g = w->grid();
    g->setFocus();
    g->Select(1, w->FncColOf(SuitouCol::PullDate));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<common::frmCal*>(), nullptr);
    QTest::keyClick(g, Qt::Key_Return);
    QCoreApplication::processEvents();
    auto* cal = w->findChild<common::frmCal*>();
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->shownYear() * 10000 + cal->shownMonth() * 100 + cal->selectedDay(), 20050420);
    answer = vb::vbNo;
    w->close();
}

// The list editor takes no more bytes than its column holds, and a remark typed away is gone
// from the row at once.
TEST_F(Window, TheListEditorKeepsItsColumnsBytesAndAnEmptiedRemarkClearsTheRow)
{
    SuitouRecord r = row(1, 3, 20050403, 100, 1);
    r.KouzaCd = 1;
    r.SyuruiFlg = 3;
    r.SMemo = QStringLiteral("ATM");
    kakei().SuitouRec = r;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    ASSERT_EQ(w->book().ChgFlg, 0);
    w->grid()->Select(1, w->FncColOf(SuitouCol::Bikou));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    list->lineEdit()->selectAll();
    QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(w->book().Suitou[1].SMemo, QString());
    EXPECT_EQ(cell(*w, 1, SuitouCol::Bikou), QString());
    EXPECT_EQ(w->book().ChgFlg, 1);
    QTest::keyClicks(list->lineEdit(), QString(65, QLatin1Char('a')));
    EXPECT_EQ(list->currentText(), QString(60, QLatin1Char('a')));
    w->grid()->Select(1, w->FncColOf(SuitouCol::Tani));
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("グラムグラムグラム"));  // 18 bytes
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    EXPECT_EQ(list->currentText(), QStringLiteral("グラムグラ"));
    answer = vb::vbNo;
    w->close();
}

// An item name that is not registered is entered only after it is registered: the question
// comes first, and a No takes the typed name away.
// The item window of these tests: closed again without registering anything.
class TestItemWindow : public QDialog
{
    Q_OBJECT
public:
    static inline QString Asked;
    using QDialog::QDialog;
    Q_INVOKABLE void SubHimokuDirectAdd(const QString& name) { Asked = name; }
    int exec() override { return QDialog::Rejected; }
};

TEST_F(Window, AnUnregisteredItemAsksBeforeItIsRegistered)
{
    common::WindowRegistry::Scoped items(QStringLiteral("frmHimoku"),
                                         [](QWidget* p) { return new TestItemWindow(p); });
    TestItemWindow::Asked.clear();
    const QString ask =
        QStringLiteral("入力された内容は、未登録です。登録しないと記入できません。登録しますか？");
    for (const int16_t a : {int16_t(vb::vbNo), int16_t(vb::vbYes)}) {
        auto w = open();
        ASSERT_EQ(w->mInputMode, 0);
        prompts.clear();
        answer = a;
        type(*w, 1, SuitouCol::Himoku, QStringLiteral("まだない費目"));
        ASSERT_FALSE(prompts.isEmpty());
        EXPECT_EQ(prompts[0], ask);
        EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), QString());
        EXPECT_EQ(prompts.size(), 1);
        // Declined, or closed without registering it: the name is taken away, the cursor stays.
        EXPECT_TRUE(w->listEditor()->isVisible());
        EXPECT_EQ(w->listEditor()->currentText(), QString());
        EXPECT_EQ(w->grid()->Col(), w->FncColOf(SuitouCol::Himoku));
        EXPECT_EQ(TestItemWindow::Asked,
                  a == vb::vbYes ? QStringLiteral("まだない費目") : QString());
        answer = vb::vbNo;
        w->close();
    }
}

// Leaving an item cell settles what was typed there: a registered name is entered, one that is
// not is offered for registration and a No keeps the cursor in the cell with the name gone.
TEST_F(Window, LeavingTheItemCellSettlesTheTypedName)
{
    common::WindowRegistry::Scoped items(QStringLiteral("frmHimoku"),
                                         [](QWidget* p) { return new TestItemWindow(p); });
    const QString known = kakeibo::FncGetHimokuNm(1, 3).trimmed();
    ASSERT_FALSE(known.isEmpty());
    for (const QString& typed : {known, QStringLiteral("まだない費目")}) {
        auto w = open();
        prompts.clear();
        answer = vb::vbNo;
        FlexGrid* g = w->grid();
        const int item = w->FncColOf(SuitouCol::Himoku);
        g->Select(1, item);
        QCoreApplication::processEvents();
        QComboBox* list = w->listEditor();
        ASSERT_TRUE(list->isVisible());
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(list->lineEdit(), &commit);
        g->Select(1, w->FncColOf(SuitouCol::Bikou));
        QCoreApplication::processEvents();
        if (typed == known) {
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
            EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), known);
            EXPECT_EQ(w->book().Suitou[1].HmkSeqCd, 3);
        } else {
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_EQ(g->Col(), item);
            EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), QString());
            EXPECT_EQ(list->currentText(), QString());
        }
        w->close();
    }
}

// Switching to direct input while the cursor stands on an amount shows the 外税 button there,
// except on a card payment.
TEST_F(Window, DirectInputShowsTheTaxButtonOnTheCurrentAmount)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    put(1, 3, 20050405, 1000, 1);
    put(2, 11, 20050427, 5000, 1);
    struct Case
    {
        int row;
        bool shown;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}}) {
        auto w = open();
        ASSERT_EQ(w->mInputMode, 1);
        w->grid()->Select(c.row, w->FncColOf(SuitouCol::Out));
        QCoreApplication::processEvents();
        auto* zei = w->findChild<QPushButton*>("cmdZei");
        EXPECT_FALSE(zei->isVisible()) << c.row;
        w->findChild<QRadioButton*>("optInputMode_0")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->mInputMode, 0);
        EXPECT_EQ(zei->isVisible(), c.shown) << c.row;
        answer = vb::vbNo;
        w->close();
    }
}

// Visiting a list cell and leaving it as it was changes nothing.
TEST_F(Window, AListCellLeftAsItWasChangesNothing)
{
    SuitouRecord r = row(1, 3, 20050403, 100, 1);
    r.KouzaCd = 1;
    r.SyuruiFlg = 3;
    r.SMemo = QStringLiteral("ATM");
    kakei().SuitouRec = r;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    exec(kakei().DbKakeiset.get(), "DELETE FROM 備考");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 備考 VALUES(1,0,'ATM',1)");
    auto w = open();
    ASSERT_EQ(w->book().ChgFlg, 0);
    for (SuitouCol kind : {SuitouCol::Bikou, SuitouCol::Kouza, SuitouCol::Himoku}) {
        w->grid()->Select(1, w->FncColOf(kind));
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->listEditor()->isVisible());
        w->grid()->Select(1, w->FncColOf(SuitouCol::Day));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(w->book().ChgFlg, 0);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    w->close();
}

// A remark typed into the list editor and left with a click elsewhere is entered, after the
// offer to keep it as a phrase.
TEST_F(Window, ARemarkTypedAndLeftIsEntered)
{
    SuitouRecord r = row(1, 3, 20050403, 100, 1);
    r.KouzaCd = 1;
    r.SyuruiFlg = 3;
    kakei().SuitouRec = r;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    answer = vb::vbNo;
    w->grid()->Select(1, w->FncColOf(SuitouCol::Bikou));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("お釣り"));
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    w->grid()->Select(1, w->FncColOf(SuitouCol::Day));
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts,
              QStringList{QStringLiteral("よく使う備考は登録しておくと便利です。登録しますか？")});
    EXPECT_EQ(w->book().Suitou[1].SMemo, QStringLiteral("お釣り"));
    EXPECT_EQ(cell(*w, 1, SuitouCol::Bikou), QStringLiteral("お釣り"));
    w->close();
}

}  // namespace

TEST_F(Window, ADraggedColumnWidthIsCheckedAndKeptForTheNextOpening)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    put(1, 3, 20050405, 1000, 1);
    int dragged = 0;
    {
        auto w = open();
        FlexGrid* g = w->grid();
        const int col = w->FncColOf(SuitouCol::Bikou);
        const int before = g->ColWidth(col);
        // Too wide: refused with the message, the column gets its width back.
        g->setColWidth(col, 26000);
        Q_EMIT g->AfterUserResize(-1, col);
        ASSERT_FALSE(prompts.isEmpty());
        EXPECT_EQ(prompts.last(), "１つの項目の幅が大きすぎます。");
        EXPECT_EQ(g->ColWidth(col), before);
        // Wider within the limit: taken and kept in letters, with the shown flag.
        prompts.clear();
        dragged = before + 1500;
        g->setColWidth(col, dragged);
        Q_EMIT g->AfterUserResize(-1, col);
        EXPECT_TRUE(prompts.isEmpty());
        const QString stored = common::basApi::FncGetIniStr(
            "口座・通帳", "項目" + QString::number(col), "", 127, kakei().SuitouIniPath);
        EXPECT_TRUE(stored.startsWith("備考,")) << stored.toStdString();
        EXPECT_TRUE(stored.endsWith(":1")) << stored.toStdString();
        EXPECT_TRUE(w->close());
    }
    // The next opening lays the column out at the kept width (to a letter's width).
    auto again = open();
    EXPECT_NEAR(again->grid()->ColWidth(again->FncColOf(SuitouCol::Bikou)), dragged, 200);
    EXPECT_TRUE(again->close());
    kakei().SuitouIniPath.clear();
}

// A dragged width is kept in whole letters; a width half-way between two counts goes to the even
// one, as the runtime's integer conversion rounds.
TEST_F(Window, ADraggedWidthHalfWayBetweenTwoLetterCountsIsKeptAsTheEvenCount)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    auto w = open();
    FlexGrid* g = w->grid();
    // A half letter is a whole number of twips only when a letter's width is even.
    QFont font = g->font();
    const auto letter = [&] {
        return platform::ui::pixelsToTwipsX(QFontMetrics(font).horizontalAdvance('B'));
    };
    for (int px = 10; px < 20 && std::fmod(letter(), 2.0) != 0; ++px) font.setPixelSize(px);
    const double unit = letter();
    ASSERT_EQ(std::fmod(unit, 2.0), 0.0) << unit;
    g->setFont(font);
    const int col = w->FncColOf(SuitouCol::Bikou);
    struct Case
    {
        double letters;
        int kept;
    };
    for (const Case& c : {Case{8.5, 8}, Case{9.5, 10}, Case{10.5, 10}, Case{8.6, 9}}) {
        // Narrower first, so that each case is a drag the limits never refuse.
        g->setColWidth(col, 200);
        Q_EMIT g->AfterUserResize(-1, col);
        g->setColWidth(col, int(std::lround(120 + c.letters * unit)));
        Q_EMIT g->AfterUserResize(-1, col);
        EXPECT_EQ(common::basApi::FncGetIniStr("口座・通帳", "項目" + QString::number(col), "", 127,
                                               kakei().SuitouIniPath),
                  "備考," + QString::number(c.kept) + ":1")
            << c.letters;
    }
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(w->close());
    kakei().SuitouIniPath.clear();
}

// The family's memos run longer than the 備考 column's default width: at that width the column
// widens to its widest memo of the month shown, and a width the user gave it stays.
TEST_F(Window, AMemoShowsWholeWhileItsColumnHasTheDefaultWidth)
{
    kakei().SuitouIniPath = m_root + "/suitou.ini";
    const QString memo = QStringLiteral("所得税・住民税（給与天引き）");
    const auto memoRow = [&](int32_t date, const QString& text) {
        SuitouRecord r = row(1, 3, date, 42300, ++m_seq);
        r.KouzaCd = 1;
        r.SyuruiFlg = 3;
        r.SMemo = text;
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    };
    memoRow(20050425, memo);
    memoRow(20050510, QStringLiteral("光回線"));
    int layout = 0;
    {
        auto w = open();
        FlexGrid* g = w->grid();
        const int col = w->FncColOf(SuitouCol::Bikou);
        ASSERT_EQ(cell(*w, 1, SuitouCol::Bikou), memo);
        EXPECT_GE(g->ColWidth(col), g->TextWidth(memo));
        g->ShowCell(1, col);
        g->viewport()->repaint();
        QCoreApplication::processEvents();
        EXPECT_FALSE(g->ShortenedCells().contains(QPoint(col, 1)))
            << "the memo is drawn shortened at " << g->ColWidth(col) << " twips";
        // May's short memo: the column is back at the layout's width.
        w->monthList()->setCurrentIndex(w->monthList()->currentIndex() + 1);
        QCoreApplication::processEvents();
        ASSERT_EQ(cell(*w, 1, SuitouCol::Bikou), "光回線");
        layout = g->ColWidth(col);
        EXPECT_LT(layout, g->TextWidth(memo));
        EXPECT_TRUE(w->close());
    }
    // The user's width of 10 letters is kept, the memo cut by it as the user chose.
    common::basApi::SubWriteIni("口座・通帳", "項目7", "備考,10:1", kakei().SuitouIniPath);
    auto again = open();
    const int col = again->FncColOf(SuitouCol::Bikou);
    again->monthList()->setCurrentIndex(again->monthList()->findText("2005年 4月"));
    QCoreApplication::processEvents();
    ASSERT_EQ(cell(*again, 1, SuitouCol::Bikou), memo);
    EXPECT_GT(again->grid()->ColWidth(col), layout);
    EXPECT_LT(again->grid()->ColWidth(col), again->grid()->TextWidth(memo));
    EXPECT_TRUE(again->close());
    kakei().SuitouIniPath.clear();
}

TEST_F(Window, SalaryPostingsAndCardPaymentsSayWhereTheyAreChanged)
{
    put(1, 3, 20050405, 1000, 1);
    SuitouRecord salary = row(0, 1, 20050410, 200000, ++m_seq);
    salary.KouzaCd = 1;
    salary.SyuruiFlg = 3;
    salary.OrgFlg = 2;
    kakei().SuitouRec = salary;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    SuitouRecord pay = row(2, 11, 20050427, 45000, ++m_seq);
    pay.CreditCd = 1;
    pay.KouzaCd = 1;
    pay.SyuruiFlg = 3;
    kakei().SuitouRec = pay;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    int salaryRow = 0;
    int payRow = 0;
    for (int r = 1; r < w->grid()->Rows(); ++r) {
        if (cell(*w, r, SuitouCol::In) == "200,000") salaryRow = r;
        if (cell(*w, r, SuitouCol::Himoku) == "Aカード支払") payRow = r;
    }
    ASSERT_GT(salaryRow, 0);
    ASSERT_GT(payRow, 0);
    const QString salaryText =
        QStringLiteral("給与明細票で転記したデータは変更できません") + QChar(13) + QChar(13) +
        QStringLiteral("消しゴムボタンで行削除するか、給与明細票で変更してください");
    const QString payText =
        QStringLiteral("[口座・通帳]では変更できない内容です。\r\n\r\n") +
        QStringLiteral("金額欄をクリックすると[クレジット支払い明細]を表示します。");
    struct Case
    {
        int row;
        SuitouCol col;
        QString message;
    };
    for (const Case& c :
         {Case{salaryRow, SuitouCol::Himoku, salaryText},
          Case{salaryRow, SuitouCol::Bikou, salaryText}, Case{payRow, SuitouCol::Himoku, payText},
          Case{payRow, SuitouCol::Bikou, payText}, Case{payRow, SuitouCol::Day, payText}}) {
        prompts.clear();
        w->grid()->Select(0, 0);
        w->grid()->Select(c.row, w->FncColOf(c.col));
        QCoreApplication::processEvents();
        ASSERT_EQ(prompts.size(), 1) << int(c.col);
        EXPECT_EQ(prompts.last(), c.message);
        EXPECT_FALSE(w->listEditor()->isVisible());
        EXPECT_FALSE(w->grid()->isEditing());
    }
    // Reached with an arrow key, the salary posting is passed over without the message.
    prompts.clear();
    w->grid()->Select(salaryRow - 1, w->FncColOf(SuitouCol::Zandaka));
    QCoreApplication::processEvents();
    w->grid()->setFocus();
    QTest::keyClick(w->grid(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->grid()->Row(), salaryRow);
    EXPECT_TRUE(prompts.isEmpty());
    // The row selection column never speaks; an ordinary row opens its editor.
    prompts.clear();
    w->grid()->Select(salaryRow, 0);
    w->grid()->Select(1, w->FncColOf(SuitouCol::Himoku));
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(w->listEditor()->isVisible());
    EXPECT_EQ(w->book().ChgFlg, 0);
}

TEST_F(Window, LeavingARemarkCellEntersATypedRemarkThatIsNoPhrase)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    answer = vb::vbNo;
    FlexGrid* g = w->grid();
    g->Select(1, w->FncColOf(SuitouCol::Bikou));
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QInputMethodEvent commit;
    commit.setCommitString("町内会費");
    QCoreApplication::sendEvent(list->lineEdit(), &commit);
    ASSERT_TRUE(prompts.isEmpty());
    // The cursor goes elsewhere, as a click on another cell takes it.
    g->Select(1, w->FncColOf(SuitouCol::Day));
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.last(), "よく使う備考は登録しておくと便利です。登録しますか？");
    EXPECT_EQ(w->book().Suitou[1].SMemo, "町内会費");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Bikou), "町内会費");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='町内会費'"), 0);
    EXPECT_EQ(g->Col(), w->FncColOf(SuitouCol::Day));
    // Enter on such a remark asks once, and the move that follows asks nothing more.
    prompts.clear();
    type(*w, 1, SuitouCol::Bikou, "自治会費");
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(w->book().Suitou[1].SMemo, "自治会費");
    answer = vb::vbYes;
    w->close();
    EXPECT_EQ(stored("SMemo='自治会費'"), 1);
}

TEST_F(Window, ARemarkThatIsNoPhraseIsOfferedForThePhraseListAndEnteredEitherWay)
{
    put(1, 3, 20050405, 1000, 1);
    put(1, 3, 20050406, 2000, 1);
    auto w = open();
    answer = vb::vbNo;
    type(*w, 1, SuitouCol::Bikou, "振込手数料");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last(), "よく使う備考は登録しておくと便利です。登録しますか？");
    EXPECT_EQ(w->book().Suitou[1].SMemo, "振込手数料");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='振込手数料'"), 0);
    prompts.clear();
    answer = vb::vbYes;
    type(*w, 2, SuitouCol::Bikou, "振込手数料");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(w->book().Suitou[2].SMemo, "振込手数料");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("備考", "Bikou='振込手数料'"), 1);
    // Now a stored phrase: entered without a question.
    prompts.clear();
    type(*w, 1, SuitouCol::Bikou, "振込手数料");
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(Window, RightPastTheEndOfTheListEditorEntersAndMovesOnLeftBeforeItsStartMovesBack)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int tani = w->FncColOf(SuitouCol::Tani);
    g->Select(1, tani);
    QCoreApplication::processEvents();
    QComboBox* list = w->listEditor();
    ASSERT_TRUE(list->isVisible());
    QLineEdit* e = list->lineEdit();
    QInputMethodEvent commit;
    commit.setCommitString("個");
    QCoreApplication::sendEvent(e, &commit);
    // Inside the text Left only moves the caret.
    e->setCursorPosition(1);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(g->Col(), tani);
    EXPECT_EQ(e->cursorPosition(), 0);
    // At the end Right enters the unit and moves on to the next shown cell.
    e->setCursorPosition(e->text().size());
    QTest::keyClick(e, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->book().Suitou[1].HmkTaniNm, "個");
    int next = tani + 1;
    while (next < g->Cols() && g->ColWidth(next) == 0) ++next;
    EXPECT_EQ(g->Col(), next < g->Cols() ? next : 0);
    // Back on the unit with an empty text: Left before its start empties it and moves back.
    g->Select(1, tani);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    list->lineEdit()->selectAll();
    QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(list->lineEdit(), Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->book().Suitou[1].HmkTaniNm, "");
    int prev = tani - 1;
    while (prev > 0 && g->ColWidth(prev) == 0) --prev;
    EXPECT_EQ(g->Col(), prev);
}

TEST_F(Window, EnterOnAnItemGoesToItsAmountAndTheOtherAmountIsPassedOver)
{
    auto w = open();
    FlexGrid* g = w->grid();
    const int himoku = w->FncColOf(SuitouCol::Himoku);
    const auto enterItem = [&](int row, Qt::KeyboardModifiers mods) {
        g->Select(row, himoku);
        QCoreApplication::processEvents();
        QComboBox* list = w->listEditor();
        ASSERT_TRUE(list->isVisible());
        QLineEdit* e = list->lineEdit();
        e->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString("食費");
        QCoreApplication::sendEvent(e, &commit);
        QTest::keyClick(e, Qt::Key_Return, mods);
        QCoreApplication::processEvents();
    };
    const auto nextShown = [&](int col) {
        int c = col + 1;
        while (c < g->Cols() && g->ColWidth(c) == 0) ++c;
        return c;
    };
    // Enter alone: the item goes in and the cursor goes to the expense amount.
    enterItem(1, Qt::NoModifier);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Himoku), "食費");
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), w->FncColOf(SuitouCol::Out));
    // Shift+Enter enters and stays; Ctrl+Enter enters and moves one cell on, where an income
    // cell of an expense row passes it on to the right.
    enterItem(2, Qt::ShiftModifier);
    EXPECT_EQ(cell(*w, 2, SuitouCol::Himoku), "食費");
    EXPECT_EQ(g->Col(), himoku);
    enterItem(3, Qt::ControlModifier);
    EXPECT_EQ(cell(*w, 3, SuitouCol::Himoku), "食費");
    EXPECT_EQ(g->Row(), 3);
    const int first = nextShown(himoku);
    EXPECT_EQ(g->Col(), first == w->FncColOf(SuitouCol::In) ? nextShown(first) : first);
    // A click on the income cell of an expense row opens nothing there and moves on.
    const int in = w->FncColOf(SuitouCol::In);
    g->Select(1, in);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), nextShown(in));
    EXPECT_FALSE(g->isEditing());
    // Enter on an emptied item cell takes the item off the row.
    g->Select(2, himoku);
    QCoreApplication::processEvents();
    QLineEdit* e = w->listEditor()->lineEdit();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 2, SuitouCol::Himoku), "");
    EXPECT_EQ(w->book().Suitou[size_t(w->FncRowIndex(2))].HmkSeqCd, 0);
    EXPECT_EQ(w->book().ChgFlg, 1);
}

TEST_F(Window, EnterOnAnEmptiedItemCellTakesTheItemOffAndMovesTwoCellsShiftEnterOne)
{
    put(1, 3, 20050405, 1000, 1);
    put(1, 3, 20050406, 2000, 1);
    put(1, 3, 20050407, 3000, 1);
    put(1, 3, 20050408, 4000, 1);
    auto w = open();
    FlexGrid* g = w->grid();
    const int himoku = w->FncColOf(SuitouCol::Himoku);
    const auto shown = [&](int col, int steps) {
        for (int c = col + 1; c < g->Cols(); ++c)
            if (g->ColWidth(c) > 0 && --steps == 0) return c;
        return -1;
    };
    const struct
    {
        Qt::KeyboardModifiers mods;
        int steps;
    } cases[] = {{Qt::NoModifier, 2}, {Qt::ShiftModifier, 1}, {Qt::ControlModifier, 2}};
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        ASSERT_FALSE(cell(*w, row, SuitouCol::Himoku).isEmpty()) << row;
        g->Select(row, himoku);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->listEditor()->isVisible()) << row;
        QLineEdit* e = w->listEditor()->lineEdit();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Return, c.mods);
        QCoreApplication::processEvents();
        EXPECT_EQ(cell(*w, row, SuitouCol::Himoku), "") << row;
        EXPECT_EQ(w->book().Suitou[size_t(w->FncRowIndex(row))].HmkSeqCd, 0) << row;
        EXPECT_EQ(g->Row(), row);
        EXPECT_EQ(g->Col(), shown(himoku, c.steps)) << row;
        EXPECT_FALSE(w->listEditor()->isVisible()) << row;
    }
    // Left before the start of an emptied item cell takes the item off and goes back one cell.
    ASSERT_FALSE(cell(*w, 4, SuitouCol::Himoku).isEmpty());
    g->Select(4, himoku);
    QCoreApplication::processEvents();
    QLineEdit* e = w->listEditor()->lineEdit();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Left);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(*w, 4, SuitouCol::Himoku), "");
    EXPECT_EQ(g->Row(), 4);
    int prev = himoku - 1;
    while (prev > 0 && g->ColWidth(prev) == 0) --prev;
    EXPECT_EQ(g->Col(), prev);
}

TEST_F(Window, EnterOnAUnitOfNoListOpensTheUnitEditorOnTheTypedText)
{
    put(1, 3, 20050405, 1000, 1);
    auto w = open();
    common::WindowRegistry::Scoped units(frmTaniSet::kFormName,
                                         [](QWidget* parent) { return new frmTaniSet(parent); });
    QString offered;
    bool store = false;
    // The editor is answered once it is up (the cell's opening runs events before it).
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->objectName() != frmTaniSet::kFormName) return;
        poll.stop();
        offered = d->findChild<QLineEdit*>("Text1")->text();
        if (store) d->findChild<QPushButton*>("cmdInsert")->click();
        d->close();
    });
    const auto answerEditor = [&] { poll.start(10); };
    // Closed without storing it: the row gets no unit.
    answerEditor();
    type(*w, 1, SuitouCol::Tani, "束");
    EXPECT_EQ(offered, "束");
    EXPECT_EQ(w->book().Suitou[1].HmkTaniNm, "");
    // Stored there: the unit goes into the row.
    offered.clear();
    store = true;
    answerEditor();
    type(*w, 1, SuitouCol::Tani, "束");
    EXPECT_EQ(offered, "束");
    EXPECT_EQ(w->book().Suitou[1].HmkTaniNm, "束");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", "TaniNm='束'"), 1);
}

TEST_F(Window, InCardInputSalaryPostingsAndCardPaymentsOpenNoEntryCard)
{
    common::WindowRegistry::Scoped entry(frmSuitouK::kEntryDialogForm,
                                         [](QWidget* p) { return new TestEntry(p); });
    SuitouRecord salary = row(0, 1, 20050410, 200000, ++m_seq);
    salary.KouzaCd = 1;
    salary.SyuruiFlg = 3;
    salary.OrgFlg = 2;
    kakei().SuitouRec = salary;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    SuitouRecord pay = row(2, 11, 20050427, 45000, ++m_seq);
    pay.CreditCd = 1;
    pay.KouzaCd = 1;
    pay.SyuruiFlg = 3;
    kakei().SuitouRec = pay;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    auto w = open();
    ASSERT_EQ(w->mInputMode, 1);
    FlexGrid* g = w->grid();
    const auto clickAt = [&](int r, int c) {
        g->Select(r, c);
        const QPoint at(
            platform::ui::twipsToPixelsX(g->Cell(platform::flexgrid::flexcpLeft, r, c).toInt()) + 5,
            platform::ui::twipsToPixelsY(g->Cell(platform::flexgrid::flexcpTop, r, c).toInt()) + 5);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    const int himoku = w->FncColOf(SuitouCol::Himoku);
    for (int r = 1; r <= 2; ++r) {
        clickAt(r, himoku);
        EXPECT_EQ(w->suitouDialog(), nullptr) << r;
    }
    // A blank row opens the card for a new row.
    clickAt(3, himoku);
    EXPECT_NE(w->suitouDialog(), nullptr);
}

TEST_F(Window, EnterOnAnAccountOfNoListOpensTheAccountEditorAndAnEmptyAccountLeavesTheRow)
{
    common::WindowRegistry::Scoped editor(QStringLiteral("frmKouzaSet"),
                                          [](QWidget* p) { return new TestKouzaSet(p); });
    put(1, 3, 20050405, 1000, 0);
    auto w = open();
    TestKouzaSet::Typed.clear();
    type(*w, 1, SuitouCol::Kouza, "新口座");
    EXPECT_EQ(TestKouzaSet::Typed, "新口座");
    EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "貯蓄預金");
    EXPECT_EQ(w->book().Suitou[1].KouzaCd, 2);
    // Enter on the emptied account cell: the row has no account any more.
    w->grid()->Select(1, w->FncColOf(SuitouCol::Kouza));
    QCoreApplication::processEvents();
    QLineEdit* e = w->listEditor()->lineEdit();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->book().Suitou[1].KouzaCd, 0);
    EXPECT_EQ(cell(*w, 1, SuitouCol::Kouza), "");
}

}  // namespace homeledger

#include "frmSuitouKTest.moc"
