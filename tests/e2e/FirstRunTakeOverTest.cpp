// The first start of the installed suite on a machine where a version-5 installation lies in
// the home folder: the panel runs the first data set-up, the utility's take-over wizard comes up,
// the family is typed in it, and the real installed applications take over what is theirs.
// Whatever an application makes of the older folder, the family typed in the wizard stays in
// the common folder's "Family.mdb", and an application that fails is named in a message. Under
// the usual umasks, nothing the take-over made is left to the machine's other accounts.
#include "suiteutil/data/tests/OldFixtures.h"
#include "tests/e2e/DataRights.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using namespace e2e;

// Every program whose window probe may show a box during the take-over.
const QStringList kPrograms = {"suiteutil",  "socialbook", "dailylog",    "organizer",
                               "homeledger", "recipebook", "lifeplanner", "infopanel"};

class FirstRunTakeOver : public InstalledSuite, public ::testing::WithParamInterface<int>
{
protected:
    // Answers every message box any program shows (OK, else Yes) until done() holds; each box
    // is kept as "program|title|text".
    bool answeringEveryBox(const std::function<bool()>& done, int seconds)
    {
        return waitFor(
            [&] {
                for (const QString& program : kPrograms) {
                    const Probe probe(m_root + "probe/" + program + ".sock");
                    for (const QJsonValue& w : probe.windows()) {
                        const QJsonObject o = w.toObject();
                        if (o.value("class").toString() != QLatin1String("QMessageBox")) continue;
                        boxes << program + u'|' + o.value("title").toString() + u'|' +
                                     o.value("text").toString();
                        const QStringList buttons = probe.messageButtons();
                        pictureFront(probe, QStringLiteral("takeover-box-%1").arg(boxes.size()));
                        probe.answer(buttons.contains("OK") ? "Ok" : "Yes");
                        break;
                    }
                }
                return done();
            },
            seconds);
    }

    QStringList members() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(m_data + "/com/", "Family.mdb")) return {"<no Family.mdb>"};
        const int16_t h = db.RcOpen("SELECT *", "FROM 家族メンバー", "ORDER BY DispNo");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << db.GetData(h, "KazokuNm", "").toString() + u':' +
                       QString::number(db.GetData(h, "BirthDate", 0).toInt());
        if (h > 0) db.RcClose(h);
        db.DbClose();
        return out;
    }

    QStringList boxes;
};

TEST_P(FirstRunTakeOver, TheFamilyTypedInTheWizardIsThereAfterTheRealApplicationsTookOver)
{
    const rights::Umask umask{mode_t(GetParam())};
    ASSERT_NO_FATAL_FAILURE(install());
    const QString older = m_root + "home/orbdata5/";
    ASSERT_NO_FATAL_FAILURE(suiteutil::oldfixtures::writeVersionFive(older));
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe utility(m_root + "probe/suiteutil.sock");
    auto run = start();

    // The older installation found in the home folder, offered in the first step.
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmDataConv22"); }, 180))
        << utility.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    picture(utility, "frmDataConv22", "takeover-1-older-installation");
    ASSERT_TRUE(utility.click("cmdNavi_1"));
    // The standard-value persons: "花子" has no member yet and becomes one.
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmDataConv5"); }, 60))
        << utility.describe().toStdString();
    picture(utility, "frmDataConv5", "takeover-2-matching");
    ASSERT_TRUE(utility.click("cmdNavi_1"));
    // The members' details: the grandfather's birth date was never known and is typed.
    ASSERT_TRUE(waitFor([&] { return utility.shown("frmDataConv6"); }, 60))
        << utility.describe().toStdString();
    const int rows = utility.rows("grdFamilyNm");
    QStringList listed;
    for (int r = 1; r < rows; ++r) {
        const QString name = utility.cell("grdFamilyNm", r, 1);
        listed << name;
        if (name != QStringLiteral("祖父")) continue;
        for (const auto& [col, text] :
             {std::pair{2, QStringLiteral("1935")}, std::pair{3, QStringLiteral("4")},
              std::pair{4, QStringLiteral("1")}}) {
            ASSERT_TRUE(utility.clickCell("grdFamilyNm", r, col));
            ASSERT_TRUE(utility.type("grdFamilyNm", text));
            ASSERT_TRUE(utility.key("grdFamilyNm", "Return"));
        }
    }
    EXPECT_TRUE(listed.contains(QStringLiteral("祖父"))) << listed.join(' ').toStdString();
    picture(utility, "frmDataConv6", "takeover-3-details");
    ASSERT_TRUE(utility.click("cmdNavi_1"));
    ASSERT_TRUE(waitFor(
        [&] {
            return utility.messageBox() ==
                   QStringLiteral("旧バージョンのデータ読み込みを開始します。");
        },
        30))
        << utility.describe().toStdString();
    ASSERT_TRUE(utility.answerJapanese("Ok"));

    // The applications take over what is theirs; every box on the way is answered and kept.
    ASSERT_TRUE(answeringEveryBox([&] { return panel.shown("frmPanel"); }, 900))
        << "the panel did not come up after the take-over:\n"
        << boxes.join('\n').toStdString() << "\n"
        << utility.describe().toStdString();
    picture(panel, "frmPanel", "takeover-4-panel");
    std::printf("boxes of the take-over:\n%s\n", qPrintable(boxes.join('\n')));

    // The members as the wizard stored them: the grandfather with the birth date typed.
    EXPECT_EQ(members(), (QStringList{QStringLiteral("父:19600505"), QStringLiteral("母:19650310"),
                                      QStringLiteral("祖父:19350401")}));
    // The daily log took its diary over; the ledger reported a failure with the older folder's
    // ledger list and is named in the utility's box; the applications with no older files of
    // their own were not asked and showed nothing.
    const QString failed = QStringLiteral(
        "suiteutil|ユーティリティ|次の機能の旧データを引き継げませんでした。\n\n家計簿\n");
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) {
        return b.startsWith(failed);
    })) << boxes.join('\n').toStdString();
    for (const QString& box : boxes)
        EXPECT_TRUE(box.startsWith(QStringLiteral("suiteutil|"))) << box.toStdString();
    // Nothing of the family was moved aside.
    EXPECT_TRUE(QDir(m_data).entryList({QStringLiteral("OldData*")}, QDir::Dirs).isEmpty())
        << QDir(m_data).entryList().join(' ').toStdString();
    // The members typed in the wizard, and everything else taken over, stay the family's.
    const QStringList open = rights::openToOthers({m_data});
    EXPECT_TRUE(open.isEmpty()) << open.size() << " entries:\n" << open.join(u'\n').toStdString();
    int code = -1;
    const QString family = m_data + "/com/Family.mdb";
    EXPECT_TRUE(rights::wasRead(family, rights::readWith(family, false, &code), code));
    const QStringList readOther = rights::readByOther(m_root, {m_data});
    EXPECT_TRUE(readOther.isEmpty()) << readOther.size() << " entries:\n"
                                     << readOther.join(u'\n').toStdString();
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

INSTANTIATE_TEST_SUITE_P(
    Umasks, FirstRunTakeOver, ::testing::Values(022, 002),
    [](const ::testing::TestParamInfo<int>& info) {
        return "umask" + QStringLiteral("%1").arg(info.param, 3, 8, QChar(u'0')).toStdString();
    });

}  // namespace
