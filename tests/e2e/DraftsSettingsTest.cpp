// The ledger's settings windows whose close asks to register what was typed (the automatic
// entries, the credit cards, the accounts and a salary definition) outlive the session's end
// (SIGTERM) with a box typed in: the installed ledger keeps what was typed as a draft in the
// data root, and its next start offers it, naming the ledger and the window; taken, the window
// opens from its menu again and shows what was typed, changed, so that its close asks to
// register it; declined, the draft is gone and nothing opens. The salary definition is the
// family's, written into the ledger by the ledger's own data code (family_fill).
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/DraftsHarness.h"

namespace {

using namespace e2e;

struct SettingsCase
{
    const char* name;
    int tab;            // the main window's tab whose window has the menu, -1 the one it opens on
    const char* entry;  // the menu's entry
    const char* window;
    const char* box;  // the box typed into
    const char* typed;
    const char* what;  // what the offer names
    bool take;
};

class SettingsDrafts : public LedgerDraftsSuite, public ::testing::WithParamInterface<SettingsCase>
{
protected:
    QString draftFolder() const { return m_data + "/Drafts/homeledger"; }
    QStringList drafts() const { return draftsIn(draftFolder()); }
    // The settings window opened from the menu as the family opens it; the salary definition
    // from the definitions list, on its first row, with 編集.
    static void openSettings(const Probe& ledger, const SettingsCase& c)
    {
        if (c.tab >= 0) {
            ASSERT_TRUE(ledger.click(QStringLiteral("ImgMainTabIcon_%1").arg(c.tab)));
            ASSERT_TRUE(waitFor([&] { return ledger.shown("grdKyuyo_0"); }, 30))
                << ledger.describe().toStdString();
        }
        ASSERT_TRUE(ledger.ok({{"op", "trigger"}, {"name", QLatin1String(c.entry)}}))
            << ledger.describe().toStdString();
        if (QLatin1String(c.window) == QLatin1String("frmKyuyoSet")) {
            ASSERT_TRUE(waitFor([&] { return ledger.shown("grdKyuyoNm"); }, 20))
                << ledger.describe().toStdString();
            ASSERT_TRUE(ledger.clickCell("grdKyuyoNm", 1, 1));
            ASSERT_TRUE(ledger.click("cmdEdit_1"));
        }
        ASSERT_TRUE(waitFor(
            [&] {
                return ledger.shown(QLatin1String(c.window)) && ledger.shown(QLatin1String(c.box));
            },
            20))
            << ledger.describe().toStdString();
    }
    static QString boxText(const Probe& ledger, const SettingsCase& c)
    {
        return ledger.find(QLatin1String(c.box)).value("text").toString();
    }
};

TEST_P(SettingsDrafts, WhatWasTypedIsKeptAtTheSessionsEndAndOfferedAtTheNextStart)
{
    const SettingsCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe ledger(m_root + "probe/homeledger.sock");
    auto run = start();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 90))
        << "the panel did not come up";
    ASSERT_TRUE(clickBottomIcon(panel, 3));
    ASSERT_NO_FATAL_FAILURE(ledgerFirstStart(ledger));
    if (c.tab >= 0) {
        ASSERT_TRUE(endLedger(ledger)) << ledger.describe().toStdString();
        QString out;
        ASSERT_EQ(runTool(QStringLiteral(FAMILY_FILL), {QStringLiteral("--ledger")}, &out), 0)
            << out.toStdString();
        ASSERT_TRUE(startLedger(panel, ledger, [&] { return ledger.shown("grdSuitou"); }))
            << ledger.describe().toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(openSettings(ledger, c));
    ASSERT_TRUE(ledger.click(QLatin1String(c.box)));
    ASSERT_TRUE(ledger.type(QLatin1String(c.box), typed));
    ASSERT_TRUE(waitFor([&] { return boxText(ledger, c).contains(typed); }, 10))
        << boxText(ledger, c).toStdString();

    ASSERT_NO_FATAL_FAILURE(endBySessionLeavingADraft(ledger, draftFolder()));

    // The next start offers it, naming the ledger and the window, before anything removes it.
    const QString what = QString::fromUtf8(c.what);
    const qsizetype shownBefore = messages().size();
    ASSERT_TRUE(startLedger(panel, ledger, [&] { return ledger.messageBox().contains(what); }))
        << ledger.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    const QString offer = ledger.messageBox();
    EXPECT_TRUE(offer.contains(QStringLiteral("下書き"))) << offer.toStdString();
    EXPECT_TRUE(offer.contains(QStringLiteral("「わが家」"))) << offer.toStdString();
    EXPECT_EQ(drafts().size(), 1) << "the draft went before it was answered";
    EXPECT_TRUE(ledger.shown("frmMain")) << "the offer is not in front of the ledger";
    // The picture's name carries the case's (stepPicture).
    pictureFront(ledger, QStringLiteral("drafts-settings-offer"));
    ASSERT_TRUE(ledger.answerJapanese(c.take ? "Yes" : "No"));
    if (c.take) {
        EXPECT_TRUE(waitFor(
            [&] {
                return ledger.shown(QLatin1String(c.window)) && boxText(ledger, c).contains(typed);
            },
            30))
            << ledger.describe().toStdString();
        // Its close asks to register it: what was typed came back changed.
        ASSERT_TRUE(ledger.ok({{"op", "close"}, {"name", QLatin1String(c.window)}}));
        EXPECT_TRUE(waitFor(
            [&] { return ledger.messageBox().contains(QStringLiteral("登録しますか")); }, 20))
            << ledger.describe().toStdString();
        ledger.answerJapanese("Cancel");
    } else {
        ASSERT_TRUE(waitFor([&] { return ledger.messageBox().isEmpty(); }, 20))
            << ledger.describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return ledger.shown("frmMain"); }, 30));
        EXPECT_FALSE(ledger.shown(QLatin1String(c.window)));
    }
    EXPECT_TRUE(waitFor([&] { return drafts().isEmpty(); }, 10))
        << drafts().join(", ").toStdString();
    // Offered once.
    const QStringList shown = messages().mid(shownBefore);
    EXPECT_EQ(shown.filter(what).size(), 1) << shown.join('\n').toStdString();
    const qint64 again = ledger.pid();
    if (again > 0) ::kill(pid_t(again), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SettingsDrafts,
    ::testing::Values(SettingsCase{"AutomaticEntries", -1, "mnuToolItem_3", "frmJidou", "txtBikou",
                                   "やちん", "の自動記入設定", true},
                      SettingsCase{"CreditCards", -1, "mnuToolItem_2", "frmCreditSet", "txt",
                                   "ひかりカード", "のクレジットカード設定", true},
                      SettingsCase{"Accounts", -1, "mnuToolItem_1", "frmKouzaSet", "Txt_0",
                                   "みどり銀行", "の口座設定", true},
                      SettingsCase{"AccountsDeclined", -1, "mnuToolItem_1", "frmKouzaSet", "Txt_0",
                                   "みどり銀行", "の口座設定", false},
                      SettingsCase{"SalaryDefinition", 2, "mnuToolItem_0", "frmKyuyoSet",
                                   "txtKyuyoNm", "賞", "の給与明細票設定", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
