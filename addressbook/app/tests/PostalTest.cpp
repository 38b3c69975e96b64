/*
 * Drives the postal-code features through their own widgets: the dictionary dialog, the lookup
 * buttons on the card, and the batch conversion with its result window. Tests find widgets by
 * object name and check fields, stored records or the message texts gathered in boxes. A modal
 * dialog blocks the click or trigger that opens it, so its whenModal handler is set beforehand and
 * has to close the dialog itself. The expected values rest on the dictionary's rows: 060004 begins
 * two codes, 0600041 and 0600042, while 1000001 is a single hit.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CPostalBatchDlg.h"
#include "addressbook/app/CPostalDictionaryDlg.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/app/PostalDictionary.h"
#include "addressbook/app/ShortenedTextDelegate.h"
#include "platform/ini/Profile.h"

namespace addressbook {
namespace {

using test::click;
using test::whenModal;

class PostalTest : public ::testing::Test, public test::FrameFixture
{
protected:
    // The settings live in a file and one test below leaves changed ones there, so each test
    // starts by writing default ones.
    PostalTest() { WriteDictionarySettings({}); }
    // The command returns with the card still open, so the card is then found among the frame's
    // children. Null if none opened.
    CPropAddressbookCard* newCard()
    {
        frame->findChild<QAction*>(QStringLiteral("cmdNewRecord"))->trigger();
        return frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    }
    static QLineEdit* edit(QWidget* in, const char* name)
    {
        return in->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    // findChild matches the type as well as the name, so address fields are asked for as
    // CAddressEdit.
    static CAddressEdit* addressEdit(QWidget* in, const char* name)
    {
        return in->findChild<CAddressEdit*>(QString::fromLatin1(name));
    }
};

TEST_F(PostalTest, DictionaryDialogSearchesAndHandsBackTheChosenRow)
{
    CPostalDictionaryDlg dlg(frame);
    auto* hits = dlg.findChild<QTableWidget*>(QStringLiteral("CGridListCtrl"));
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("btnOK"));
    dlg.SetSearchText(QString());
    // An empty search lists nothing rather than the whole dictionary.
    EXPECT_EQ(hits->rowCount(), 0);
    EXPECT_FALSE(ok->isEnabled());

    // A code prefix: several rows, the first selected.
    dlg.SetSearchText(QStringLiteral("060004"));
    ASSERT_EQ(hits->rowCount(), 2);
    EXPECT_EQ(dlg.resultCode(), "0600041");
    // The result follows the selection at once, without OK being pressed.
    hits->selectRow(1);
    EXPECT_EQ(dlg.resultCode(), "0600042");
    EXPECT_EQ(dlg.resultAddress(), "北海道札幌市中央区大通西");
    EXPECT_TRUE(ok->isEnabled());

    // Nothing found: the list is empty and OK stays off.
    edit(&dlg, "edtSearch")->setText(QStringLiteral("存在しない町名"));
    click(&dlg, "btnSearch");
    EXPECT_EQ(hits->rowCount(), 0);
    EXPECT_FALSE(ok->isEnabled());
    dlg.reject();
    EXPECT_TRUE(dlg.resultCode().isEmpty());
    EXPECT_TRUE(dlg.resultAddress().isEmpty());
}

TEST_F(PostalTest, TextsWiderThanTheirColumnEndInThreeDots)
{
    const QFontMetrics m(frame->font());
    const QString place = QStringLiteral("北海道札幌市");
    // Widths are measured in the frame's font, so the cases fit whatever font the machine has. At
    // exactly this width three characters and the dots fit; one pixel less costs another
    // character. One pixel short of the full text costs only the last character, because the three
    // dots are narrower than one ideograph.
    const int cut = m.horizontalAdvance(QStringLiteral("北海道..."));
    struct Case
    {
        int width;
        QString shown;
    } cases[] = {
        {m.horizontalAdvance(place), place},
        {m.horizontalAdvance(place) - 1, QStringLiteral("北海道札幌...")},
        {cut, QStringLiteral("北海道...")},
        {cut - 1, QStringLiteral("北海...")},
        // Too narrow even for one character and the dots: one character all the same.
        {1, QStringLiteral("北...")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenedTextDelegate::ShortenToWidth(place, m, c.width), c.shown) << c.width;
    // The rule of at least one character does not apply to an empty text, which stays empty
    // without dots.
    EXPECT_EQ(ShortenedTextDelegate::ShortenToWidth(QString(), m, 0), QString());

    // Both postal-code lists draw their cells so.
    CPostalDictionaryDlg dictionary(frame);
    CPostalBatchResultDlg results(frame);
    // The lists are found under different types, hence the casts to their common base. A list that
    // is not found stays null through the cast and stops at the ASSERT.
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(
              dictionary.findChild<QTableWidget*>(QStringLiteral("CGridListCtrl"))),
          static_cast<QAbstractItemView*>(
              results.findChild<QAbstractItemView*>(QStringLiteral("CFullRowListCtrl")))}) {
        ASSERT_NE(list, nullptr);
        EXPECT_NE(qobject_cast<ShortenedTextDelegate*>(list->itemDelegate()), nullptr)
            << list->objectName().toStdString();
    }
}

TEST_F(PostalTest, SettingsDialogWritesTheFileAndDroppedPrefecturesNeedExactlyYes)
{
    CPostalDictionaryDlg dlg(frame);
    whenModal(QStringLiteral("CPostalDictSettingsDlg"), [](QWidget* d) {
        d->findChild<QRadioButton*>(QStringLiteral("optFive"))->setChecked(true);
        d->findChild<QCheckBox*>(QStringLiteral("chkDropPrefecture"))->setChecked(true);
        static_cast<QDialog*>(d)->accept();
    });
    click(&dlg, "btnSettings");
    const QString f = PostalSettingsPath();
    // Read straight from the file, so that the section, the keys and the stored words are pinned,
    // not just a round trip through ReadDictionarySettings.
    EXPECT_EQ(platform::ini::getString(f, "Configration", "Zipcode"), "5");
    EXPECT_EQ(platform::ini::getString(f, "Configration", "Remove prefecture"), "Yes");
    EXPECT_EQ(ReadDictionarySettings().codeLength, 5);

    // With the prefecture dropped OK hands back the address without it.
    dlg.SetSearchText(QStringLiteral("1000001"));
    // The row reads 東京都千代田区千代田; without its prefecture 東京都 that leaves 千代田区千代田.
    click(&dlg, "btnOK");
    EXPECT_EQ(dlg.resultAddress(), "千代田区千代田");
    // The table has no 5-digit codes: the 7-digit one is kept rather than nothing.
    EXPECT_EQ(dlg.resultCode(), "1000001");

    // The comparison is exact to the letter case: a lower-case yes counts as not set.
    platform::ini::writeString(f, "Configration", "Remove prefecture", "yes");
    EXPECT_FALSE(ReadDictionarySettings().dropPrefecture);
    // A text that does not begin with a prefecture comes back unchanged.
    EXPECT_EQ(RemovePrefecture(QStringLiteral("千代田区千代田1-1")), "千代田区千代田1-1");
    // Blanks, tabs and line breaks go wherever they stand, not only at the ends.
    EXPECT_EQ(PostalKey(QStringLiteral(" 東京都 千代田区\r\n千代田\t")), "東京都千代田区千代田");
}

TEST_F(PostalTest, CardLooksUpCodesAndAddressesAsTheUserTypesThem)
{
    CPropAddressbookCard* card = newCard();
    ASSERT_TRUE(card);
    auto* postal = edit(card, "edtPostal");
    auto* address = addressEdit(card, "edtAddress");

    // One hit, empty address: the place is filled in.
    postal->setText(QStringLiteral("1000001"));
    click(card, "btnPostalLookup");
    EXPECT_EQ(address->text(), "東京都千代田区千代田");
    // One hit, the place already in the address with a house number: kept.
    address->setText(QStringLiteral("東京都千代田区千代田1-1"));
    click(card, "btnPostalLookup");
    // Writing the found place over the field would lose the house number 1-1.
    EXPECT_EQ(address->text(), "東京都千代田区千代田1-1");

    // No hit.
    postal->setText(QStringLiteral("9999999"));
    // boxes keeps growing through a test, so it is emptied before a step whose messages are
    // compared as a whole list.
    boxes.clear();
    click(card, "btnPostalLookup");
    EXPECT_EQ(boxes, QStringList{"該当するデータがありません。郵便番号を確かめてください。"});

    // The address with blanks and a line break still finds its single code.
    address->setText(QStringLiteral("東京都 千代田区　千代田"));
    click(card, "btnAddressLookup");
    // The field still held 9999999, so the lookup has to overwrite a code here, not just fill an
    // empty field.
    EXPECT_EQ(postal->text(), "1000001");
    // A typed code that the found one completes is completed without a word; another typed
    // code is replaced only when the family says yes.
    postal->setText(QStringLiteral("１００"));
    boxes.clear();
    click(card, "btnAddressLookup");
    EXPECT_EQ(postal->text(), "1000001");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    postal->setText(QStringLiteral("1234567"));
    // This answerer takes the place of the one before it, so it has to add the prompt to boxes
    // itself.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        boxes << r.prompt;
        return int16_t(common::basModalShow::vbNo);
    });
    click(card, "btnAddressLookup");
    EXPECT_EQ(postal->text(), "1234567");
    // boxes was empty after the step above, so one entry means the question was asked exactly
    // once.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first(), "入力されている郵便番号「1234567」を「1000001」に置き換えますか？");
    // Stays in place to the end of the test, so it also records the not-found message checked
    // last.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        boxes << r.prompt;
        return int16_t(common::basModalShow::vbYes);
    });
    click(card, "btnAddressLookup");
    EXPECT_EQ(postal->text(), "1000001");

    // Two hits: the dictionary dialog opens on the code and the user picks the second row.
    postal->setText(QStringLiteral("060004"));
    address->clear();
    whenModal(QStringLiteral("CPostalDictionaryDlg"), [](QWidget* d) {
        d->findChild<QTableWidget*>(QStringLiteral("CGridListCtrl"))->selectRow(1);
        click(d, "btnOK");
    });
    click(card, "btnPostalLookup");
    EXPECT_EQ(postal->text(), "0600042");
    EXPECT_EQ(address->text(), "北海道札幌市中央区大通西");

    // Several hits for a typed address: the chosen place comes in, the house number stays.
    for (const QString& typed : {QStringLiteral("北海道札幌市中央区大通西１０丁目"),
                                 QStringLiteral("北海道 札幌市中央区 大通西１０丁目")}) {
        // Emptied so that the code from the round before can neither satisfy the check nor raise
        // the replace question.
        postal->clear();
        address->setText(typed);
        whenModal(QStringLiteral("CPostalDictionaryDlg"), [](QWidget* d) {
            auto* grid = d->findChild<QTableWidget*>(QStringLiteral("CGridListCtrl"));
            // Looks for the code in every cell, so neither its row nor its column is assumed;
            // item() is null for a cell never filled.
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int col = 0; col < grid->columnCount(); ++col)
                    if (grid->item(row, col) && grid->item(row, col)->text() == "0600042")
                        grid->selectRow(row);
            click(d, "btnOK");
        });
        click(card, "btnAddressLookup");
        EXPECT_EQ(postal->text(), "0600042") << typed.toStdString();
        EXPECT_EQ(address->text(), "北海道札幌市中央区大通西１０丁目") << typed.toStdString();
    }

    // Company side, address not found.
    addressEdit(card, "edtAddress2")->setText(QStringLiteral("存在しない町名"));
    boxes.clear();
    click(card, "btnAddressLookup2");
    EXPECT_EQ(boxes, QStringList{"該当するデータがありません。住所を確かめてください。"});
    card->close();
}

}  // namespace
}  // namespace addressbook

namespace addressbook {
namespace {

class PostalBatchTest : public PostalTest
{
protected:
    // Writes straight into the store, so the caller has to refresh the frame afterwards. The name
    // doubles as the reading. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void add(const char* name, const char* code, const char* address, const char* code2 = "",
             const char* address2 = "", int rflag = 0)
    {
        addressbookrec_c r;
        r.m_rflag = rflag;
        r.m_items[kItemReading] = QString::fromUtf8(name);
        r.m_items[kItemName] = QString::fromUtf8(name);
        r.m_items[kItemPostal] = QString::fromUtf8(code);
        r.m_items[kItemAddress] = QString::fromUtf8(address);
        r.m_items[kItemPostal2] = QString::fromUtf8(code2);
        r.m_items[kItemAddress2] = QString::fromUtf8(address2);
        ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    }
    // Positions in the store count from 1. Returns the first record of that name, or null if there
    // is none, so a test that uses it needs distinct names.
    const addressbookrec_c* byName(const char* name)
    {
        for (int p = 1; p <= abk().store.VisibleCount(); ++p)
            if (abk().store.GetRecord(p)->m_items[kItemName] == QString::fromUtf8(name))
                return abk().store.GetRecord(p);
        return nullptr;
    }
};

TEST_F(PostalBatchTest, ConvertsSettledCodesAndListsTheRest)
{
    add("あ", "1234567", "東京都千代田区千代田");  // 7 characters: left alone
    // looked up by its place; added since the book was handed over
    add("い", "123-4567", "東京都千代田区千代田1-1", "", "", 2);
    add("う", "", "北海道札幌市中央区大通東", "", "東京都 千代田区千代田");  // both sides
    add("え", "", "");                                                       // nothing to do
    add("お", "", "大通", "", "", 2);  // many hits: listed; added since the hand-over
    frame->Refresh();
    frame->setPostalBatchInterval(5);
    // Starting at -1 makes the checks fail if the handler never ran.
    int converted = -1, failed = -1;
    QString button, status;
    whenModal(QStringLiteral("CPostalBatchDlg"), [&](QWidget* d) {
        auto* dlg = static_cast<CPostalBatchDlg*>(d);
        // Waiting this way keeps events running, which the batch needs to advance. EXPECT rather
        // than ASSERT: a fatal failure would leave the handler with the dialog still open, and the
        // trigger below would not return.
        EXPECT_TRUE(QTest::qWaitFor([dlg] { return !dlg->running(); }, 10000));
        // Copied out while the dialog is open; the checks run after it has closed.
        converted = dlg->converted();
        failed = dlg->failed();
        button = d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text();
        status = d->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
        click(d, "btnCancel");
    });
    frame->findChild<QAction*>(QStringLiteral("cmdPostalBatch"))->trigger();
    // Records are counted, not codes: い and う make 2, although う had both its codes filled in.
    EXPECT_EQ(converted, 2);
    EXPECT_EQ(button, "閉じる");
    EXPECT_EQ(status, "郵便番号の変換が終了しました。");
    EXPECT_EQ(byName("あ")->m_items[kItemPostal], "1234567");
    // 123-4567 has 8 characters with its hyphen, so it is not taken as finished, and the address
    // decides. The house number 1-1 does not hinder the match.
    EXPECT_EQ(byName("い")->m_items[kItemPostal], "1000001");
    EXPECT_EQ(byName("う")->m_items[kItemPostal], "0600041");
    EXPECT_EQ(byName("う")->m_items[kItemPostal2], "1000001");
    // A changed record goes from 0 to 1, an untouched one stays 0, and one that was already 2
    // stays 2.
    EXPECT_EQ(byName("う")->m_rflag, 1);
    EXPECT_EQ(byName("え")->m_rflag, 0);
    EXPECT_EQ(byName("い")->m_rflag, 2);  // still goes back as a new card
    EXPECT_EQ(failed, 1);

    // The result window lists the unsettled rows; a double click fixes one through the
    // dictionary dialog.
    auto* results =
        frame->findChild<CPostalBatchResultDlg*>(QStringLiteral("CPostalBatchResultDlg"));
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->isVisible());
    ASSERT_EQ(results->rowCount(), 1);
    // Its rows name records by their place: while it is open the list's records stay put.
    auto enabled = [this](const char* name) {
        return frame->findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
    };
    for (const char* name : {"cmdNewRecord", "cmdDelete", "cmdAppend", "cmdEditRecord"})
        EXPECT_FALSE(enabled(name)) << name;
    whenModal(QStringLiteral("CPostalDictionaryDlg"), [](QWidget* d) {
        auto* hits = d->findChild<QTableWidget*>(QStringLiteral("CGridListCtrl"));
        // The address 大通 has many hits, so the wanted row is picked by the code in column 0 rather
        // than by a fixed index.
        for (int r = 0; r < hits->rowCount(); ++r)
            if (hits->item(r, 0)->text() == QLatin1String("0600042")) hits->selectRow(r);
        click(d, "btnOK");
    });
    auto* table = results->findChild<QTableWidget*>(QStringLiteral("CFullRowListCtrl"));
    int rowOfO = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 1)->text() == QStringLiteral("お")) rowOfO = r;
    ASSERT_GE(rowOfO, 0);
    // Called directly in place of the double click; it returns once the handler above has pressed
    // OK in the dictionary dialog.
    results->FixRow(rowOfO);
    EXPECT_EQ(results->rowCount(), 0);
    EXPECT_EQ(byName("お")->m_items[kItemPostal], "0600042");
    // The vague 大通 gives way to the full place of the chosen row.
    EXPECT_EQ(byName("お")->m_items[kItemAddress], "北海道札幌市中央区大通西");
    EXPECT_EQ(byName("お")->m_rflag, 2);
    results->close();
    for (const char* name : {"cmdNewRecord", "cmdDelete", "cmdAppend", "cmdEditRecord"})
        EXPECT_TRUE(enabled(name)) << name;
}

TEST_F(PostalBatchTest, CancelStopsAfterTheRecordAtHandAndNoFailureShowsNoResults)
{
    // Enough records that a loaded machine still cancels before the run ends.
    for (int i = 0; i < 20; ++i) add("か", "", "東京都千代田区千代田");
    frame->Refresh();
    frame->setPostalBatchInterval(200);
    int converted = -1;
    QString button;
    whenModal(QStringLiteral("CPostalBatchDlg"), [&](QWidget* d) {
        auto* dlg = static_cast<CPostalBatchDlg*>(d);
        // Cancelling only after the first conversion guarantees the lower bound checked below.
        EXPECT_TRUE(QTest::qWaitFor([dlg] { return dlg->converted() >= 1; }, 10000));
        click(d, "btnCancel");  // stops, the dialog stays
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([dlg] { return !dlg->running(); }, 10000));
        // Gives a run that had not really stopped time to go on before the count is read.
        QTest::qWait(500);
        converted = dlg->converted();
        button = d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text();
        click(d, "btnCancel");
    });
    frame->findChild<QAction*>(QStringLiteral("cmdPostalBatch"))->trigger();
    // Only bounds are checked, since how many records are done before the click depends on the
    // machine's speed.
    EXPECT_GE(converted, 1);
    EXPECT_LT(converted, 20);
    EXPECT_EQ(button, "閉じる");
    EXPECT_EQ(frame->findChild<CPostalBatchResultDlg*>(QStringLiteral("CPostalBatchResultDlg")),
              nullptr);
}

}  // namespace
}  // namespace addressbook
