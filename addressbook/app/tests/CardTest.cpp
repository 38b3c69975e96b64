#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/data/basNames.h"

namespace addressbook {
namespace {

using test::click;
using test::whenModal;

class CardTest : public ::testing::Test, public test::FrameFixture
{
protected:
    CPropAddressbookCard* openCard(const addressbookrec_c& r)
    {
        abk().store.AddRecord(r, true);
        frame->Refresh();
        frame->list()->SelectRow(1);
        frame->findChild<QAction*>(QStringLiteral("cmdEditRecord"))->trigger();
        return frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    }
    static addressbookrec_c person()
    {
        addressbookrec_c r;
        r.m_items[kItemReading] = QStringLiteral("やまだ");
        r.m_items[kItemName] = QStringLiteral("山田 太郎");
        return r;
    }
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
    whenModal(QStringLiteral("CKeitaiDlg"), [](QWidget* d) {
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("edtAddress2")),
                         QStringLiteral("090-2222-2222"));
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("edtAddress4")),
                         QStringLiteral("090-4444-4444"));
        d->findChild<QLineEdit*>(QStringLiteral("edtName4"))->setText(QStringLiteral("仕事"));
        static_cast<QDialog*>(d)->accept();
    });
    click(card, "btnMobile");
    EXPECT_EQ(entries(list), (QStringList{"090-2222-2222", "090-4444-4444 (仕事)"}));
    // The first filled row became the main number; choosing the fourth makes it the main one.
    EXPECT_EQ(list->currentIndex(), 0);
    list->setCurrentIndex(1);
    emit list->activated(1);
    click(card, "btnOverwrite");
    const addressbookrec_c* r = abk().store.GetRecord(1);
    EXPECT_EQ(r->m_items[28], "090-2222-2222");
    EXPECT_EQ(r->m_items[30], "090-4444-4444");
    EXPECT_EQ(r->m_items[34], "仕事");
    EXPECT_EQ(r->m_mobileSel, 4);
    card->close();
}

TEST_F(CardTest, EntryDialogCancelWritesNothingAndTooLongTextsAreRefused)
{
    addressbookrec_c p = person();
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
    EXPECT_EQ(entries(list), QStringList{"b@example.jp"});

    // A description over 40 bytes (21 full-width characters) keeps the dialog open.
    bool stillOpen = false;
    whenModal(QStringLiteral("CEMailDlg"), [&](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtName2"))->setText(QString(21, QChar(0x3042)));
        static_cast<QDialog*>(d)->accept();
        stillOpen = d->isVisible();
        static_cast<QDialog*>(d)->reject();
    });
    boxes.clear();
    click(card, "btnMail");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes, QStringList{"40バイト以内で入力してください。"});
    card->close();
}

TEST_F(CardTest, CountryCodesSelectKnownCodesAndStoreTheChoice)
{
    EXPECT_EQ(CountryCodes().size(), 207u);
    struct Case
    {
        const char* stored;
        int index;
    } cases[] = {{"996", 206}, {"81", -2}, {"0", -1}, {"", -1}, {"12345", -1}, {"abc", -1}};
    for (const Case& c : cases) {
        const int want = c.index == -2 ? CountryIndexOf(QStringLiteral("81")) : c.index;
        EXPECT_EQ(CountryIndexOf(QString::fromLatin1(c.stored)), want) << c.stored;
    }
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
    home->setCurrentIndex(home->findData(33));
    click(card, "btnOverwrite");
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemCountry], "33");
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemCountry2], "-1");
    card->close();
}

}  // namespace
}  // namespace addressbook
