// The belongings card window as a person uses it in the organizer: typing a card of each kind,
// saving, paging, deleting, and the refusals of the required field.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/frmPrint.h"
#include "common/cards/tests/ImeTyping.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/belongings/SeiriSheet.h"
#include "organizer/belongings/frmSeiri.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/testsupport/CardDateCases.h"
#include "organizer/testsupport/CaretChecks.h"
#include "organizer/testsupport/ShellFixture.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/jet/Jet.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/registry/Registry.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using belongings::frmSeiri;

// The shared ground of the window tests: each test gets its own data root with fresh card
// databases and an organizer opened on an empty book card. A test drives the controls by object
// name through type, era and click, then checks three places: the controls, the process-wide state
// in cardState() and seiri(), and the database. The prompts of the message boxes are compared
// through asked, and replies are queued in answers before the step that raises the box.
class Belongings : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        // The base goes first because everything below builds on m_root.
        ShellTest::SetUp();
        // The card databases start from their templates, as on a new user's machine.
        static const QString templates = [] {
            // The templates are built once per process, on the first test that comes here, and
            // later tests copy from the same folder. A test may therefore ruin its own databases,
            // as the one dropping a table does, without touching the next test's.
            const QString r = platform::testing::makeTempFolder(QStringLiteral("orbtemplates"));
            QString error;
            EXPECT_TRUE(OrbTemplates::buildOrbTemplates(r, &error)) << error.toStdString();
            return r + OrbTemplates::kFolder;
        }();
        const QString to = m_root + OrbTemplates::kFolder;
        QDir().mkpath(to);
        // QFile::copy does not overwrite: a database already standing at the target makes the copy
        // return false and ends the set-up here, so a test cannot start on another test's cards.
        for (const QString& f : QDir(templates).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(templates + f, to + f));
        // The organizer is made first, then pointed at this test's data root, and only then shown.
        // MainShow opens the windows, so the path has to be in place before it.
        cls = new clsSeiri();
        cc::cards().DataPath = m_root;
        cc::basIniIO::SubSaveAdviceFlg(1);
        cls->MainShow(QStringLiteral("1"));
        ASSERT_TRUE(cls->mainWindow());
        // The cast gives null if the window bound at 0 is of another class, and the assertion
        // below then stops the test before anything uses win.
        win = qobject_cast<frmSeiri*>(cls->mainWindow()->boundWindow(0));
        ASSERT_TRUE(win);
        // The kinds are numbered from 301 in the default order of the tabs: tab 0 is the books,
        // 301, tab 3 the software, 304, and tab 6 the first added list, 307. The tests count on
        // starting with the books.
        ASSERT_EQ(cc::cardState().CardType, 301);
    }
    void TearDown() override
    {
        // Only cls is deleted, since win is merely borrowed from it. googletest calls TearDown
        // even when SetUp stopped at an assertion; cls is then still null and the delete does
        // nothing. The organizer goes before the base clears up what it ran on.
        delete cls;
        ShellTest::TearDown();
    }
    // Finds a control by object name at any depth below the card window and checks its class too.
    // A wrong name is reported with the name but does not stop the test: null is returned and the
    // caller goes on with it.
    template <class W>
    W* get(const QString& name)
    {
        W* w = win->findChild<W*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    // Replaces the content of a one-line box, a combo or a multi-line box. Only a one-line box
    // with plain text gets real key events; combos and multi-line boxes are set in one go. Tests
    // of what typing itself does, such as the byte limits, therefore send keys to the control
    // directly instead of using this.
    void type(const QString& name, const QString& text)
    {
        QWidget* w = win->findChild<QWidget*>(name);
        ASSERT_TRUE(w) << name.toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
            // An empty text leaves this true, so no key is sent and the box just ends up cleared.
            bool ascii = true;
            for (QChar ch : text) ascii = ascii && ch.unicode() < 0x7f;
            // Keys for plain characters; anything else arrives as committed input.
            if (ascii)
                QTest::keyClicks(e, text);
            else
                e->insert(text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setEditText(text);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setPlainText(text);
        }
    }
    // Selects an era by its name in the date row given, 0 or 1. A name the list lacks gives index
    // -1, which deselects. setCurrentIndex does not emit activated, so whatever hangs on a
    // person's choice, such as the focus going to the year, needs that signal emitted by the test.
    void era(int row, const QString& name)
    {
        auto* combo = get<QComboBox>(QStringLiteral("cboReki_%1").arg(row));
        combo->setCurrentIndex(combo->findText(name));
    }
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    // The reading side of type. It returns an empty string for a missing control or one of another
    // class as well, so where emptiness is expected the name has to be right; get is the call that
    // proves a control exists.
    QString text(const QString& name)
    {
        QWidget* w = win->findChild<QWidget*>(name);
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
        return {};
    }

    // Owned by the test and deleted in TearDown. A test that restarts the organizer must put the
    // new object here, and the new card window in win.
    clsSeiri* cls = nullptr;
    frmSeiri* win = nullptr;
};

// A full round trip of one card: typed, refused once for its date, corrected, saved, then read
// back from the database into the controls.
TEST_F(Belongings, ABookIsTypedSavedAndComesBackAsTyped)
{
    // The blanks at both ends are trimmed on saving, as the stored name below shows. The
    // apostrophe, which also ends a string in SQL, has to survive both the insert and the reading
    // back.
    type(QStringLiteral("txtData_0"), QStringLiteral("  O'Neil の本  "));
    type(QStringLiteral("cboData_0"), QStringLiteral("夏目"));
    type(QStringLiteral("cboData_2"), QStringLiteral("小説"));
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    type(QStringLiteral("cboPlaceNm"), QStringLiteral("書斎の棚"));
    type(QStringLiteral("txtKingaku_0"), QStringLiteral("1500"));
    type(QStringLiteral("txtURL"), QStringLiteral("https://example.com/"));
    // Row 0 is dated in an era and row 1 keeps the western calendar it starts with, so one save
    // covers both: 平成 16 becomes 1988 + 16 = 2004, while 2003 is stored as typed.
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("16"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("4"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("1"));
    type(QStringLiteral("txtNen_1"), QStringLiteral("2003"));
    type(QStringLiteral("txtTuki_1"), QStringLiteral("2"));
    get<QLineEdit>(QStringLiteral("txtHi_1"))->setText(QStringLiteral("29"));
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    // The memo goes straight into the card state, where the save picks it up, without opening the
    // memo window.
    cc::cardState().MemoText = QStringLiteral("二冊目あり");
    // 29 February of a common year is no date: refused naming the date, never stored as 1 March.
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_EQ(asked, std::vector<QString>{cc::msg::badDate(QStringLiteral("発売日"))});
    // A card not yet stored has number 0. The refusal happened before the insert, which gives the
    // first card number 1 further down.
    EXPECT_EQ(seiri().BookRec.RecSeqCd, 0);
    asked.clear();
    get<QLineEdit>(QStringLiteral("txtHi_1"))->setText(QStringLiteral("28"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty()) << asked.front().toStdString();

    // This refers to the shared record itself, not a copy, so it shows what the save just left
    // there.
    const BookRecord& r = seiri().BookRec;
    EXPECT_EQ(r.RecSeqCd, 1);
    EXPECT_EQ(r.BookNm, QStringLiteral("O'Neil の本"));
    EXPECT_EQ(r.BuyRekiFlg, 1);
    // The three parts are folded into one number so that a single comparison covers them: 2004 *
    // 10000 + 4 * 100 + 1 = 20040401. The flag above it, 1 for 平成 and 0 for the western calendar,
    // is what lets the card come back in the era it was typed in.
    EXPECT_EQ(r.BuyYear * 10000 + r.BuyMonth * 100 + r.BuyDay, 20040401);
    EXPECT_EQ(r.SaleRekiFlg, 0);
    EXPECT_EQ(r.SaleYear * 10000 + r.SaleMonth * 100 + r.SaleDay, 20030228);
    // After the add-save the window waits empty for the next card.
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QString());

    // The record is emptied before the card is displayed again, so the values checked below must
    // come from the database and cannot be left over from the save.
    seiri().BookRec = BookRecord{};
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("O'Neil の本"));
    EXPECT_EQ(text(QStringLiteral("cboData_0")), QStringLiteral("夏目"));
    EXPECT_EQ(text(QStringLiteral("cboData_2")), QStringLiteral("小説"));
    EXPECT_EQ(text(QStringLiteral("cboPersonNm")), QStringLiteral("花子"));
    EXPECT_EQ(text(QStringLiteral("cboPlaceNm")), QStringLiteral("書斎の棚"));
    EXPECT_EQ(text(QStringLiteral("txtKingaku_0")), QStringLiteral("1500"));
    EXPECT_EQ(text(QStringLiteral("txtURL")), QStringLiteral("https://example.com/"));
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("16"));
    // Displaying an era date also sets the year box to two digits; a western year takes four.
    // Without that, the box would let a third digit into an era year.
    EXPECT_EQ(common::numberbox::FncNumberBoxLength(get<QLineEdit>(QStringLiteral("txtNen_0"))), 2);
    EXPECT_EQ(text(QStringLiteral("txtTuki_0")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("cboReki_1")), QStringLiteral("西暦"));
    EXPECT_EQ(text(QStringLiteral("txtNen_1")), QStringLiteral("2003"));
    EXPECT_EQ(text(QStringLiteral("txtTuki_1")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtHi_1")), QStringLiteral("28"));
    EXPECT_EQ(cc::cardState().MemoText, QStringLiteral("二冊目あり"));
    // isHidden asks whether the label itself was hidden, so it gives an answer even though the
    // window was never put on the screen. The memo that came back is what brings the label out.
    EXPECT_FALSE(get<QLabel>(QStringLiteral("lblHukidasi"))->isHidden());
    EXPECT_EQ(cc::cardState().StoredFlg, 1);
    // Filling the controls from the database must not count as an edit, or merely looking at a
    // card would raise the save question.
    EXPECT_EQ(cc::cardState().ChgFlg, 0);
}

// Leaving a one-line box or an editable combo puts its caret back to the start, so that a long
// text shows its beginning.
TEST_F(Belongings, LeavingATextBoxShowsItsTextFromTheStart)
{
    organizer::orbtest::expectCaretBackToStartOnLeaving(
        win,
        {"cboData_0", "cboData_9", "txtTel_0", "txtTel_1", "txtURL", "cboPersonNm", "cboPlaceNm"});
}

// A date may be incomplete: the missing month and day are stored as zeros, and the year is still
// converted, 平成 16 giving 20040000.
TEST_F(Belongings, AnEraYearAloneIsStoredAsItsWesternYear)
{
    type(QStringLiteral("txtData_0"), QStringLiteral("年だけの本"));
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("16"));
    click(QStringLiteral("imgToolIcon_1"));
    const BookRecord& r = seiri().BookRec;
    EXPECT_EQ(r.BuyRekiFlg, 1);
    EXPECT_EQ(r.BuyYear * 10000 + r.BuyMonth * 100 + r.BuyDay, 20040000);
    cc::basCard::SubCardDisp(r.RecSeqCd);
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtNen_0")), QStringLiteral("16"));
    // The stored zero month comes back as an empty box, not as the figure 0.
    EXPECT_EQ(text(QStringLiteral("txtTuki_0")), QString());
}

