/*
 * Tests the address card as a user works it: a record is put in the store, the card is opened from
 * the main window, its fields and entry dialogs are filled, and a button stores the result. The
 * checks then read the record back with GetRecord(1), so they cover the way from widget to store
 * and not the widgets alone. The tests share the fixture's window, the address book behind abk()
 * and boxes, the list of message texts shown so far. A handler for a modal dialog has to be given
 * before the click that opens it. Where one exact message is expected, boxes is cleared first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/data/basNames.h"
#include "platform/ini/Profile.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"

namespace addressbook {
namespace {

using test::click;
using test::whenModal;

// The card is a child of the fixture's frame, so tests reach it and its fields by object name with
// findChild. The tests count on starting with an empty book, which is why the record they add is
// number 1.
class CardTest : public ::testing::Test, public test::FrameFixture
{
protected:
    // Goes the user's way: add, refresh, select, edit command. The pointer comes from findChild,
    // so it is null if the card did not open, and callers check it with ASSERT_TRUE before going
    // on.
    CPropAddressbookCard* openCard(const addressbookrec_c& r)
    {
        abk().store.AddRecord(r, true);
        frame->Refresh();
        // Rows count from 1, like the numbers given to GetRecord. The refresh has to come first,
        // or the list would not yet have the new row to select.
        frame->list()->SelectRow(1);
        frame->findChild<QAction*>(QStringLiteral("cmdEditRecord"))->trigger();
        return frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    }
    // Just a reading and a name. Tests add the items they are about before passing it to openCard.
    static addressbookrec_c person()
    {
        addressbookrec_c r;
        r.m_items[kItemReading] = QStringLiteral("やまだ");
        r.m_items[kItemName] = QStringLiteral("山田 太郎");
        return r;
    }
    // Japanese text arrives as the input method commits it.
    static void commit(QWidget* w, const QString& text)
    {
        // The committed text goes in at the cursor and does not replace what is there, so callers
        // clear a filled field first. sendEvent delivers at once, which is why the event can live
        // on the stack and the text can be checked on return.
        w->setFocus();
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }
    // The texts in list order, so a comparison covers order and count as well as wording.
    static QStringList entries(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
};

TEST_F(CardTest, MobileNumbersAreEditedInTheirDialogAndListedWithDescriptions)
{
    CPropAddressbookCard* card = openCard(person());
    ASSERT_TRUE(card);
    auto* list = card->findChild<QComboBox*>(QStringLiteral("cmbMobile"));
    // Set up before the click because the list is read right after it: the dialog must be filled
    // and closed while the click is still running.
    whenModal(QStringLiteral("CKeitaiDlg"), [](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("edtAddress2")),
                         QStringLiteral("090-2222-2222"));
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("edtAddress4")),
                         QStringLiteral("090-4444-4444"));
        d->findChild<QLineEdit*>(QStringLiteral("edtName4"))->setText(QStringLiteral("仕事"));
        static_cast<QDialog*>(d)->accept();
    });
    click(card, "btnMobile");
    // Rows 1 and 3 were left empty and are skipped, so a place in this list is not a row of the
    // dialog: list index 1 is row 4. A description follows its number in brackets; a number
    // without one stands alone.
    EXPECT_EQ(entries(list), (QStringList{"090-2222-2222", "090-4444-4444 (仕事)"}));
    // The first filled row became the main number; choosing the fourth makes it the main one.
    EXPECT_EQ(list->currentIndex(), 0);
    list->setCurrentIndex(1);
    // setCurrentIndex from code does not emit activated, which Qt keeps for a choice by the user,
    // so the test sends it itself.
    emit list->activated(1);
    click(card, "btnOverwrite");
    const addressbookrec_c* r = abk().store.GetRecord(1);
    // Row n of the dialog is stored in item 26 + n and its description in item 30 + n: row 2 goes
    // to 28, row 4 to 30 and 34.
    EXPECT_EQ(r->m_items[28], "090-2222-2222");
    EXPECT_EQ(r->m_items[30], "090-4444-4444");
    EXPECT_EQ(r->m_items[34], "仕事");
    // The selection is kept as the dialog row counted from 1, so it is 4 here although the list
    // index was 1.
    EXPECT_EQ(r->m_mobileSel, 4);
    card->close();
}

TEST_F(CardTest, JapaneseFieldsTakeTheInputMethodAndCodesAndNumbersDoNot)
{
    CPropAddressbookCard* card = openCard(person());
    ASSERT_TRUE(card);
    // A combo box takes its text in an inner line edit, so the attribute and hints are read there.
    // The EXPECT_NE matters for the fields expected to be false: a missing widget also gives false
    // and would otherwise pass unnoticed.
    const auto japanese = [&](const QString& name) {
        auto* w = card->findChild<QWidget*>(name);
        if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
        EXPECT_NE(w, nullptr) << name.toStdString();
        // Both conditions must hold. A field counts as not Japanese if the input method is off or
        // if it merely prefers Latin letters.
        return w && w->testAttribute(Qt::WA_InputMethodEnabled) &&
               !(w->inputMethodHints() & Qt::ImhPreferLatin);
    };
    for (const char* name :
         {"CImeEdit", "CImeComboBox", "edtAddress", "edtAddress2", "edtCompany", "edtSection",
          "edtTitle", "edtJoint1", "edtJoint6", "cmbJointHonorific1", "edtNote", "edtRemarks"})
        EXPECT_TRUE(japanese(QString::fromLatin1(name))) << name;
    for (const char* name : {"CYomiEdit", "edtPostal", "edtPhone2", "edtFax"})
        EXPECT_FALSE(japanese(QString::fromLatin1(name))) << name;
    whenModal(QStringLiteral("CEMailDlg"), [&](QWidget* d) {
        // Looks at the hints alone, because the two columns of this dialog differ in them: the
        // address prefers Latin letters, the description beside it does not.
        const auto hints = [&](const char* name) {
            return d->findChild<QLineEdit*>(QString::fromLatin1(name))->inputMethodHints();
        };
        EXPECT_TRUE(hints("edtAddress1") & Qt::ImhPreferLatin);
        EXPECT_FALSE(hints("edtName1") & Qt::ImhPreferLatin);
        static_cast<QDialog*>(d)->reject();
    });
    click(card, "btnMail");
    card->close();
}

TEST_F(CardTest, HomeAndCompanySidesAreTwoTabsAndThePrintSideBringsItsTabForward)
{
    addressbookrec_c p = person();
    p.m_items[kItemAddress] = QStringLiteral("東京都新宿区1");
    p.m_items[kItemAddress2] = QStringLiteral("東京都港区2");
    // Joint name 1 is item 47 with its honorific five further on, at 52. The company side lies ten
    // higher, which gives 57 and 62 for joint name 6 in the checks below.
    p.m_items[47] = QStringLiteral("花子");
    p.m_items[52] = QStringLiteral("様");
    p.m_homeJointPrint[0] = 1;
    CPropAddressbookCard* card = openCard(p);
    ASSERT_TRUE(card);
    // Counts the calls of onRecordChanged, to tell the actions that report a change from those
    // that do not.
    int told = 0;
    card->onRecordChanged = [&] { ++told; };
    auto* sides = card->findChild<QTabWidget*>(QStringLiteral("tabSide"));
    ASSERT_TRUE(sides);
    EXPECT_EQ(sides->tabText(0), "自宅");
    EXPECT_EQ(sides->tabText(1), "勤務先");
    EXPECT_EQ(sides->currentIndex(), 0);
    // edtCompany is a combo box. Its line edit serves below as the sign of which tab is in front,
    // since a widget on a tab page behind another is not visible.
    auto* company = card->findChild<QComboBox*>(QStringLiteral("edtCompany"))->lineEdit();
    EXPECT_TRUE(sides->widget(0)->isAncestorOf(card->findChild<QWidget*>("edtAddress")));
    EXPECT_TRUE(sides->widget(1)->isAncestorOf(company));
    EXPECT_FALSE(company->isVisible());

    // A home joint name with its honorific; an empty one leaves its honorific and box unused.
    EXPECT_EQ(card->findChild<QComboBox*>("cmbJointHonorific1")->currentText(), "様");
    EXPECT_TRUE(card->findChild<QCheckBox*>("chkJointPrint1")->isEnabled());
    EXPECT_FALSE(card->findChild<QCheckBox*>("chkJointPrint2")->isEnabled());

    // The company side: a tab chosen by hand does not change the print side.
    sides->setCurrentIndex(1);
    EXPECT_TRUE(company->isVisible());
    commit(company, QStringLiteral("山田商事"));
    // Joint fields are numbered through both sides, so number 6 is the first of the company side
    // and its print mark is m_companyJointPrint[0].
    commit(card->findChild<QLineEdit*>("edtJoint6"), QStringLiteral("部長"));
    auto* honorific6 = card->findChild<QComboBox*>("cmbJointHonorific6");
    // The box was unused while the joint name was empty; the text just committed is what enables
    // it.
    EXPECT_TRUE(honorific6->isEnabled());
    honorific6->setCurrentText(QStringLiteral("殿"));
    card->findChild<QCheckBox*>("chkJointPrint6")->setChecked(true);
    // Changing tabs, typing and ticking a print box have reported nothing so far.
    EXPECT_EQ(told, 0);

    // 勤務先 under 印刷 brings its tab forward and tells the postcard program.
    sides->setCurrentIndex(0);
    // The home tab was put back in front just before, so the change to index 1 can only come from
    // this button.
    card->findChild<QRadioButton*>("radPrintCompany")->click();
    EXPECT_EQ(sides->currentIndex(), 1);
    EXPECT_EQ(told, 1);
    click(card, "btnOverwrite");
    const addressbookrec_c* r = abk().store.GetRecord(1);
    // The print side uses the same numbers as the tabs: 1 is the company.
    EXPECT_EQ(r->m_printSide, 1);
    EXPECT_EQ(r->m_items[kItemCompany], "山田商事");
    EXPECT_EQ(r->m_items[57], "部長");
    EXPECT_EQ(r->m_items[62], "殿");
    EXPECT_EQ(r->m_companyJointPrint[0], 1);
    // The overwrite writes both sides, so the home joint name and its print mark must come through
    // unchanged.
    EXPECT_EQ(r->m_items[47], "花子");
    EXPECT_EQ(r->m_homeJointPrint[0], 1);
    card->close();
}

TEST_F(CardTest, CompanySectionAndTitleAreComboBoxesThatTakeWhatIsTyped)
{
    addressbookrec_c p = person();
    p.m_items[kItemCompany] = QStringLiteral("山田商事");
    CPropAddressbookCard* card = openCard(p);
    ASSERT_TRUE(card);
    // QApplication::focusWidget, used near the end, gives a widget only while its window is
    // active, so the test waits for that first.
    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    // The three boxes are on the company tab and would fail the isVisible check while the home tab
    // is in front.
    card->findChild<QTabWidget*>(QStringLiteral("tabSide"))->setCurrentIndex(1);
    // shown is the text the card must open with, empty where the record has none. limit is the
    // edit's maxLength in characters, not the byte limit applied when storing.
    struct Case
    {
        const char* name;
        int item;
        const char16_t* shown;
        const char16_t* typed;
        int limit;
    } cases[] = {{"edtCompany", kItemCompany, u"山田商事", u"山田物産", 60},
                 {"edtSection", kItemSection, u"", u"営業部", 60},
                 {"edtTitle", kItemTitle, u"", u"部長", 18}};
    for (const Case& c : cases) {
        auto* box = card->findChild<QComboBox*>(QString::fromLatin1(c.name));
        ASSERT_TRUE(box) << c.name;
        // Editable, with nothing listed; the stored text shows in its edit.
        EXPECT_TRUE(box->isEditable()) << c.name;
        EXPECT_TRUE(box->isVisible()) << c.name;
        EXPECT_EQ(box->count(), 0) << c.name;
        EXPECT_EQ(box->currentText(), QString::fromUtf16(c.shown)) << c.name;
        EXPECT_EQ(box->lineEdit()->maxLength(), c.limit) << c.name;
        // What is typed and confirmed with Enter stays the text and is not added to the list.
        box->lineEdit()->clear();
        // Cleared just before, since otherwise the commit would be added to the stored company
        // name.
        commit(box->lineEdit(), QString::fromUtf16(c.typed));
        // An editable combo box in Qt adds the typed text to its list on Enter by default, so the
        // count of 0 shows that this is turned off.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->count(), 0) << c.name;
        EXPECT_EQ(box->currentText(), QString::fromUtf16(c.typed)) << c.name;
    }
    // The honorific takes a typed one the same way; its nine entries stay.
    auto* honorific = card->findChild<QComboBox*>(QStringLiteral("CImeComboBox"));
    honorific->lineEdit()->clear();
    commit(honorific->lineEdit(), QStringLiteral("御一同様"));
    QTest::keyClick(honorific->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(honorific->count(), 9);
    EXPECT_EQ(honorific->lineEdit()->maxLength(), 60);
    // Enter stored nothing and asked nothing.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    // Enter in a dialog can press a default button; the card still being open and the old company
    // still in the store show that it did not.
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemCompany], "山田商事");
    click(card, "btnOverwrite");
    // Rules out the too-long message alone, so any other message shown on an overwrite does not
    // fail the test.
    EXPECT_FALSE(boxes.join(u'\n').contains(QStringLiteral("バイト以内")))
        << boxes.join(u'\n').toStdString();
    const addressbookrec_c* r = abk().store.GetRecord(1);
    for (const Case& c : cases)
        EXPECT_EQ(r->m_items[size_t(c.item)], QString::fromUtf16(c.typed)) << c.name;
    EXPECT_EQ(r->m_items[kItemHonorific], "御一同様");

    // A title of ten full-width characters is 20 bytes, two more than the item holds.
    auto* title = card->findChild<QComboBox*>(QStringLiteral("edtTitle"));
    // Puts the title out of sight, so that the card itself has to bring the company tab back.
    card->findChild<QTabWidget*>(QStringLiteral("tabSide"))->setCurrentIndex(0);
    // Ten characters fit the edit's maxLength of 18, so typing is not stopped. The byte count made
    // on storing, 10 x 2 = 20 against 18, is what refuses the text.
    title->lineEdit()->setText(QString(10, QChar(0x9577)));  // 長
    click(card, "btnOverwrite");
    EXPECT_TRUE(boxes.contains(QStringLiteral("18バイト以内で入力してください。")))
        << boxes.join(u'\n').toStdString();
    EXPECT_EQ(card->findChild<QTabWidget*>(QStringLiteral("tabSide"))->currentIndex(), 1);
    // Qt makes a combo box the focus proxy of its line edit, so the focus widget is the box itself
    // and not the edit with the selected text.
    EXPECT_EQ(QApplication::focusWidget(), title);
    EXPECT_EQ(title->lineEdit()->selectedText(), QString(10, QChar(0x9577)));
    // The title from the earlier overwrite is still there: a refused text leaves the stored one
    // alone.
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemTitle], "部長");
    card->close();
    abk().store.m_modified = 0;
}

TEST_F(CardTest, TheFixedSenderIsChosenFromTheSenderList)
{
    const QString profile = ProfilePath();
    // Deleting the section and then loading empties the sender list, so senders left from an
    // earlier run cannot shift the indexes checked below.
    platform::ini::deleteSection(profile, QStringLiteral("差出人"));
    platform::qln3cmn32::sender_load(profile);
    platform::qln3cmn32::CSender a, b;
    a.texts[0] = QStringLiteral("山田 一郎");
    b.texts[0] = QStringLiteral("山田 花子");
    // An index of -1 appends. The first call makes 山田 一郎 sender 0, the second makes 山田 花子 sender
    // 1.
    platform::qln3cmn32::sender_put(-1, a);
    platform::qln3cmn32::sender_put(-1, b);
    platform::qln3cmn32::sender_save();

    CPropAddressbookCard* card = openCard(person());
    ASSERT_TRUE(card);
    auto* fixed = card->findChild<QCheckBox*>(QStringLiteral("chkSender"));
    auto* name = card->findChild<QLineEdit*>(QStringLiteral("edtSender"));
    EXPECT_FALSE(fixed->isChecked());
    // Ticking the box asks for the sender; cancelling unticks it.
    whenModal(QStringLiteral("SenderListDialog"), [](QWidget* d) { click(d, "cmdCancel"); });
    // The click ticks the box before the dialog opens, so the unticked state afterwards is the
    // card taking the tick back.
    fixed->click();
    EXPECT_FALSE(fixed->isChecked());
    EXPECT_TRUE(name->text().isEmpty());
    // Choosing the second sender fixes it.
    whenModal(QStringLiteral("SenderListDialog"), [](QWidget* d) {
        d->findChild<QListWidget*>(QStringLiteral("lstSender"))->setCurrentRow(1);
        click(d, "cmdOK");
    });
    // This time the dialog is opened by the button. The box was not clicked, so it is the choice
    // that ticks it.
    click(card, "btnSender");
    EXPECT_TRUE(fixed->isChecked());
    EXPECT_EQ(name->text(), "山田 花子");
    click(card, "btnOverwrite");
    // m_sender is the index in the sender list counted from 0, so the second sender is 1.
    EXPECT_EQ(abk().store.GetRecord(1)->m_sender, 1);
    // Unticking clears it again.
    fixed->click();
    // No dialog handler is set for this click, because unticking asks nothing.
    EXPECT_TRUE(name->text().isEmpty());
    click(card, "btnOverwrite");
    // -1 stands for no fixed sender; 0 could not, being the first sender.
    EXPECT_EQ(abk().store.GetRecord(1)->m_sender, -1);
    card->close();
    platform::ini::deleteSection(profile, QStringLiteral("差出人"));
}

TEST_F(CardTest, EntryDialogCancelWritesNothingAndTooLongTextsAreRefused)
{
    addressbookrec_c p = person();
    // The second mail address. The selection 2 counts dialog rows from 1, yet the list shows just
    // this one address, so its list index is 0.
    p.m_items[36] = QStringLiteral("b@example.jp");
    p.m_mailSel = 2;
    CPropAddressbookCard* card = openCard(p);
    ASSERT_TRUE(card);
    auto* list = card->findChild<QComboBox*>(QStringLiteral("cmbMail"));
    EXPECT_EQ(entries(list), QStringList{"b@example.jp"});
    EXPECT_EQ(list->currentIndex(), 0);

    whenModal(QStringLiteral("CEMailDlg"), [](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtAddress1"))->setText(QStringLiteral("a@x.jp"));
        static_cast<QDialog*>(d)->reject();
    });
    click(card, "btnMail");
    // The address typed before reject must not have reached the list.
    EXPECT_EQ(entries(list), QStringList{"b@example.jp"});

    // A description over 40 bytes (21 full-width characters) keeps the dialog open.
    bool stillOpen = false;
    whenModal(QStringLiteral("CEMailDlg"), [&](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtName2"))->setText(QString(21, QChar(0x3042)));
        // accept is virtual, so this call through QDialog runs the dialog's own length check,
        // which shows the message and does not close.
        static_cast<QDialog*>(d)->accept();
        // Has to be read before reject closes the dialog. The reject is needed too, as the click
        // on the card waits for the dialog to end.
        stillOpen = d->isVisible();
        static_cast<QDialog*>(d)->reject();
    });
    // The check below compares the whole list, so messages from before must be gone.
    boxes.clear();
    click(card, "btnMail");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes, QStringList{"40バイト以内で入力してください。"});
    card->close();
}

TEST_F(CardTest, ATextLongerThanItsItemHoldsIsToldAndNothingIsCut)
{
    // Adding: a name of 21 full-width characters is 42 bytes, two more than a name holds.
    frame->findChild<QAction*>(QStringLiteral("cmdNewRecord"))->trigger();
    auto* card = frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    ASSERT_TRUE(card);
    // Needed for the focus check below, as focusWidget is null while no window of the program is
    // active.
    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    auto* name = card->findChild<QLineEdit*>(QStringLiteral("CImeEdit"));
    const QString tooLong = QString(21, QChar(0x5C71));  // 山
    commit(name, tooLong);
    boxes.clear();
    click(card, "btnAdd");
    EXPECT_EQ(boxes, QStringList{QStringLiteral("40バイト以内で入力してください。")});
    EXPECT_EQ(abk().store.RecordCount(), 0);
    // The field keeps the 21 characters, so the user can shorten the text; it is not cut to fit.
    EXPECT_EQ(name->text(), tooLong);
    EXPECT_EQ(QApplication::focusWidget(), name);
    // Twenty characters are 40 bytes, exactly the limit, which is still accepted.
    name->setText(tooLong.left(20));
    boxes.clear();
    click(card, "btnAdd");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    // An ASSERT, because the next line reads record 1 and must not run without it.
    ASSERT_EQ(abk().store.RecordCount(), 1);
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemName], tooLong.left(20));
    abk().store.m_modified = 0;
}

TEST_F(CardTest, AnOverwriteOfATextTooLongShowsItOnItsTabAndStoresNothing)
{
    // The company address on its tab, the card shown on the home tab.
    auto* card = openCard(person());
    ASSERT_TRUE(card);
    auto* sides = card->findChild<QTabWidget*>(QStringLiteral("tabSide"));
    auto* office = card->findChild<CAddressEdit*>(QStringLiteral("edtAddress2"));
    // 61 x 2 = 122 bytes against the 120 the item holds.
    office->setText(QString(61, QChar(0x3042)));  // 122 bytes
    sides->setCurrentIndex(0);
    boxes.clear();
    click(card, "btnOverwrite");
    EXPECT_TRUE(boxes.contains(QStringLiteral("120バイト以内で入力してください。")))
        << boxes.join(u'\n').toStdString();
    // The home tab was in front when the overwrite was clicked, so the card has changed to the tab
    // of the refused text.
    EXPECT_EQ(sides->currentIndex(), 1);
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemAddress2], QString());
    // 60 x 2 = 120 bytes, just at the limit, and now the same overwrite stores it.
    office->setText(QString(60, QChar(0x3042)));
    click(card, "btnOverwrite");
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemAddress2], QString(60, QChar(0x3042)));
    abk().store.m_modified = 0;
}

TEST_F(CardTest, AnAddressTakesASecondLineForTheBuilding)
{
    frame->findChild<QAction*>(QStringLiteral("cmdNewRecord"))->trigger();
    auto* card = frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    ASSERT_TRUE(card);
    commit(card->findChild<QLineEdit*>(QStringLiteral("CImeEdit")), QStringLiteral("山田"));
    auto* address = card->findChild<CAddressEdit*>(QStringLiteral("edtAddress"));
    ASSERT_TRUE(address);
    commit(address, QStringLiteral("東京都港区芝1-1"));
    // In this field Enter starts a new line, where in the combo boxes it merely confirms the text.
    QTest::keyClick(address, Qt::Key_Return);
    commit(address, QStringLiteral("芝ハイツ101"));
    EXPECT_EQ(address->document()->blockCount(), 2);
    click(card, "btnAdd");
    ASSERT_EQ(abk().store.RecordCount(), 1);
    // The two lines are joined by CR LF in the store, not by the single line feed common in Qt
    // texts.
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemAddress],
              QStringLiteral("東京都港区芝1-1\r\n芝ハイツ101"));
    click(card, "btnClose");
    // A deferred delete waits for the event loop, which does not run here by itself. Sending it
    // now removes the closed card, so the findChild below cannot find the old one under the same
    // name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again, the address shows on its two lines; the tab key moves on.
    frame->list()->SelectRow(1);
    frame->findChild<QAction*>(QStringLiteral("cmdEditRecord"))->trigger();
    card = frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    ASSERT_TRUE(card);
    address = card->findChild<CAddressEdit*>(QStringLiteral("edtAddress"));
    EXPECT_EQ(address->document()->blockCount(), 2);
    // Read back as it was stored: text() joins the lines with CR LF, so opening and overwriting
    // does not change an address.
    EXPECT_EQ(address->text(), QStringLiteral("東京都港区芝1-1\r\n芝ハイツ101"));
    // Without this a Qt text editor of several lines takes the tab key as a character of the text.
    EXPECT_TRUE(address->tabChangesFocus());
    // The joint honorifics are named by their items when pointed at.
    EXPECT_EQ(card->findChild<QComboBox*>(QStringLiteral("cmbJointHonorific1"))->toolTip(),
              abk().store.ItemName(18));
    // ItemName is asked for 18 and 20, although these two boxes store their texts in m_items[52]
    // and m_items[62].
    EXPECT_EQ(card->findChild<QComboBox*>(QStringLiteral("cmbJointHonorific6"))->toolTip(),
              abk().store.ItemName(20));
    abk().store.m_modified = 0;
}

TEST_F(CardTest, CountryCodesSelectKnownCodesAndStoreTheChoice)
{
    // With 207 entries the last index is 206, which is where the first case expects code 996.
    EXPECT_EQ(CountryCodes().size(), 207u);
    // An index of -1 means no such country, expected for 0, an empty text, an unknown number and
    // letters. -2 is a mark of this table alone: the position is not fixed here and is looked up
    // instead.
    struct Case
    {
        const char* stored;
        int index;
    } cases[] = {{"996", 206}, {"81", -2}, {"0", -1}, {"", -1}, {"12345", -1}, {"abc", -1}};
    for (const Case& c : cases) {
        const int want = c.index == -2 ? CountryIndexOf(QStringLiteral("81")) : c.index;
        EXPECT_EQ(CountryIndexOf(QString::fromLatin1(c.stored)), want) << c.stored;
    }
    // Ties code 81 to its country by name, since its case in the loop takes the expected index
    // from the lookup itself.
    EXPECT_EQ(QString::fromUtf16(CountryCodes()[size_t(CountryIndexOf("81"))].name), "日本");

    addressbookrec_c p = person();
    p.m_items[kItemCountry] = QStringLiteral("996");
    p.m_items[kItemCountry2] = QStringLiteral("0");
    CPropAddressbookCard* card = openCard(p);
    ASSERT_TRUE(card);
    auto* home = card->findChild<QComboBox*>(QStringLiteral("cmbCountry"));
    auto* office = card->findChild<QComboBox*>(QStringLiteral("cmbCountry2"));
    EXPECT_EQ(home->currentText(), "ｷﾙｷﾞｽ共和国 (996)");
    EXPECT_EQ(office->currentIndex(), -1);
    // The entries carry their code as a number in the item data, so a country can be chosen
    // without knowing its position.
    home->setCurrentIndex(home->findData(33));
    click(card, "btnOverwrite");
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemCountry], "33");
    // With no country chosen the overwrite writes -1, so the 0 the record came with is replaced.
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemCountry2], "-1");
    card->close();
}

}  // namespace
}  // namespace addressbook
