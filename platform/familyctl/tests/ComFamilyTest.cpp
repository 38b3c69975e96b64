/*
 * Checks how members get into the family registry, first through FncAddMember and then through the
 * window that ComFamily opens. The tests work on a Family.mdb built in a temporary folder and read
 * the result back over a connection of their own, so they see what was stored and not what an
 * object remembers. Two pieces of state outlive a test unless it puts them back: the
 * LUMORA6_INSTALL_DIR variable and the editor set with ComFamily::SetEditor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include "platform/familyctl/ComFamily.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using namespace platform;

namespace {

// An entry of rows is the text inside VALUES(...), so it has to give all 15 columns in table
// order. The returned folder is joined directly to a file name by the callers and so must end in a
// separator.
QString makeRegistry(const QStringList& rows)
{
    const QString folder = platform::testing::makeTempFolder();
    jet::Error err;
    auto db = jet::Database::create(folder + "Family.mdb", &err);
    EXPECT_TRUE(db) << err.text.toStdString();
    QStringList sql = {
        "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
        "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
        "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
        "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))"};
    for (const QString& r : rows) sql << "INSERT INTO 家族メンバー VALUES(" + r + ")";
    for (const QString& s : sql) EXPECT_TRUE(db->execute(s, &err)) << err.text.toStdString();
    return folder;
}

// Gives a (KazokuCd, DispNo) pair for each row with this name, so a result of one pair also shows
// that the member was not stored twice. The name goes into the SQL as it is and must not contain a
// quote.
QList<QPair<int, int>> codes(const QString& folder, const QString& name)
{
    jet::Error err;
    auto db = jet::Database::open(folder + "Family.mdb", true, &err);
    auto rs = db->openRecordset(
        "SELECT KazokuCd, DispNo FROM 家族メンバー WHERE KazokuNm='" + name + "'", &err);
    QList<QPair<int, int>> out;
    while (rs && !rs->eof()) {
        out.append({rs->value(0).toInt(), rs->value(1).toInt()});
        rs->moveNext();
    }
    return out;
}

}  // namespace

TEST(FamilyControl, AddsMembersWithTheNextCodeAndPlace)
{
    struct Case
    {
        QStringList rows;
        int code;
        int disp;
    };
    // The second case has codes 3 and 5 and places 7 and -1. The new code is 5 + 1 = 6, since a
    // member off the list still holds its code, and the new place is 7 + 1 = 8.
    const QList<Case> cases = {
        {{}, 1, 1},
        {{"3, '太郎', 0, 0, 0, 0, 7, 0, '', 0, '', 0, '', 0, ''",
          "5, '花子', 0, 0, 0, 0, -1, 0, '', 0, '', 0, '', 0, ''"},
         6,
         8},
    };
    for (const Case& c : cases) {
        const QString folder = makeRegistry(c.rows);
        QString error;
        // The name is passed with blanks around it and looked up without them, so this also checks
        // the trimming.
        EXPECT_EQ(familyctl::FncAddMember(folder, "  次郎 ", &error), c.code);
        ASSERT_EQ(codes(folder, "次郎"), (QList<QPair<int, int>>{{c.code, c.disp}}));
    }
}

TEST(FamilyControl, RefusesAnEmptyNameAndARegistryWithNoTemplateToCopy)
{
    QString error;
    // A usable registry is given here, so the blank name is the sole reason for the result 0.
    EXPECT_EQ(familyctl::FncAddMember(makeRegistry({}), "  ", &error), 0);
    EXPECT_EQ(error, "名前を入力してください。");
    // An install without the registry's template.
    const QByteArray savedInstall = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", platform::testing::makeTempFolder("install").toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("LUMORA6_INSTALL_DIR", savedInstall); });
    EXPECT_EQ(familyctl::FncAddMember(platform::testing::makeTempFolder(), "太郎", &error), 0);
    EXPECT_EQ(error, "家族を登録できませんでした。");
}

// A fresh data root has no registry in its common folder yet: the first member is added to a
// copy of the install's template, which stays as it was.
TEST(FamilyControl, TheFirstMemberOfAFreshDataRootGoesIntoACopyOfTheTemplate)
{
    const QString root = platform::testing::makeTempFolder();
    const QString install = platform::testing::makeTempFolder("install");
    ASSERT_TRUE(QDir().mkpath(install + "Def/Comdef"));
    // The template is an empty registry, so the first member must get code 1 and place 1.
    ASSERT_TRUE(QFile::copy(makeRegistry({}) + "Family.mdb", install + "Def/Comdef/Family.mdb"));
    const QByteArray savedInstall = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("LUMORA6_INSTALL_DIR", savedInstall); });
    QString error;
    EXPECT_EQ(familyctl::FncAddMember(root + "com/", "太郎", &error), 1) << error.toStdString();
    EXPECT_EQ(codes(root + "com/", "太郎"), (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_TRUE(codes(install + "Def/Comdef/", "太郎").isEmpty());
}

TEST(FamilyControl, TheRegistrationWindowAddsAndSignalsTheChange)
{
    const QString folder = makeRegistry({});
    familyctl::ComFamily fam;
    fam.setComFolder(folder);
    QSignalSpy changed(&fam, &familyctl::ComFamily::FamilyChange);
    // FamilyEdit blocks in the dialog's own event loop, so the action has to be queued before the
    // call. The same holds for the inner timer, because the click on cmdAdd returns once the
    // member window has closed.
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        ASSERT_TRUE(dlg);
        QTimer::singleShot(0, [] {
            QWidget* member = QApplication::activeModalWidget();
            ASSERT_TRUE(member);
            member->findChild<QLineEdit*>("txtKazokuNm")->setText("三郎");
            member->findChild<QPushButton*>("cmdOK")->click();
        });
        dlg->findChild<QPushButton*>("cmdAdd")->click();
        dlg->findChild<QPushButton*>("cmdClose")->click();
    });
    EXPECT_TRUE(fam.FamilyEdit(nullptr, 1));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(codes(folder, "三郎").size(), 1);
}

TEST(FamilyControl, AnEditorTakesThePlaceOfTheRegistrationWindow)
{
    int16_t seenMode = 0;
    // The editor is shared by the whole class and holds a reference to the local seenMode, so it
    // is cleared again before the test ends.
    familyctl::ComFamily::SetEditor([&](QWidget*, const QString&, int16_t mode) {
        seenMode = mode;
        return false;
    });
    familyctl::ComFamily fam;
    QSignalSpy changed(&fam, &familyctl::ComFamily::FamilyChange);
    fam.FamilyEdit(nullptr, 1);
    familyctl::ComFamily::SetEditor({});
    EXPECT_EQ(seenMode, 1);
    // The editor answered false, that is no change, so FamilyChange must stay silent.
    EXPECT_EQ(changed.count(), 0);
}