// Only ordinary blanks count as nothing typed. The last case is one full-width space, U+3000,
// which passes as content.
TEST_F(Belongings, TheRequiredFieldRefusesBlanksOnly)
{
    struct Case
    {
        QString typed;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("   "), true}, {QString(), true}, {QStringLiteral("　"), false}};
    for (const Case& c : cases) {
        cc::basCard::SubCardNew();
        asked.clear();
        type(QStringLiteral("txtData_0"), c.typed);
        // Typing an empty text sends no key and so changes nothing; the flag is set by hand so
        // that each case is checked as a changed card.
        cc::cardState().ChgFlg = 1;
        // The check answers with the strings "t" and "f", not with a bool.
        EXPECT_EQ(cc::basCard::FncCardCheck(),
                  c.refused ? QStringLiteral("f") : QStringLiteral("t"));
        if (c.refused) {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], QStringLiteral("書名 を入力してください"));
        } else {
            EXPECT_TRUE(asked.empty());
        }
    }
}

// Walks three stored cards with the tool icons: 1 adds, 2 overwrites, 3 deletes, 10 goes back and
// 11 goes forward.
TEST_F(Belongings, StoredCardsArePagedOverwrittenAndDeleted)
{
    // The add-save leaves the window empty for the next card, which is why the loop needs no step
    // in between.
    for (const char* name : {"一冊目", "二冊目", "三冊目"}) {
        type(QStringLiteral("txtData_0"), QString::fromUtf8(name));
        click(QStringLiteral("imgToolIcon_1"));
    }
    // ListLastRow is the zero-based index of the last row: three cards give 2, the deletion below
    // brings it to 1, and an empty list has -1.
    ASSERT_EQ(cc::cardState().ListLastRow, 2);
    click(QStringLiteral("imgToolIcon_11"));
    // Which card comes first is left open on purpose. The test asks only that the first step
    // forward shows a card, the second a different one, and a step back the first again.
    const QString first = text(QStringLiteral("txtData_0"));
    EXPECT_FALSE(first.isEmpty());
    click(QStringLiteral("imgToolIcon_11"));
    const QString second = text(QStringLiteral("txtData_0"));
    EXPECT_NE(first, second);
    click(QStringLiteral("imgToolIcon_10"));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), first);

    // Overwrite keeps the card's number.
    const int32_t code = cc::cardState().RecSeqCd;
    type(QStringLiteral("txtData_0"), QStringLiteral("書き直した本"));
    click(QStringLiteral("imgToolIcon_2"));
    EXPECT_EQ(cc::cardState().RecSeqCd, code);
    // Emptied so that the new title has to come from the row that was overwritten, found under the
    // unchanged number.
    seiri().BookRec = BookRecord{};
    cc::basCard::SubCardDisp(code);
    EXPECT_EQ(seiri().BookRec.BookNm, QStringLiteral("書き直した本"));

    // The answer is queued before the click, because the confirmation is raised and answered while
    // the click is still being handled.
    answers.push_back(ms::vbYes);
    click(QStringLiteral("imgToolIcon_3"));
    EXPECT_EQ(asked.back(), QStringLiteral("削除します。よろしいですか？"));
    EXPECT_EQ(cc::cardState().ListLastRow, 1);
    seiri().BookRec = BookRecord{};
    cc::basCard::SubCardDisp(code);
    // Displaying a number that is no longer in the table leaves the card marked as not stored.
    EXPECT_EQ(cc::cardState().StoredFlg, 0);
}

// For tabs 1 to 5: the required field is visible, saving without it is refused under that kind's
// own caption, and saving with it stores a card that reads back.
TEST_F(Belongings, EachKindShowsItsFieldsAndStoresThem)
{
    struct Case
    {
        // The tab's place in the default order; the kind follows as 301 plus this.
        int16_t tab;
        QString required;
        QString caption;  // of the required field's refusal
        int photoTab;
    };
    const Case cases[] = {
        {1, QStringLiteral("txtData_0"), QStringLiteral("タイトル"), 21},
        {2, QStringLiteral("txtData_0"), QStringLiteral("タイトル"), 24},
        {3, QStringLiteral("txtData_0"), QStringLiteral("ソフト名"), 22},
        {4, QStringLiteral("cboData_0"), QStringLiteral("分類"), 19},
        {5, QStringLiteral("cboData_0"), QStringLiteral("分類"), 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        win->PROSelelct(c.tab);
        ASSERT_EQ(cc::cardState().CardType, 301 + c.tab);
        EXPECT_TRUE(get<QWidget>(c.required)->isVisibleTo(win));
        EXPECT_EQ(belongings::FncLayout(int16_t(301 + c.tab)).photoTab, c.photoTab);
        asked.clear();
        // Nothing was typed on this kind yet, so the change is declared by hand before saving the
        // empty card.
        cc::cardState().ChgFlg = 1;
        click(QStringLiteral("imgToolIcon_1"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], c.caption + QStringLiteral(" を入力してください"));
        type(c.required, QStringLiteral("名前%1").arg(c.tab));
        click(QStringLiteral("imgToolIcon_1"));
        // Still one: the prompt counted is the earlier refusal, so the second save raised none.
        EXPECT_EQ(asked.size(), 1u);
        // Each kind numbers its cards for itself. The card just saved is the first of its kind in
        // a fresh database and so has number 1 in every round.
        cc::basCard::SubCardDisp(1);
        EXPECT_EQ(text(c.required), QStringLiteral("名前%1").arg(c.tab));
    }
}

// The tab given to PROSelelct is a position among the tabs shown, not a fixed kind. With the books
// hidden and an added list in front, position 0 must open 307 and position 1 must open 302, where
// plain counting from 301 would give 301 and 302.
TEST_F(Belongings, ATabHiddenInTheSettingsLeavesEveryOtherTabItsOwnKind)
{
    // The household hides the books and moves the first added list, renamed, to the front.
    std::vector<CardSetRecord> all;
    int16_t count = 0;
    basMDBSetSeiri::SubCardSetLoadAll(all, count, 1);
    // The loaded settings are counted from 1 to count, unlike gCardSetTab further down, which
    // starts at 0.
    for (int16_t i = 1; i <= count; ++i) {
        CardSetRecord& r = all[size_t(i)];
        if (r.KoumokuCd == 1) r.DispFlg = 0;
        if (r.KoumokuCd == 11) {
            r.DispFlg = 1;
            // Turn 0 sorts the list before the other tabs.
            r.DispTurnNo = 0;
        }
    }
    // Saved first and then loaded, because the tabs are rebuilt from the stored settings and not
    // from this local copy.
    basMDBSetSeiri::SubCardSetSave(all, count, 1);
    basMDBSetSeiri::SubCardTabLoad(1);  // as the list window does on a change of box
    // The test uses positions 0 and 1, so at least two tabs have to be left.
    ASSERT_GE(seiri().gCardSetCount, 2);
    seiri().gCardSetTab[0].TitleNm = QStringLiteral("ワイン");

    win->PROSelelct(0);
    EXPECT_EQ(cc::cardState().CardType, 307);
    EXPECT_EQ(cls->mainWindow()->windowTitle(), QStringLiteral("dez(ワイン カード)"));
    // A renamed list keeps the card being written; only the titles change.
    type(QStringLiteral("txtData_0"), QStringLiteral("ボルドー"));
    seiri().gCardSetTab[0].TitleNm = QStringLiteral("赤ワイン");
    // 99 is no position: it asks the window only to take over changed titles. Kind, typed text and
    // the changed flag must all stay, as the checks below show.
    win->PROSelelct(99);
    EXPECT_EQ(cls->mainWindow()->windowTitle(), QStringLiteral("dez(赤ワイン カード)"));
    EXPECT_EQ(cc::cardState().CardType, 307);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("ボルドー"));
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    // The half-written card is given up here, so that the switch to the next tab starts with no
    // unsaved change.
    cc::cardState().ChgFlg = 0;
    win->PROSelelct(1);
    EXPECT_EQ(cc::cardState().CardType, 302);
    cc::cardState().ChgFlg = 1;
    EXPECT_EQ(cls->mainWindow()->windowTitle(), QStringLiteral("dez(音楽 カード)"));
    // A card typed on the music tab is a music card, not a book.
    type(QStringLiteral("txtData_0"), QStringLiteral("交響曲"));
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(seiri().OngakuRec.RecSeqCd, 1);
    EXPECT_EQ(seiri().OngakuRec.TitleNm, QStringLiteral("交響曲"));
    // The book record is still untouched, which proves that the save went by the kind in view and
    // not by the tab's position.
    EXPECT_EQ(seiri().BookRec.RecSeqCd, 0);
}

// A new clothes card starts with all four seasons ticked, and saving it without touching them
// stores all four.
TEST_F(Belongings, ANewClothesCardKeepsEverySeason)
{
    win->PROSelelct(4);
    for (const char* name : {"chk_haru", "chk_natu", "chk_aki", "chk_huyu"})
        EXPECT_TRUE(get<QCheckBox>(QString::fromLatin1(name))->isChecked());
    type(QStringLiteral("cboData_0"), QStringLiteral("コート"));
    click(QStringLiteral("imgToolIcon_1"));
    const IruiRecord& r = seiri().IruiRec;
    // Each flag counts 1 when set, so a sum of 4 means that none was lost on the way from the
    // boxes to the record.
    EXPECT_EQ(r.SpringFlg + r.SummerFlg + r.AutumnFlg + r.WinterFlg, 4);
}

