/*
 * Lets tests drive the backup window like a user, on a small data root with its own home folder.
 * SetUp builds the data, points the environment at that home and answers message boxes by itself;
 * TearDown puts both back. A test opens the window with open(), then works on it by widget name
 * with click() and clickTab(). A modal dialog holds up the click that opens it, so its handling
 * has to be set up beforehand with whenModal() or typePassword().
 */
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassServer.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/KakeiOld.h"
#include "suiteutil/backup/frmRecovKakeiName.h"
#include "suiteutil/backup/tests/BackupFixture.h"
#include "suiteutil/backup/tests/LedgerStandIn.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil::backup::testing {

// A family of one (太郎, whose diary is kept with the password "1234"), one address book, a
// health record, and the ledger 生活費 with the year 2008, on a fresh data root; the documents
// folder, where the window starts, is empty.
class BackupWindow : public BackupFixture
{
protected:
    // The base part must run first, as it provides m_root and the data root that the paths and
    // databases below are built on.
    void SetUp() override
    {
        BackupFixture::SetUp();
        suiteutil::SubRegisterProgramWindows();
        m_home = m_root + "home/";
        // The folder the window offers first: outside the data root, in the documents folder.
        m_docs = m_home + "Documents/lumora6-backup/";
        QDir().mkpath(m_docs);
        // Both values are kept before they are changed, so that TearDown can put them back.
        // qgetenv gives an empty array for a variable that is not set.
        m_savedHome = qgetenv("HOME");
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home + ".config").toUtf8());
        // The counter is shared by the whole test program, so the first test gets backupwalk1. and
        // the next backupwalk2., and no two tests in it use the same bus names.
        utility().AppBusPrefix = QStringLiteral("backupwalk%1.").arg(++s_run);
        // Notes each prompt and answers at once, so no message box waits for a user. The lowest
        // three bits give the kind of buttons: a value of 36 leaves 4. Kinds 3 and 4 are answered
        // with 6, Yes, and others with 1.
        common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
            boxes << r.prompt;
            const int32_t kind = r.buttons & 7;
            return int16_t(kind == 4 || kind == 3 ? 6 : 1);
        });
        const QString orb = utility().DataRoot + "orb/";
        const QString com = utility().DataRoot + "com/";
        makeDb(com + "Family.mdb",
               {QStringLiteral("CREATE TABLE 家族名 (FamilyNm TEXT(40))"),
                QStringLiteral("INSERT INTO 家族名 VALUES ('山田')"),
                QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                               "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                               "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), OLDNikkiCd "
                               "LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, OLDRKijyunNm "
                               "TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))"),
                QStringLiteral("INSERT INTO 家族メンバー VALUES (1, '太郎', 0, 19800101, 0, 0, 1, "
                               "0, '', 0, '', 0, '', 0, '')")});
        makeDb(orb + "SetAdd.mdb",
               {QStringLiteral(
                    "CREATE TABLE 住所録設定 (ActiveFlg BYTE, AddressCd LONG, AddressNm TEXT(50))"),
                QStringLiteral("INSERT INTO 住所録設定 VALUES (1, 1, '家族')")});
        makeDb(orb + "Address1/address.mdb",
               {QStringLiteral("CREATE TABLE 住所録 (AddCd LONG, Name TEXT(50))"),
                QStringLiteral("INSERT INTO 住所録 VALUES (1, '鈴木一郎')")});
        // The row sets the password flag and stores the hash of 1234, not the text, so a test has
        // to type 1234 for the diary to open.
        makeDb(orb + "SetNikki.mdb",
               {QStringLiteral("CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, KazokuFlg "
                               "BYTE, NikkiCd LONG, NikkiNm TEXT(50), NikkiPassWordFlg BYTE, "
                               "NikkiPassWord TEXT(255), FontNm TEXT(100), FontSize SHORT, "
                               "FontBold SHORT, FontItalic SHORT, BackColor LONG)"),
                QStringLiteral("INSERT INTO 日記設定 VALUES (1, 1, 1, 1, '太郎', 1, '%1', '', 9, "
                               "0, 0, 0)")
                    .arg(common::PasswordHash::FncHashPassword("1234"))});
        // The diary has a single entry, on 1 May 2008, kept as the number 20080501, in a file
        // whose name ends in the year's two digits.
        makeDb(orb + "Nikk1001/nikki08.mdb",
               {QStringLiteral("CREATE TABLE 日記 (NikkiDate LONG, Honbun TEXT(255))"),
                QStringLiteral("INSERT INTO 日記 VALUES (20080501, '晴れ。公園に行った。')")});
        makeDb(orb + "SetKenko.mdb",
               {QStringLiteral("CREATE TABLE 健康設定 (UseFlg BYTE, KenkouSeqCd LONG, KazokuFlg "
                               "BYTE, KenkouCd LONG)"),
                QStringLiteral("INSERT INTO 健康設定 VALUES (1, 1, 1, 1)")});
        makeLedgerList({{1, QStringLiteral("生活費"), QString()}});
        makeLedgerYear(1, 2008, 20080401, 12);
    }

    void TearDown() override
    {
        // The answerer holds a pointer to this fixture, so it has to be removed before the object
        // goes away.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        qputenv("HOME", m_savedHome);
        // An empty saved value is taken as not set. Writing it back as an empty text would leave a
        // variable that was not there before.
        if (m_savedConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_savedConfig);
    }

    // Makes the window through the registry by its name, so SetUp must have registered the
    // program's windows. The caller owns the result and closes the window by letting it go.
    std::unique_ptr<QWidget> open()
    {
        std::unique_ptr<QWidget> w(common::WindowRegistry::Create(QStringLiteral("frmBackup")));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // A missing widget is noted as a failure, but the test runs on and gets null, since a function
    // that returns a value cannot use ASSERT. Callers check the pointer before they use it.
    template <class T>
    static T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    static void click(QWidget* w, const QString& name)
    {
        QWidget* c = child<QWidget>(w, name);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible()) << name.toStdString();
        // Clicks near the left edge at half height, such as (8, 10) in a widget 20 high. A check
        // box or radio button reacts only on its mark and text, so the middle of a wide one could
        // miss.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    }

    // Clicks the label of tab index on the window's tab bar.
    static void clickTab(QWidget* w, int index)
    {
        auto* bar = child<QTabBar>(w, "imgTab");
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(bar->currentIndex(), index);
    }

    // Runs hand on the next modal dialog named dialogName as soon as it is up.
    void whenModal(const QString& dialogName, std::function<void(QWidget*)> hand)
    {
        // Polls every 20 ms, because a modal dialog runs its own event loop and the test gets no
        // turn until it closes. Call this before the click that opens the dialog. The name and the
        // function are captured by value, as this call has long returned when they are used.
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, dialogName, hand] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != dialogName || !modal->isVisible()) return;
            // Stopped before hand runs, since the clicks in it can process events and would let
            // the timer fire a second time. deleteLater is needed because the timer is still
            // sending its signal here.
            timer->stop();
            timer->deleteLater();
            hand(modal);
        });
        timer->start();
    }

    // Answers one password dialog, so it is called once for each that is expected. The counter
    // goes up only when the dialog really appears, which lets a test check that it was asked for.
    void typePassword(const QString& password)
    {
        whenModal(QStringLiteral("frmPassword"), [this, password](QWidget* dialog) {
            m_passwordAsked++;
            QTest::keyClicks(dialog->findChild<QLineEdit*>("txtPassword"), password);
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
        });
    }

    void screenshot(QWidget* w, const QString& name)
    {
        const QString folder = platform::testing::artifactFolder() + "suiteutil-backup/";
        QDir().mkpath(folder);
        // Shown as laid out after the last change.
        QCoreApplication::processEvents();
        // Draws the widget itself into the image, so other windows on the screen do not show up in
        // it.
        w->grab().save(folder + name + ".png");
    }

    // Both folder paths end with a slash, so names can be added to them directly.
    QString m_home;
    QString m_docs;
    QByteArray m_savedHome;
    QByteArray m_savedConfig;
    int m_passwordAsked = 0;
    static inline int s_run = 0;
};

}  // namespace suiteutil::backup::testing