// The same combo, cboData_2, carries another byte limit on each kind. Typing stops at 20 on both,
// while a paste may fill the field to the layout's own limit, so the two ways of input are tried
// one after the other.
TEST_F(Belongings, ChoiceBoxesTakeTheirLayoutsByteLimit)
{
    struct Case
    {
        int16_t tab;
        int bytes;
    };
    // Books' class 1 holds 20 bytes, the software shop 40; both are typed up to 20.
    for (const Case& c : {Case{0, 20}, Case{3, 40}}) {
        win->PROSelelct(c.tab);
        auto* box = get<QComboBox>(QStringLiteral("cboData_2"));
        box->setFocus();
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), QString(50, QLatin1Char('a')));
        EXPECT_EQ(box->currentText().size(), 20) << c.tab;
        // A paste is not typed: it keeps what the box holds.
        QApplication::clipboard()->setText(QString(50, QLatin1Char('b')));
        // Selecting everything makes the paste replace the 20 typed characters. What is then left
        // is the pasted text cut to the limit: 50 letters become 20 on the books and 40 on the
        // software.
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->currentText(), QString(c.bytes, QLatin1Char('b'))) << c.tab;
    }
}

// Typing into a choice combo stops once its text has 20 bytes, a double-byte character
// counting two; the input method's characters are judged one by one as typed keys are.
TEST_F(Belongings, ChoiceBoxesStopTypingAtTwentyBytes)
{
    // The software shop is used because its field holds 40 bytes: a stop at 20 can then only come
    // from the typing rule and not from the size of the field.
    win->PROSelelct(3);
    auto* shop = get<QComboBox>(QStringLiteral("cboData_2"));
    struct Case
    {
        QString before;
        QString committed;
        QString after;
    };
    const Case cases[] = {
        // 19 bytes take one more character, even a double-byte one; 20 take none.
        {QString(19, QLatin1Char('a')), QStringLiteral("あい"),
         QString(19, QLatin1Char('a')) + QStringLiteral("あ")},
        {QString(20, QLatin1Char('a')), QStringLiteral("あ"), QString(20, QLatin1Char('a'))},
        {QString(), QStringLiteral("一二三四五六七八九十百千"),
         QStringLiteral("一二三四五六七八九十")},
    };
    // The characters committed are weighed against the bytes already there. From 19 bytes the
    // first あ is taken, making 21, and the second is dropped; from an empty box ten double-byte
    // characters make 20 and the last two are dropped.
    for (const Case& c : cases) {
        shop->setFocus();
        shop->setEditText(c.before);
        cardtest::commitText(shop, c.committed);
        EXPECT_EQ(shop->currentText(), c.after) << c.before.size();
        QTest::keyClicks(shop->lineEdit(), QStringLiteral("z"));
        EXPECT_EQ(shop->currentText(), c.after) << "a key past the limit is dropped";
    }
    // Backspace still passes, and then a key again.
    QTest::keyClick(shop->lineEdit(), Qt::Key_End);
    // The last case left ten double-byte characters, 20 bytes. Backspace brings them to 18, so the
    // z fits again.
    QTest::keyClick(shop->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(shop->lineEdit(), QStringLiteral("z"));
    EXPECT_EQ(shop->currentText(), QStringLiteral("一二三四五六七八九z"));
}

// The software shop keeps a 40-byte text: stored, it is shown whole and saved back unchanged,
// and a key typed into it is dropped.
TEST_F(Belongings, AFortyByteSoftwareShopIsShownAndKeptWhole)
{
    win->PROSelelct(3);
    const QString shop = QStringLiteral("東京都千代田区一番町電器店本館二階売場");  // 38 bytes
    const QString whole = shop + QStringLiteral("AB");                              // 40
    type(QStringLiteral("txtData_0"), QStringLiteral("表計算"));
    auto* box = get<QComboBox>(QStringLiteral("cboData_2"));
    // The text is pasted because typing would stop at 20 bytes and never reach the 40 this test
    // needs.
    box->setFocus();
    box->lineEdit()->clear();
    QApplication::clipboard()->setText(whole);
    QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box->currentText(), whole);
    click(QStringLiteral("imgToolIcon_1"));
    EXPECT_TRUE(asked.empty());
    const int32_t code = seiri().SoftRec.RecSeqCd;
    EXPECT_EQ(seiri().SoftRec.ShopNm, whole);

    // The record is emptied so that the 40 bytes shown next are those of the database.
    seiri().SoftRec = SoftRecord{};
    cc::basCard::SubCardDisp(code);
    EXPECT_EQ(text(QStringLiteral("cboData_2")), whole);
    box->setFocus();
    QTest::keyClick(box->lineEdit(), Qt::Key_End);
    // A key and a committed character are both tried at the end of the text. It is already past
    // the 20 bytes at which typing stops, so both must be dropped without shortening what is
    // there.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("x"));
    cardtest::commitText(box, QStringLiteral("店"));
    EXPECT_EQ(text(QStringLiteral("cboData_2")), whole);
    // The dropped input leaves the card as it was, so the change is declared by hand before
    // overwriting. The save has to write back the whole text as shown, not a version cut to the
    // typing limit.
    cc::cardState().ChgFlg = 1;
    click(QStringLiteral("imgToolIcon_2"));
    seiri().SoftRec = SoftRecord{};
    cc::basCard::SubCardDisp(code);
    EXPECT_EQ(seiri().SoftRec.ShopNm, whole);
    EXPECT_EQ(text(QStringLiteral("cboData_2")), whole);
}

// The card is written in 9.75-point Gothic; the amount and the parts of a date in 11.25 points,
// each still a line of its box high and its longest number drawn whole.
TEST_F(Belongings, AmountsAndDatesStandInALargerTypeThanTheOtherFields)
{
    EXPECT_DOUBLE_EQ(win->font().pointSizeF(), 9.75);
    EXPECT_EQ(win->font().family(),
              platform::ui::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")));
    struct Case
    {
        int16_t tab;
        const char* control;
        double points;
        const char* longest;  // the longest number the box takes, or nothing
    };
    const Case cases[] = {{0, "txtData_0", 9.75, ""},     {0, "cboData_0", 9.75, ""},
                          {0, "lblL_0", 9.75, ""},        {0, "txtKingaku_0", 11.25, "999999999"},
                          {0, "txtNen_0", 11.25, "1998"}, {0, "txtTuki_1", 11.25, "12"},
                          {0, "txtHi_1", 11.25, "28"},    {3, "txtTel_0", 9.75, ""},
                          {4, "txtDataB_0", 9.75, ""},    {4, "txtKingaku_0", 11.25, "999999999"}};
    for (const Case& c : cases) {
        win->PROSelelct(c.tab);
        auto* w = get<QWidget>(QString::fromLatin1(c.control));
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points) << c.control;
        // This picks out the controls in the larger type, 11.25 points; the others have 9.75.
        if (c.points > 10) {
            EXPECT_LE(w->fontMetrics().height(), w->height()) << c.control;
        }
        if (*c.longest == 0) continue;
        auto* box = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(box) << c.control;
        box->setFocus();
        box->clear();
        // The number is typed by keys, so the test also proves that the box lets all its digits in
        // before their width is measured.
        QTest::keyClicks(box, QString::fromLatin1(c.longest));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.longest)) << c.control;
        // Room left for the box's frame.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 2) << c.control;
        // The box is emptied again so that no figure is carried into the next case or the next
        // kind.
        box->clear();
    }
}

// Measures the places of labels against the fields they belong to. The software and clothes cards
// share label controls, so the checks also cover that a switch of kind renews text, place and
// height.
TEST_F(Belongings, TheYenSignAndTheSoftwareContactHeadingStandInTheirPlaces)
{
    // Books: the yen sign 1340 twips right of the amount, on the amount's line.
    win->PROSelelct(0);
    auto* amount = get<QWidget>(QStringLiteral("txtKingaku_0"));
    auto* yen = get<QLabel>(QStringLiteral("lblEn_0"));
    ASSERT_TRUE(yen->isVisibleTo(win));
    EXPECT_EQ(yen->text(), QStringLiteral("円"));
    // At 15 twips to a pixel, 1340 / 15 is 89 in whole numbers. The tolerance of one pixel takes
    // up the rounding of the two positions.
    EXPECT_NEAR(yen->x() - amount->x(), 1340 / 15, 1);
    EXPECT_EQ(yen->y(), amount->y());
    EXPECT_EQ(yen->height(), amount->height());

    // Software: "お問い合わせ先" heads the contact block, 800 twips left of the postal code and
    // ends just above it; "住所" stands beside the postal code, not above it.
    win->PROSelelct(3);
    auto* zip = get<QWidget>(QStringLiteral("txtData_4"));
    auto* heading = get<QLabel>(QStringLiteral("lblR_3"));
    ASSERT_TRUE(heading->isVisibleTo(win));
    EXPECT_EQ(heading->text(), QStringLiteral("お問い合わせ先"));
    EXPECT_NEAR(zip->x() - heading->x(), 800 / 15, 1);
    EXPECT_LT(heading->geometry().bottom(), zip->y());
    // QRect::bottom() is the last row inside the rectangle, so a heading that touches the field
    // gives a difference of 1. Together with the check above, a gap of at most one more pixel
    // passes.
    EXPECT_NEAR(zip->y() - heading->geometry().bottom(), 1, 1);
    auto* address = get<QLabel>(QStringLiteral("lblR_4"));
    EXPECT_EQ(address->text(), QStringLiteral("住所"));
    EXPECT_NEAR(zip->x() - address->x(), 800 / 15, 1);
    EXPECT_EQ(address->y(), zip->y());
    EXPECT_TRUE(get<QLabel>(QStringLiteral("lblEn_0"))->isVisibleTo(win));

    // Clothes: the same label captions its storage place again; a caption ends where its field
    // begins ("着用履歴" over its box at 3430), one line of its font high.
    win->PROSelelct(4);
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblR_2"))->text(), QStringLiteral("着用履歴"));
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblR_2"))->geometry().bottom() + 1,
              get<QWidget>(QStringLiteral("txtDataB_0"))->y());
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblR_2"))->height(),
              get<QLabel>(QStringLiteral("lblR_2"))->fontMetrics().height());
    // On the software card this label was the contact heading; here it has to carry the storage
    // place's caption instead.
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblR_3"))->text(), QStringLiteral("収納場所"));
    EXPECT_TRUE(get<QLabel>(QStringLiteral("lblR_3"))->isVisibleTo(win));
}

// One pool of controls serves every kind, so a control of the previous kind left visible would
// show up on the next. The video card is laid out first for that reason, and the visible controls
// must then be exactly those of the clothes card.
TEST_F(Belongings, VideoThenClothesLeavesOnlyTheClothesControlsVisible)
{
    win->PROSelelct(2);
    win->PROSelelct(4);
    // The names are matched whole from start to end, so only the pooled fields and captions are
    // compared. The season boxes and the year, month and day captions have names outside the
    // pattern and are not part of this list.
    static const QRegularExpression pool(QStringLiteral(
        "^(lblL_\\d|lblR_\\d|lblEn_0|txtData_\\d|txtDataB_\\d|cboData_\\d|cboReki_\\d|txtNen_\\d|"
        "txtTuki_\\d|txtHi_\\d|txtKingaku_\\d|txtTel_\\d|cboPersonNm|cboPlaceNm|txtURL|cmdUrl|"
        "Frame1)$"));
    QStringList visible;
    // Only direct children count: the inner line edits of the combos, for instance, are left out.
    // isVisibleTo tells whether a control would show if the window did, so the window need not be
    // on the screen.
    for (QWidget* w : win->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (pool.match(w->objectName()).hasMatch() && w->isVisibleTo(win))
            visible << w->objectName();
    visible.sort();
    // The era list and its year, month and day boxes stand for the date row.
    QStringList expected{
        QStringLiteral("lblEn_0"),     QStringLiteral("txtData_0"),  QStringLiteral("txtDataB_0"),
        QStringLiteral("txtDataB_1"),  QStringLiteral("cboData_0"),  QStringLiteral("cboData_1"),
        QStringLiteral("cboData_2"),   QStringLiteral("cboReki_0"),  QStringLiteral("txtNen_0"),
        QStringLiteral("txtTuki_0"),   QStringLiteral("txtHi_0"),    QStringLiteral("txtKingaku_0"),
        QStringLiteral("cboPersonNm"), QStringLiteral("cboPlaceNm"), QStringLiteral("txtURL"),
        QStringLiteral("cmdUrl"),      QStringLiteral("Frame1")};
    // Six left and five right captions join the seventeen names above, 28 in all. Both lists are
    // sorted, since the order of the children means nothing here.
    for (int i = 0; i <= 5; ++i) expected << QStringLiteral("lblL_%1").arg(i);
    for (int i = 0; i <= 4; ++i) expected << QStringLiteral("lblR_%1").arg(i);
    expected.sort();
    EXPECT_EQ(visible, expected);
}

// Each date box is right-aligned and followed by its caption 年, 月 or 日, on every kind, and no
// caption covers a field.
TEST_F(Belongings, TheDateBoxesCarryTheirYearMonthAndDayCaptions)
{
    win->show();
    const char* const units[3] = {"年", "月", "日"};
    const char* const boxes[3] = {"txtNen_%1", "txtTuki_%1", "txtHi_%1"};
    // The six kinds with a fixed layout; the added lists are left out.
    for (int16_t tab = 0; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        win->PROSelelct(tab);
        for (int r = 0; r <= 1; ++r) {
            auto* year = get<QLineEdit>(QStringLiteral("txtNen_%1").arg(r));
            for (int p = 0; p < 3; ++p) {
                auto* unit = get<QLabel>(QStringLiteral("lblDateUnit_%1_%2").arg(r).arg(p));
                EXPECT_EQ(unit->text(), QString::fromUtf8(units[p]));
                // Not every kind uses both date rows: the clothes card has only row 0. The
                // captions have to follow their row, shown with it and hidden with it.
                EXPECT_EQ(unit->isVisibleTo(win), year->isVisibleTo(win)) << r << p;
                if (!unit->isVisibleTo(win)) continue;
                auto* box = get<QLineEdit>(QString::fromLatin1(boxes[p]).arg(r));
                EXPECT_TRUE(box->alignment() & Qt::AlignRight);
                // right() is the last column inside the box, so a caption that begins directly
                // behind the box passes.
                EXPECT_GE(unit->geometry().left(), box->geometry().right());
                EXPECT_GE(unit->width(), unit->fontMetrics().horizontalAdvance(unit->text()));
                for (QWidget* w :
                     win->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                    // Only controls a person types into or presses are tested for overlap. Labels
                    // may lie under the caption, as the page's picture does.
                    const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                       qobject_cast<QPlainTextEdit*>(w) ||
                                       qobject_cast<QAbstractButton*>(w);
                    if (field && w->isVisibleTo(win))
                        EXPECT_FALSE(unit->geometry().intersects(w->geometry()))
                            << unit->objectName().toStdString() << " over "
                            << w->objectName().toStdString();
                }
            }
        }
    }
}

// ChgFlg keeps three marks in its decimal places: 1 for the card's fields, 10 for the memo and 100
// for the picture.
TEST_F(Belongings, ANewPicturePathMarksThePictureChanged)
{
    EXPECT_EQ(cc::cardState().ChgFlg, 0);
    win->EvtPhoto_PhotoUnload(true, QStringLiteral("/tmp/none.png"));
    // The mark is set, not added: after a second new picture the flag is still 100 and not 200.
    EXPECT_EQ(cc::cardState().ChgFlg, 100);
    win->EvtPhoto_PhotoUnload(true, QStringLiteral("/tmp/none.png"));
    EXPECT_EQ(cc::cardState().ChgFlg, 100);
    EXPECT_EQ(cc::cardState().PhotoNm, QStringLiteral("/tmp/none.png"));
}

// The print icon works on a stored card. On a new one it tells the person to pick one from the
// list, and the print dialog is not opened at all.
TEST_F(Belongings, PrintingANewCardAsksForAStoredOne)
{
    click(QStringLiteral("imgToolIcon_4"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("一覧表から、印刷するデータを１件選択してください。"));
    EXPECT_FALSE(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
}

// A card is stored in several tables. When the main one fails, nothing may stay behind in the memo
// and picture tables, and the card must remain on the screen as unsaved.
TEST_F(Belongings, AFailedInsertKeepsTheCardAndWritesNothing)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(301);
    ASSERT_TRUE(db);
    // With its main table gone the book's insert has to fail. The table is dropped from this
    // test's own copy of the database.
    ASSERT_TRUE(db->DbExecute(QStringLiteral("DROP TABLE 書籍メイン")));
    type(QStringLiteral("txtData_0"), QStringLiteral("残る本"));
    cc::cardState().MemoText = QStringLiteral("残るメモ");
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              QStringLiteral("カードを保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("残る本"));
    // Still marked as changed and not as stored, so closing the card would ask again and a further
    // save would be another insert.
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    EXPECT_EQ(cc::cardState().StoredFlg, 0);
    EXPECT_EQ(cc::cardState().ListLastRow, -1);
    for (const char* table : {"メモ", "画像"})
        EXPECT_EQ(db->GetRcCount(QString::fromUtf8(table), QString()), 0) << table;
}

// An added list has no captions of its own: they are the names the family gave its items, and the
// refusal of the required field uses the first of them.
TEST_F(Belongings, AnAddedListIsRefusedByItsFirstItemsName)
{
    // Both indexes start at 1: the first added list, its first and second item. The names are set
    // before the tab is chosen, because showing the kind is what puts them on the labels.
    cc::cards().TuikaKoumokuNm[1][1] = QStringLiteral("ワイン名");
    cc::cards().TuikaKoumokuNm[1][2] = QStringLiteral("産地");
    win->PROSelelct(6);
    ASSERT_EQ(cc::cardState().CardType, 307);
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblL_0"))->text(), QStringLiteral("ワイン名"));
    EXPECT_EQ(belongings::FncLayout(307).photoTab, 12);
    cc::cardState().ChgFlg = 1;
    click(QStringLiteral("imgToolIcon_1"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("ワイン名 を入力してください"));
    type(QStringLiteral("txtData_0"), QStringLiteral("甲州"));
    type(QStringLiteral("txtData_1"), QStringLiteral("山梨"));
    type(QStringLiteral("cboData_4"), QStringLiteral("白"));
    click(QStringLiteral("imgToolIcon_1"));
    // The controls are counted from 0 and the record's fields from 1: txtData_0 goes to Title1,
    // txtData_1 to Title2 and cboData_4 to BunruiNm5.
    EXPECT_EQ(seiri().TuikaRec.Title1, QStringLiteral("甲州"));
    EXPECT_EQ(seiri().TuikaRec.Title2, QStringLiteral("山梨"));
    EXPECT_EQ(seiri().TuikaRec.BunruiNm5, QStringLiteral("白"));
}

// The sheet is printed to a PDF and read back as text. It must show the card as stored, while the
// unsaved edit on the screen survives the printing.
TEST_F(Belongings, TheSheetPrintsTheStoredCardOnA4Landscape)
{
    type(QStringLiteral("txtData_0"), QStringLiteral("印刷する本"));
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("6"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("30"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    ASSERT_EQ(cc::cardState().RecSeqCd, 1);
    // An edit not yet saved stays on screen and out of the sheet.
    type(QStringLiteral("txtData_0"), QStringLiteral("未保存の題"));
    // Like the title typed above, this exists only on the screen and in the card state, so that
    // printing has something it could wrongly print or overwrite.
    cc::cardState().MemoText = QStringLiteral("未保存メモ");

    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("sheet")) + QStringLiteral("card.pdf");
    auto& printer = platform::printer::systemPrinter();
    // Output file and paper are set before the dialog starts the printing.
    printer.setOutputPdf(pdf);
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    cc::frmPrint dialog;
    dialog.ProPrintMukiFlg(1);
    dialog.SubSetForm(win);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    const auto& document = printer.lastDocument();
    ASSERT_FALSE(document.pages.empty());
    EXPECT_TRUE(document.pages[0].landscape);

    const pdftext::Document sheet = pdftext::read(pdf);
    ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
    EXPECT_TRUE(sheet.find(QStringLiteral("書籍")));
    EXPECT_TRUE(sheet.find(QStringLiteral("印刷する本")));
    EXPECT_FALSE(sheet.find(QStringLiteral("未保存の題")));
    EXPECT_TRUE(sheet.find(QStringLiteral("平成15年")));
    EXPECT_TRUE(sheet.find(QStringLiteral("6月30日")));
    EXPECT_TRUE(sheet.find(QStringLiteral("<金額>")));
    // No amount was typed, so the sheet shows the caption of the amount but no yen sign behind it.
    EXPECT_FALSE(sheet.find(QStringLiteral("円")));
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("未保存の題"));
    EXPECT_EQ(cc::cardState().MemoText, QStringLiteral("未保存メモ"));
    // The flag too must be the one from before: had printing cleared it, the unsaved title could
    // be lost without a question.
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    common::frmPrCancel::Unload();
}

// Needs no window: the rows of the sheet are made from the shared record alone, so the test fills
// the clothes record and asks for the rows of kind 305.
TEST(SeiriSheet, SeasonsAndAmountsPrintByTheirRules)
{
    IruiRecord& r = seiri().IruiRec;
    r = IruiRecord{};
    r.SpringFlg = r.SummerFlg = r.AutumnFlg = r.WinterFlg = 1;
    r.Price = 1234567;
    // Both start empty, so a row missing from the sheet fails the comparison below.
    QString seasons, price;
    for (const auto& row : belongings::sheet::FncSheetRows(305)) {
        if (row.label == QStringLiteral("<季節>")) seasons = row.value;
        if (row.label == QStringLiteral("<金額>")) price = row.value;
    }
    EXPECT_EQ(seasons, QStringLiteral("春夏秋冬"));
    EXPECT_EQ(price, QStringLiteral("1,234,567円"));
    // The record is shared by the whole process; it is emptied so that later tests do not meet
    // these values.
    r = IruiRecord{};
}

// The maker's address is typed in a multi-line box: its line breaks, CR LF or the box's own
// LF, run together on the sheet.
TEST(SeiriSheet, TheAddressRunsItsLinesTogether)
{
    SoftRecord& r = seiri().SoftRec;
    r = SoftRecord{};
    // The first address also has a tab inside, which must vanish like the line breaks. Both
    // spellings have to print the same line.
    for (const QString& address :
         {QStringLiteral("東京都\n千代田区\t一番町"), QStringLiteral("東京都\r\n千代田区一番町")}) {
        r.ComAddress = address;
        // Declared inside the loop, so that the result of the first address cannot stand in for a
        // missing row of the second.
        QString printed;
        for (const auto& row : belongings::sheet::FncSheetRows(304))
            if (row.label == QStringLiteral(" ・住所")) printed = row.value;
        EXPECT_EQ(printed, QStringLiteral("東京都千代田区一番町"));
    }
    r = SoftRecord{};
}

TEST_F(Belongings, ShiftTogglesASeasonAndNumberBoxesTakeWholeNumbersOnly)
{
    win->PROSelelct(4);
    auto* spring = get<QCheckBox>(QStringLiteral("chk_haru"));
    ASSERT_TRUE(spring->isChecked());
    // One press and release of Shift turns the tick once; a handler acting on both halves of the
    // key would leave it unchanged.
    QTest::keyClick(spring, Qt::Key_Shift);
    EXPECT_FALSE(spring->isChecked());
    QTest::keyClick(spring, Qt::Key_Shift);
    EXPECT_TRUE(spring->isChecked());

    // What is no number is told naming the box and kept whole for correcting, never 123 made of
    // part of it; a full-width figure is taken.
    QStringList prompts;
    // Collects the prompts in this test's own list and answers each with OK. The handler refers to
    // that local list, which is why it is taken out again before the test ends.
    common::basModalShow::SetMsgBoxAnswerer([&](const common::basModalShow::MsgBoxRequest& r) {
        prompts << r.prompt;
        return int16_t(common::basModalShow::vbOK);
    });
    auto* amount = get<QLineEdit>(QStringLiteral("txtKingaku_0"));
    platform::testing::putInto(amount, platform::testing::InputWay::Keys, QStringLiteral("12a3"));
    EXPECT_EQ(amount->text(), QStringLiteral("12a3"));
    // Exactly one message for the whole input, although it arrived as four keys.
    EXPECT_EQ(prompts, QStringList{QStringLiteral("金額は数値で入力してください。")});
    prompts.clear();
    platform::testing::putInto(amount, platform::testing::InputWay::Paste,
                               QStringLiteral("１２円"));
    // The full-width digits are turned into plain ones even though the text is refused, so the
    // person corrects 12円 and not the original spelling.
    EXPECT_EQ(amount->text(), QStringLiteral("12円"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("金額は数値で入力してください。")});
    prompts.clear();
    platform::testing::putInto(amount, platform::testing::InputWay::Commit, QStringLiteral("１２"));
    EXPECT_EQ(amount->text(), QStringLiteral("12"));
    EXPECT_TRUE(prompts.isEmpty());
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

// Takes a card with every part a person can add, owner, new storage place, memo and picture,
// through the save question and a restart of the organizer.
TEST_F(Belongings, ACardWithMemoAndPictureComesBackAfterTheOrganizerIsReopened)
{
    // The card keeps the path of the picture, so the file lies in a folder of its own and stays
    // there while the organizer is restarted.
    const QString picture =
        platform::testing::makeTempFolder(QStringLiteral("photo")) + QStringLiteral("book.bmp");
    QImage bmp(64, 48, QImage::Format_RGB32);
    bmp.fill(Qt::green);
    ASSERT_TRUE(bmp.save(picture));

    type(QStringLiteral("txtData_0"), QStringLiteral("また開く本"));
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    era(0, QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("6"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("30"));
    // A storage place the family has not listed yet, added through its editor.
    auto* place = get<QComboBox>(QStringLiteral("cboPlaceNm"));
    // The last entry of the list is the one that opens the editor. Emitting activated does what
    // picking it by hand would do.
    Q_EMIT place->activated(place->count() - 1);
    QWidget* places = nullptr;
    // The editor is a window of its own and not a child of the card window, so it is looked for
    // among the top-level windows. Asking for a visible one passes over an editor closed earlier.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmSyurui") && w->isVisible()) places = w;
    ASSERT_TRUE(places);
    places->findChild<QLineEdit*>(QStringLiteral("txt"))->setText(QStringLiteral("書斎の棚"));
    QTest::mouseClick(places->findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
    QTest::mouseClick(places->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    // Lets what the closing editor has still queued run before the combo is read.
    QApplication::processEvents();
    ASSERT_EQ(place->currentText(), QStringLiteral("書斎の棚"));
    click(QStringLiteral("imgSubToolIcon_0"));
    QWidget* memo = cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"));
    ASSERT_TRUE(memo);
    cardtest::commitText(memo->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo")),
                         QStringLiteral("棚の奥"));
    QTest::mouseClick(memo->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    win->EvtPhoto_PhotoUnload(true, picture);
    // All three marks together: 1 for the fields, 10 for the memo and 100 for the picture.
    EXPECT_EQ(cc::cardState().ChgFlg, 111);

    // Switching kinds over the changed card asks first and stores it.
    answers.push_back(ms::vbYes);
    // 0 means that the card is settled and the kind may change. The queued Yes makes the close
    // store it first.
    ASSERT_EQ(cc::basCard::FncCardClose(), 0);
    EXPECT_EQ(asked.back(), QStringLiteral("作成中のカードを保存しますか？"));
    win->PROSelelct(1);
    EXPECT_EQ(cc::cardState().CardType, 302);

    // The organizer closes and starts again.
    ASSERT_TRUE(cls->FncEndCheck(0));
    delete cls;
    cls = new clsSeiri();
    cls->MainShow(QStringLiteral("1"));
    // The window went with the old organizer, so win has to be fetched anew before any helper is
    // used again.
    win = qobject_cast<frmSeiri*>(cls->mainWindow()->boundWindow(0));
    ASSERT_TRUE(win);
    win->PROSelelct(0);
    cc::basCard::SubCardDisp(1);
    EXPECT_EQ(text(QStringLiteral("txtData_0")), QStringLiteral("また開く本"));
    EXPECT_EQ(text(QStringLiteral("cboPersonNm")), QStringLiteral("太郎"));
    EXPECT_EQ(text(QStringLiteral("cboPlaceNm")), QStringLiteral("書斎の棚"));
    // Entry 0 is the blank one, so a place that is really in the list has index 1 or higher. The
    // text shown alone would not prove it, since the combo can show a name its list lacks.
    EXPECT_GE(get<QComboBox>(QStringLiteral("cboPlaceNm"))->findText(QStringLiteral("書斎の棚")),
              1);
    EXPECT_EQ(text(QStringLiteral("cboReki_0")), QStringLiteral("平成"));
    EXPECT_EQ(text(QStringLiteral("txtHi_0")), QStringLiteral("30"));
    EXPECT_EQ(cc::cardState().MemoText, QStringLiteral("棚の奥"));
    EXPECT_EQ(cc::cardState().PhotoNm, picture);
    EXPECT_TRUE(get<cc::LeadImage>(QStringLiteral("ImgPhoto"))->hasPicture());
    EXPECT_FALSE(get<QLabel>(QStringLiteral("lblHukidasi"))->isHidden());
}

// The last entry of each choice list opens the editor of just that list. The window title names
// the kind and the list, which shows that the right one was opened.
TEST_F(Belongings, EditingAChoiceListAddsANameTheComboThenOffers)
{
    struct Case
    {
        int16_t tab;
        int combo;
        QString title;
    };
    const Case cases[] = {{2, 0, QStringLiteral("映像　 ： 出演者")},
                          {1, 5, QStringLiteral("音楽　 ： レコード会社")}};
    for (const Case& c : cases) {
        win->PROSelelct(c.tab);
        auto* box = get<QComboBox>(QStringLiteral("cboData_%1").arg(c.combo));
        ASSERT_EQ(box->itemText(box->count() - 1), QStringLiteral("<<編集>>"));
        // Emitted as if the entry had been picked; the editor opens without blocking, so the test
        // can go on and use it.
        Q_EMIT box->activated(box->count() - 1);
        QWidget* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmSyurui") && w->isVisible()) editor = w;
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->windowTitle(), c.title);
        // The entry is a command and not a value: it must not stay in the combo, or it would be
        // saved as the card's choice.
        EXPECT_NE(box->currentText(), QStringLiteral("<<編集>>"));
        editor->findChild<QLineEdit*>(QStringLiteral("txt"))->setText(QStringLiteral("新しい名前"));
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                          Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
        QApplication::processEvents();
        // The combo offers the name again after the kind is shown anew.
        win->PROSelelct(c.tab);
        // 1 or higher, because entry 0 is the blank one. Showing the kind again fills the list
        // from the database, so the name found was really stored.
        EXPECT_GE(box->findText(QStringLiteral("新しい名前")), 1) << c.tab;
    }
}

// Stands in for the desktop's viewer of local files.
class FileViewer : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // Qt calls the handler by its name through the meta-object, so it has to be a slot of a
    // Q_OBJECT class; the moc file included at the end of this source belongs to it.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(Belongings, TheToolBarIconsStripAndBalloonAreDrawn)
{
    QList<QImage> drawn;
    // The order is that of the tool bar, with back and forward, 10 and 11, between print and the
    // list.
    for (int index : {0, 1, 2, 3, 4, 10, 11, 5, 6, 7}) {
        auto* icon = get<QPushButton>(QStringLiteral("imgToolIcon_%1").arg(index));
        EXPECT_TRUE(icon->text().isEmpty()) << index;
        EXPECT_FALSE(icon->toolTip().isEmpty()) << index;
        const QImage picture = icon->icon().pixmap(32, 32).toImage();
        ASSERT_FALSE(picture.isNull()) << index;
        // The pictures are compared by their pixels, so two icons drawn alike fail here even when
        // they come from different sources.
        EXPECT_FALSE(drawn.contains(picture)) << index << " looks like another icon";
        drawn << picture;
    }
    // The greyed twins of save and delete stand in for them on a new card.
    for (int index : {2, 3}) {
        auto* twin = get<QPushButton>(QStringLiteral("imgToolIconF_%1").arg(index));
        EXPECT_FALSE(twin->isEnabled());
        EXPECT_TRUE(twin->isVisibleTo(win)) << index;
        // The twin is compared in its disabled look, the one a person sees, with the normal look
        // of the real icon.
        EXPECT_NE(twin->icon().pixmap(32, 32, QIcon::Disabled).toImage(),
                  get<QPushButton>(QStringLiteral("imgToolIcon_%1").arg(index))
                      ->icon()
                      .pixmap(32, 32)
                      .toImage());
    }
    EXPECT_FALSE(get<QPushButton>(QStringLiteral("imgSubToolIcon_0"))->icon().isNull());
    // Back and forward are the two halves of one slot, between print and the list.
    const QRect print = get<QPushButton>(QStringLiteral("imgToolIcon_4"))->geometry();
    const QRect back = get<QPushButton>(QStringLiteral("imgToolIcon_10"))->geometry();
    const QRect forward = get<QPushButton>(QStringLiteral("imgToolIcon_11"))->geometry();
    const QRect list = get<QPushButton>(QStringLiteral("imgToolIcon_5"))->geometry();
    // The width of one slot, measured from back to the list. Print lies one slot before back, back
    // and forward share a slot between them, and icon 7 lies two slots after icon 5.
    const int step = list.x() - back.x();
    EXPECT_EQ(back.x() - print.x(), step);
    EXPECT_EQ(forward.x(), back.x() + back.width());
    EXPECT_EQ(back.width() + forward.width(), print.width());
    EXPECT_EQ(get<QPushButton>(QStringLiteral("imgToolIcon_7"))->x() - list.x(), 2 * step);
    // The strip behind the icons is painted from the skin.
    const QImage strip =
        common::SkinCanvas::layer(get<QWidget>(QStringLiteral("picTool"))).toImage();
    ASSERT_FALSE(strip.isNull());
    // A point inside the strip that is not transparent proves that something was painted and not
    // just an empty layer made.
    EXPECT_GT(strip.pixelColor(40, 20).alpha(), 0);
    // The balloon stands behind the memo's first lines exactly while there are any.
    auto* balloon = get<QLabel>(QStringLiteral("imgHukidasi"));
    EXPECT_FALSE(balloon->isVisibleTo(win));
    cc::cardState().MemoText = QStringLiteral("棚の奥");
    // The balloon does not watch the memo by itself: after each change of the text this call shows
    // or hides it.
    cc::basCard::SubSetHukidasi(cc::cardState().MemoText, win);
    QApplication::processEvents();
    EXPECT_TRUE(balloon->isVisibleTo(win));
    EXPECT_FALSE(balloon->pixmap().isNull());
    cc::cardState().MemoText.clear();
    cc::basCard::SubSetHukidasi(QString(), win);
    EXPECT_FALSE(balloon->isVisibleTo(win));
    // The card page's picture as the build draws it loads as the page's background.
    const QString folder = m_root + QStringLiteral("Def/Picture/Card/");
    QDir().mkpath(folder);
    // The picture is written below the data root of this test, and the folder is then handed to
    // the loader relative to that root.
    ASSERT_TRUE(OrbIcons::cardPage().save(folder + QStringLiteral("CardSeir.bmp"), "BMP"));
    auto* page = get<QLabel>(QStringLiteral("imgPageBack"));
    common::basLoadPic::SubLoadPic(page, QStringLiteral("Def/Picture/Card/"),
                                   QStringLiteral("CardSeir.bmp"));
    EXPECT_FALSE(page->pixmap().isNull());
}

// The memo balloon holds its three lines whole beside the memo icon and covers none of the
// card's controls: above the icon where a kind leaves that free, beside it on the software card,
// whose address field and its open button stand above the icon.
TEST_F(Belongings, TheMemoBalloonStandsBesideTheMemoIconOverNoControl)
{
    auto* memo = get<QPushButton>(QStringLiteral("imgSubToolIcon_0"));
    auto* balloon = get<QLabel>(QStringLiteral("imgHukidasi"));
    auto* label = get<QLabel>(QStringLiteral("lblHukidasi"));
    EXPECT_EQ(label->parentWidget(), balloon);
    // As the family sees it: the main window shown, the card window in it.
    cls->mainWindow()->show();
    QApplication::processEvents();
    // The two placements: the books leave the room above the memo icon free, while the software
    // card has its address field there.
    for (const int tab : {0, 3}) {
        SCOPED_TRACE(tab);
        win->PROSelelct(int16_t(tab));
        cc::cardState().MemoText = QStringLiteral("祖父の形見。カバーが傷んでいる");
        cc::basCard::SubSetHukidasi(cc::cardState().MemoText, win);
        QApplication::processEvents();
        ASSERT_TRUE(balloon->isVisibleTo(win));
        const QRect at = balloon->geometry();
        EXPECT_TRUE(win->rect().contains(at));
        EXPECT_FALSE(at.intersects(memo->geometry()));
        // The icon's rectangle is widened by three pixels on each side. Touching the widened one
        // but not the real one means that the balloon stands next to the icon with at most a small
        // gap.
        EXPECT_TRUE(at.intersects(memo->geometry().adjusted(-3, -3, 3, 3))) << "beside the icon";
        for (QWidget* w : win->findChildren<QWidget*>()) {
            // Compares the balloon with the other visible direct children of the window. Its own
            // label is a child of the balloon and so is left out by the first condition.
            if (w->parentWidget() != win || w == balloon || !w->isVisibleTo(win)) continue;
            if (w->geometry().contains(at)) continue;  // the page under it
            EXPECT_FALSE(w->geometry().intersects(at)) << w->objectName().toStdString();
        }
        // Three lines, each shown whole from the top.
        const QFontMetrics fm(label->font());
        EXPECT_GE(label->height(), 3 * fm.lineSpacing());
        // The label's text is already broken into lines with CR LF, so each is measured by itself:
        // a line wider than the label would be cut off.
        for (const QString& line : label->text().split(QStringLiteral("\r\n")))
            EXPECT_LE(fm.horizontalAdvance(line), label->width()) << line.toStdString();
        if (tab == 3) {
            auto* url = get<QWidget>(QStringLiteral("txtURL"));
            ASSERT_TRUE(url->isVisibleTo(win));
            EXPECT_GT(at.top(), url->geometry().bottom()) << "the address field stays in view";
        }
        // The balloon is emptied so that the next kind starts without it and has to place it anew.
        cc::basCard::SubSetHukidasi(QString(), win);
    }
}

TEST_F(Belongings, HelpOpensTheSuiteHelpFileFromTheIconAndTheMenu)
{
    const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
    // The help file is looked for in the folder the suite's Path value names, so pointing it at an
    // empty folder makes the file missing.
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("Path"), install);
    FileViewer viewer;
    // Sends file addresses to the viewer above instead of the desktop. The viewer is local to this
    // test, so the handler is taken out again before it ends.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    // Without the suite's help pages the icon says which file is missing.
    asked.clear();
    click(QStringLiteral("imgToolIcon_6"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") + install +
                            QStringLiteral("lumora6.html"));
    asked.clear();
    // An empty file is enough: only its being there decides between the message and the opening.
    QFile help(install + QStringLiteral("lumora6.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    click(QStringLiteral("imgToolIcon_6"));
    QAction* item = nullptr;
    // The menu is found by its object name, and help is its first entry. value(0) gives null for
    // an empty menu, which the assertion below catches.
    for (QMenu* menu : win->findChildren<QMenu*>())
        if (menu->objectName() == QStringLiteral("mnuHelp")) item = menu->actions().value(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), QStringLiteral("ヘルプ"));
    item->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // One from the icon and one from the menu; the first click, made without the file, opened
    // nothing.
    ASSERT_EQ(viewer.opened.size(), 2);
    EXPECT_EQ(viewer.opened[0], QUrl::fromLocalFile(install + QStringLiteral("lumora6.html")));
    EXPECT_EQ(viewer.opened[1], viewer.opened[0]);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(cc::cardState().CardType, 301);
}

TEST_F(Belongings, TheOwnersEditorRegistersAMemberTheListThenOffers)
{
    {
        // The start copied the install's empty registry: this test's own takes its place.
        QFile::remove(cc::comFolder() + "Family.mdb");
        platform::jet::Error error;
        // The database handle lives only inside this block, so it is closed before the editor and
        // the owner list open the same file.
        auto db = platform::jet::Database::create(cc::comFolder() + "Family.mdb", &error);
        ASSERT_TRUE(db) << error.text.toStdString();
        ASSERT_TRUE(db->execute(
            "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
            "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
            "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
            "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
            &error));
    }
    int16_t modeSeen = -1;
    // Stands in for the family registration: instead of showing a window it adds one member and
    // reports a change when the new number is above 0. That report is what makes the card fill its
    // owner list again.
    platform::familyctl::ComFamily::SetEditor(
        [&modeSeen](QWidget*, const QString& comFolder, int16_t mode) {
            modeSeen = mode;
            EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);  // the end request waits
            QString error;
            return platform::familyctl::FncAddMember(comFolder, QStringLiteral("花子"), &error) > 0;
        });
    auto* owner = get<QComboBox>(QStringLiteral("cboPersonNm"));
    ASSERT_EQ(owner->itemText(owner->count() - 1), QStringLiteral("<<編集>>"));
    cc::cardState().ChgFlg = 0;
    // The entry is first made the current one and then activated, as a real pick would leave the
    // combo, so the check further down can prove that its text is taken back.
    owner->setCurrentIndex(owner->count() - 1);
    Q_EMIT owner->activated(owner->count() - 1);
    platform::familyctl::ComFamily::SetEditor({});
    EXPECT_EQ(modeSeen, 1);
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    EXPECT_GE(owner->findText(QStringLiteral("花子")), 1);
    EXPECT_EQ(owner->itemText(owner->count() - 1), QStringLiteral("<<編集>>"));
    EXPECT_EQ(owner->currentText(), QString());
    // Picking from the owner list counts as an edit even when it leads to the editor and ends with
    // the blank owner.
    EXPECT_EQ(cc::cardState().ChgFlg, 1);
}

TEST_F(Belongings, AStoragePlaceAddedByItsEditorIsOfferedToEveryKind)
{
    auto* place = get<QComboBox>(QStringLiteral("cboPlaceNm"));
    ASSERT_EQ(place->itemText(place->count() - 1), QStringLiteral("<<編集>>"));
    // The place must be unknown beforehand, or finding it later would prove nothing.
    ASSERT_EQ(place->findText(QStringLiteral("玄関の物入れ")), -1);
    Q_EMIT place->activated(place->count() - 1);
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmSyurui") && w->isVisible()) editor = w;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("保管場所・収納場所"));
    editor->findChild<QLineEdit*>(QStringLiteral("txt"))->setText(QStringLiteral("玄関の物入れ"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(place->currentText(), QStringLiteral("玄関の物入れ"));
    win->PROSelelct(4);  // clothes share the places
    // The place was added from the book card, and the clothes card now offers it from entry 1 on,
    // after the blank: there is one list of places for all kinds.
    EXPECT_GE(
        get<QComboBox>(QStringLiteral("cboPlaceNm"))->findText(QStringLiteral("玄関の物入れ")), 1);
}

// The book card's amount and the parts of its two dates as the suite tries every number box:
// storing the card keeps the figure read, or it is refused naming the box and nothing is stored.
TEST_F(Belongings, TheAmountAndTheDatePartsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    const SuiteNumberBox rows[] = {
        {"organizer", "frmSeiri", "txtKingaku_0", "金額", K::Whole, "3000", false, true},
        {"organizer", "frmSeiri", "txtNen_0", "年", K::Whole, "2003"},
        {"organizer", "frmSeiri", "txtTuki_0", "月", K::Whole, "5"},
        {"organizer", "frmSeiri", "txtHi_0", "日", K::Whole, "15"},
        {"organizer", "frmSeiri", "txtNen_1", "年", K::Whole, "2004"},
        {"organizer", "frmSeiri", "txtTuki_1", "月", K::Whole, "11"},
        {"organizer", "frmSeiri", "txtHi_1", "日", K::Whole, "3"},
    };
    // Declared before the handler and the checks that refer to it, and emptied of its use at the
    // end by taking the handler out.
    QStringList told;
    ms::SetMsgBoxAnswerer([&told](const ms::MsgBoxRequest& r) {
        told.push_back(r.prompt);
        return int16_t(ms::vbOK);
    });
    // What the book's table holds of the box: the amount, or the part of a date (yyyymmdd).
    const auto storedOf = [](common::clsDBIO* db, int16_t h, const QString& box) -> double {
        if (box == QLatin1String("txtKingaku_0"))
            return db->GetData(h, QStringLiteral("Price"), 0).toDouble();
        // The last character of the box's name gives the date row: 0 is the purchase date and 1
        // the release date. The parts are then cut out of the number: 20030515 gives 2003, 515 %
        // 100 of 200305 taken as 5, and 15.
        const int date =
            db->GetData(
                  h, box.endsWith(u'0') ? QStringLiteral("BuyDate") : QStringLiteral("SaleDate"), 0)
                .toInt();
        if (box.startsWith(QLatin1String("txtNen"))) return date / 10000;
        if (box.startsWith(QLatin1String("txtTuki"))) return date / 100 % 100;
        return date % 100;
    };
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(301);
    ASSERT_TRUE(db);
    for (const SuiteNumberBox& b : rows) {
        SCOPED_TRACE(b.box);
        platform::testing::SuiteNumberWindow window;
        // Brings the window into a known state before each value tried. A refused card stays on
        // the screen, so all boxes are emptied and filled again; only then is the box under test
        // cleared, leaving it ready for the value.
        window.open = [&]() -> QWidget* {
            // A title and whole dates, so that only the box tried decides.
            type(QStringLiteral("txtData_0"), QStringLiteral("本"));
            for (const char* part : {"txtNen_%1", "txtTuki_%1", "txtHi_%1"})
                for (int r = 0; r < 2; ++r)
                    get<QLineEdit>(QString::fromLatin1(part).arg(r))->clear();
            type(QStringLiteral("txtNen_0"), QStringLiteral("2003"));
            type(QStringLiteral("txtTuki_0"), QStringLiteral("5"));
            type(QStringLiteral("txtHi_0"), QStringLiteral("15"));
            type(QStringLiteral("txtNen_1"), QStringLiteral("2004"));
            type(QStringLiteral("txtTuki_1"), QStringLiteral("11"));
            type(QStringLiteral("txtHi_1"), QStringLiteral("3"));
            get<QLineEdit>(QStringLiteral("txtKingaku_0"))->clear();
            get<QLineEdit>(QString::fromLatin1(b.box))->clear();
            return win;
        };
        // Tells whether the card was stored by counting the rows before and after the save. An
        // unchanged count means refused and gives no value; otherwise the figure is read from the
        // table, not from the screen.
        window.take = [&](const SuiteNumberBox& box) -> std::optional<double> {
            const int32_t before = db->GetRcCount(QStringLiteral("書籍メイン"), QString());
            click(QStringLiteral("imgToolIcon_1"));
            if (db->GetRcCount(QStringLiteral("書籍メイン"), QString()) == before)
                return std::nullopt;
            // The card just stored, the one of the highest number.
            const int16_t h =
                db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM 書籍メイン"),
                           QStringLiteral(" ORDER BY RecSeqCd DESC"));
            if (h < 1) return std::nullopt;
            const double stored = storedOf(db, h, QString::fromLatin1(box.box));
            // The value is read before the record set is closed, and the set is closed in each
            // round so that the many values tried do not pile up open ones.
            db->RcClose(h);
            return stored;
        };
        platform::testing::expectSuiteNumberCases(b, window, told);
    }
    ms::SetMsgBoxAnswerer(nullptr);
}

// What a thing cost is never below zero: on every kind (each has an amount), a minus typed,
// committed or pasted is told at once naming the amount, as the suite's other amounts tell it,
// and kept for correcting; storing the card refuses it and stores nothing. Corrected, the card
// is stored with its amount.
TEST_F(Belongings, AMinusInTheAmountIsToldNamingItAndNothingIsStored)
{
    using platform::testing::InputWay;
    // Three spellings of one amount. Full-width characters become plain ones and the thousands
    // comma is dropped, so all three leave -1500 in the box.
    const std::pair<InputWay, QString> puts[] = {{InputWay::Keys, QStringLiteral("-1500")},
                                                 {InputWay::Commit, QStringLiteral("－１５００")},
                                                 {InputWay::Paste, QStringLiteral("-1,500")}};
    const QString told = common::numberbox::FncBelowZeroMessage(QStringLiteral("金額"));
    // Counts the kinds that were really tried. A layout without an amount is skipped without a
    // failure, and the check at the end makes sure that none of the six was.
    int kinds = 0;
    for (int16_t tab = 0; tab <= 5; ++tab) {
        const int16_t kind = int16_t(301 + tab);
        bool amount = false;
        for (const belongings::SeiriField& f : belongings::FncLayout(kind).fields)
            amount = amount || f.input == belongings::Input::Amount;
        if (!amount) continue;
        ++kinds;
        win->PROSelelct(tab);
        ASSERT_EQ(cc::cardState().CardType, kind);
        // The required field differs by kind, a text box on some and a combo on others, so it is
        // taken from the layout. It is filled so that only the amount can be the reason for a
        // refusal.
        const belongings::SeiriField* required = belongings::FncRequiredField(kind);
        ASSERT_TRUE(required);
        type(required->control, QStringLiteral("名前%1").arg(tab));
        auto* box = get<QLineEdit>(QStringLiteral("txtKingaku_0"));
        ASSERT_TRUE(box->isVisibleTo(win));
        common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
        ASSERT_TRUE(db);
        const QString table = basMDBIoOrb::FncMainTableName(kind);
        const int32_t before = db->GetRcCount(table, QString());
        for (const auto& [way, put] : puts) {
            SCOPED_TRACE(std::to_string(kind) + " " + platform::testing::inputWayName(way));
            asked.clear();
            platform::testing::putInto(box, way, put);
            EXPECT_EQ(asked, std::vector<QString>{told});
            EXPECT_EQ(box->text(), QStringLiteral("-1500"));
            asked.clear();
            click(QStringLiteral("imgToolIcon_1"));
            // The same message a second time, now from the save: having been told once at the box
            // does not let the amount through.
            EXPECT_EQ(asked, std::vector<QString>{told});
            EXPECT_EQ(db->GetRcCount(table, QString()), before);
        }
        platform::testing::putInto(box, InputWay::Keys, QStringLiteral("1500"));
        asked.clear();
        click(QStringLiteral("imgToolIcon_1"));
        EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
        // Counting by the amount shows that the corrected figure was stored, and the total below
        // that exactly one card was added, none of them from the three refusals.
        EXPECT_EQ(db->GetRcCount(table, QStringLiteral("Price=1500")), 1);
        EXPECT_EQ(db->GetRcCount(table, QString()), before + 1);
    }
    EXPECT_EQ(kinds, 6);
}

// A date pasted or committed that the calendar does not have is refused on storing, naming the
// date by its caption (the book's 日付 and 発売日), and nothing is stored; a date that can be goes
// in as before (orbtest::cardDateCases). Pasted, a month or a day is never cut to its first digit;
// an era year beyond its era (昭和 70) is never, typed too, and is refused the same way.
TEST_F(Belongings, ADateThatCannotBeIsRefusedNamingItAndNothingIsStored)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(301);
    ASSERT_TRUE(db);
    const QString table = QStringLiteral("書籍メイン");
    // The caption names the date in the refusal, and the column is where the date of that row is
    // stored.
    for (const auto& [row, caption, column] :
         {std::tuple{0, "日付", "BuyDate"}, std::tuple{1, "発売日", "SaleDate"}}) {
        auto* year = get<QLineEdit>(QStringLiteral("txtNen_%1").arg(row));
        auto* month = get<QLineEdit>(QStringLiteral("txtTuki_%1").arg(row));
        auto* day = get<QLineEdit>(QStringLiteral("txtHi_%1").arg(row));
        for (const auto& [way, c] : orbtest::cardDateRuns()) {
            SCOPED_TRACE(std::string(caption) + " " + platform::testing::inputWayName(way) + " " +
                         c.era + c.year + "/" + c.month + "/" + c.day);
            // The title is typed anew in each round, because a card that was stored leaves the
            // window empty.
            type(QStringLiteral("txtData_0"), QStringLiteral("本"));
            // Both rows are emptied, so the row not under test has no date and cannot cause a
            // refusal of its own.
            for (int r = 0; r < 2; ++r)
                for (const char* part : {"txtNen_%1", "txtTuki_%1", "txtHi_%1"})
                    get<QLineEdit>(QString::fromLatin1(part).arg(r))->clear();
            era(row, QString::fromUtf8(c.era));
            orbtest::putCardDate(year, month, day, {way, c});
            asked.clear();
            const int32_t before = db->GetRcCount(table, QString());
            click(QStringLiteral("imgToolIcon_1"));
            // An expected value of 0 marks a date that cannot be: one message naming it, and no
            // new row.
            if (c.stored == 0) {
                EXPECT_EQ(asked,
                          std::vector<QString>{cc::msg::badDate(QString::fromUtf8(caption))});
                EXPECT_EQ(db->GetRcCount(table, QString()), before);
                continue;
            }
            EXPECT_TRUE(asked.empty()) << asked.front().toStdString();
            ASSERT_EQ(db->GetRcCount(table, QString()), before + 1);
            const int16_t h =
                db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + table,
                           QStringLiteral(" ORDER BY RecSeqCd DESC"));
            ASSERT_GT(h, 0);
            // The date is compared as the single number the table holds. The newest card is read,
            // the one with the highest number.
            EXPECT_EQ(db->GetData(h, QString::fromLatin1(column), 0).toInt(), c.stored);
            db->RcClose(h);
        }
    }
}

// An amount pasted longer than its nine places goes in not at all, never as its first digits;
// nine full-width digits are the figure.
TEST_F(Belongings, AnAmountTooLongForItsBoxIsNotCutToASmallerOne)
{
    auto* amount = get<QLineEdit>(QStringLiteral("txtKingaku_0"));
    // Without its commas this has ten digits, one more than the box takes. The box stays empty,
    // since 123456789 would be a believable but wrong amount.
    platform::testing::putInto(amount, platform::testing::InputWay::Paste,
                               QStringLiteral("1,234,567,890"));
    EXPECT_EQ(amount->text(), QString());
    platform::testing::putInto(amount, platform::testing::InputWay::Commit,
                               QStringLiteral("１２３４５６７８９"));
    EXPECT_EQ(amount->text(), QStringLiteral("123456789"));
}

TEST_F(Belongings, DateBoxesMoveOnWhenAPartIsTypedToItsLength)
{
    // The card window in view, as the card display command shows it.
    QWidget* top = win->window();
    // Focus is given only in an active window, so the window is shown and activated, and the test
    // waits for that before it looks at hasFocus.
    top->show();
    win->show();
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    auto* year = get<QLineEdit>(QStringLiteral("txtNen_0"));
    auto* month = get<QLineEdit>(QStringLiteral("txtTuki_0"));
    auto* day = get<QLineEdit>(QStringLiteral("txtHi_0"));
    year->setFocus();
    // A western year has four digits: three leave the focus where it is and the fourth moves it to
    // the month.
    QTest::keyClicks(year, QStringLiteral("200"));
    EXPECT_TRUE(year->hasFocus());
    QTest::keyClicks(year, QStringLiteral("3"));
    EXPECT_TRUE(month->hasFocus());
    // One digit does not end the month, since 10 to 12 may still follow; the second one moves on.
    QTest::keyClicks(month, QStringLiteral("1"));
    EXPECT_TRUE(month->hasFocus());
    QTest::keyClicks(month, QStringLiteral("2"));
    EXPECT_TRUE(day->hasFocus());
    QTest::keyClicks(day, QStringLiteral("31"));
    EXPECT_TRUE(day->hasFocus());  // the day is the last part
    EXPECT_EQ(year->text() + QLatin1Char('/') + month->text() + QLatin1Char('/') + day->text(),
              QStringLiteral("2003/12/31"));
    // A month that cannot be is cut back before anything moves on; an era year takes two.
    month->clear();
    month->setFocus();
    QTest::keyClicks(month, QStringLiteral("13"));
    EXPECT_EQ(month->text(), QStringLiteral("1"));
    EXPECT_TRUE(month->hasFocus());
    year->clear();
    era(0, QStringLiteral("平成"));
    // era changes the selection without the signal a person's choice gives, so it is emitted here.
    // Choosing the era is what shortens the year to two digits and moves the focus there.
    Q_EMIT get<QComboBox>(QStringLiteral("cboReki_0"))->activated(2);
    EXPECT_TRUE(year->hasFocus());  // choosing the era leads to the year
    EXPECT_EQ(common::numberbox::FncNumberBoxLength(year), 2);
    QTest::keyClicks(year, QStringLiteral("15"));
    EXPECT_EQ(year->text(), QStringLiteral("15"));
    EXPECT_TRUE(month->hasFocus());
    // Keys that are no digits never move on.
    year->setFocus();
    // The year already has its full two digits, so moving on by length alone would fire on this
    // key too.
    QTest::keyClick(year, Qt::Key_End);
    EXPECT_TRUE(year->hasFocus());
}

TEST_F(Belongings, LeavingADatePartShowsItAsAPlainNumber)
{
    QWidget* top = win->window();
    top->show();
    win->show();
    // The figures are tidied when the focus leaves the box, which needs an active window.
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    struct Case
    {
        const char* box;
        const char* typed;
        const char* left;
    };
    // Book: the purchase date and the release date alike.
    const Case cases[] = {{"txtHi_0", "00", ""},
                          {"txtTuki_0", "05", "5"},
                          {"txtNen_0", "0", ""},
                          {"txtHi_1", "07", "7"},
                          {"txtNen_1", "2003", "2003"}};
    auto* title = get<QLineEdit>(QStringLiteral("txtData_0"));
    for (const Case& c : cases) {
        auto* box = get<QLineEdit>(QString::fromLatin1(c.box));
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        // Moving to the title makes the date box lose the focus: 05 then reads 5, a figure of only
        // zeros becomes an empty box, and 2003 stays as it is.
        title->setFocus();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.left)) << c.box << " " << c.typed;
        box->clear();
    }
}

TEST_F(Belongings, MultiLineBoxesStopAtTheirLayoutsByteLimit)
{
    struct Case
    {
        int16_t tab;
        const char* box;
        int bytes;
    };
    // A maker's or note field on two kinds with different limits, so a limit fixed in the control
    // itself would fail one of them.
    const Case cases[] = {{1, "txtDataB_0", 100}, {4, "txtDataB_1", 80}};
    for (const Case& c : cases) {
        win->PROSelelct(c.tab);
        auto* box = get<QPlainTextEdit>(QString::fromLatin1(c.box));
        box->clear();
        // あ counts two bytes, so 50 of them fill 100 bytes and 40 fill 80. They are committed in
        // two steps, the last one alone, to show that the limit itself is still reached.
        const QString full(c.bytes / 2, QChar(0x3042));  // two bytes each
        cardtest::commitText(box, full.left(full.size() - 1));
        cardtest::commitText(box, QStringLiteral("あ"));
        EXPECT_EQ(box->toPlainText(), full) << c.box;
        cardtest::commitText(box, QStringLiteral("い"));  // one more is refused
        QTest::keyClicks(box, QStringLiteral("a"));
        EXPECT_EQ(box->toPlainText(), full) << c.box;
        box->clear();
        // Five more single-byte keys than fit: the count that stays equals the limit in bytes, not
        // the number of double-byte characters.
        QTest::keyClicks(box, QString(c.bytes + 5, QLatin1Char('a')));
        EXPECT_EQ(box->toPlainText().size(), c.bytes) << c.box;
    }
}

TEST_F(Belongings, NamesTakeTheInputMethodAndNumbersDoNot)
{
    struct Case
    {
        int16_t tab;
        const char* control;
        bool ime;
    };
    // The setting belongs to the field and not to the control: on the software card txtData_0
    // takes the input method while txtData_2 and txtData_4 do not.
    const Case cases[] = {
        {0, "txtData_0", true},  {0, "cboData_0", true},     {0, "cboPersonNm", true},
        {0, "cboPlaceNm", true}, {0, "txtKingaku_0", false}, {0, "txtNen_0", false},
        {0, "txtTuki_0", false}, {0, "txtHi_0", false},      {0, "txtURL", false},
        {3, "txtData_0", true},  {3, "txtData_2", false},    {3, "txtData_4", false},
        {3, "txtTel_0", false},  {3, "txtDataB_0", true},    {4, "txtDataB_1", true},
    };
    for (const Case& c : cases) {
        win->PROSelelct(c.tab);
        QWidget* w = get<QWidget>(QString::fromLatin1(c.control));
        // The field has to be in use on this kind, or the attribute could be one left over from
        // another.
        ASSERT_TRUE(w->isVisibleTo(win)) << c.tab << c.control;
        EXPECT_EQ(w->testAttribute(Qt::WA_InputMethodEnabled), c.ime) << c.tab << c.control;
    }
}

// Picking from the owner or the storage-place list changes the card, even the item it shows
// already (the blank first item of a new card): the save question then asks.
TEST_F(Belongings, PickingFromTheOwnerOrPlaceListMarksTheCardChanged)
{
    for (const char* name : {"cboPersonNm", "cboPlaceNm"}) {
        // Starts each round with an unchanged new card, so that a mark set by the first list
        // cannot pass for the second.
        cc::basCard::SubCardNew();
        auto* box = get<QComboBox>(QString::fromLatin1(name));
        // At least the blank entry and the one that opens the editor.
        ASSERT_GE(box->count(), 2) << name;
        ASSERT_EQ(box->itemText(0), QString()) << name;
        ASSERT_EQ(cc::cardState().ChgFlg, 0) << name;
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); })) << name;
        // The items are drawn in the view's viewport, so the place of the first one is asked from
        // the view and the click goes to the viewport.
        const QRect item = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); })) << name;
        EXPECT_EQ(box->currentText(), QString()) << name;
        // The text is the same as before, yet the card counts as changed. The mark therefore has
        // to hang on the pick itself, which a combo reports even for the current item, and not on
        // a change of index.
        EXPECT_EQ(cc::cardState().ChgFlg, 1) << name;
    }
}

}  // namespace
}  // namespace organizer

#include "SeiriCardTest.moc"
