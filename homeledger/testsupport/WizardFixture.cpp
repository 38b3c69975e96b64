/*
 * Drives the first-start wizard in tests the way a person would, finding visible windows by object
 * name, typing into their fields and clicking their buttons. SetUp builds an installation in a
 * temporary folder and redirects the registry path, the install folder variable, the global state,
 * the clock and the message boxes; TearDown unloads the wizard and puts back the variable, the
 * clock and the message boxes. The page helpers build on shown, typeInto and click and expect
 * their page to be open already, except startAndName, which starts the wizard. Results are read
 * from the database files on a separate connection.
 */
#include "homeledger/testsupport/WizardFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "common/db/clsDBIO.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/wizard/frmKakeiboNavi.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {
// The install folder before the test, put back after it.
QByteArray& installBefore()
{
    static QByteArray value;
    return value;
}
}  // namespace
namespace homeledger::wizardtest {

QString WizardTest::templateRoot()
{
    static QString root;
    if (root.isEmpty()) {
        root = platform::testing::makeTempFolder("wizard-templates");
        QString error;
        if (!KakeiTemplates::buildLedgerTemplates(root, &error))
            ADD_FAILURE() << "templates: " << error.toStdString();
    }
    return root;
}

void WizardTest::SetUp()
{
    resetKakei();
    m_root = platform::testing::makeTempFolder("wizard");
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    const QString tmpl = templateRoot() + KakeiTemplates::kFolder;
    ASSERT_TRUE(QDir().mkpath(m_root + "def/kakdef"));
    for (const QString& f : QDir(tmpl).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(tmpl + f, m_root + "def/kakdef/" + f));
    ASSERT_TRUE(QDir().mkpath(m_root + "kakeibo"));
    // Kakeibo.mdb goes to two places: among the templates above, and here as the live ledger list
    // that kakeiboFile names.
    ASSERT_TRUE(QFile::copy(tmpl + "Kakeibo.mdb", m_root + "kakeibo/Kakeibo.mdb"));
    // The test's folder holds the install's own tree of templates too ("def/kakdef/").
    installBefore() = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
    kakei().DataRootPath = m_root;
    kakei().KakeiSubDir = kakei().KakeiPath = "kakeibo/";
    kakei().KakeiIniPath = m_root + "kakeibo/kakei.ini";
    // A fixed day keeps whatever the wizard derives from today the same on every run.
    kakeibo::SubSetClock([] { return QDate(2005, 6, 15); });
    // The answerer holds this fixture's address, so TearDown has to clear it before the fixture is
    // destroyed. It reads answer at each call, which lets a test change the reply between two
    // prompts.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        prompts.push_back(r.prompt);
        return answer;
    });
    // The recorder is a member of the fixture, so it is removed again by its key in TearDown,
    // before it goes out of existence.
    cKakeiboMei().Add(&recorder);
}

QWidget* WizardTest::newWizard(QWidget* parent) { return new frmKakeiboNavi(parent); }

void WizardTest::TearDown()
{
    qputenv("LUMORA6_INSTALL_DIR", installBefore());
    if (frmKakeiboNavi* navi = frmKakeiboNavi::Running()) navi->Unload();
    // A window left visible would be found by shown in the next test, so the remaining ones are
    // hidden here.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) w->hide();
    }
    settle();
    cKakeiboMei().Remove(recorder.Keyget());
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
    resetKakei();
    basFileIO::SubDbCloseAll();
    basFileIO::SubCloseHimokdef();
    kakeibo::SubSetClock(nullptr);
    TabForms().setCancelflag(0);
}

// Code 1 gives "kakeibo/kakeibo1/" under the data root, with the slash that callers need to append
// a file name.
QString WizardTest::ledgerFolder(int code) const
{
    return m_root + "kakeibo/kakeibo" + QString::number(code) + "/";
}

QString WizardTest::kakeiboFile() const { return m_root + "kakeibo/Kakeibo.mdb"; }

QWidget* WizardTest::shown(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows are passed over, since a closed page can keep its object name until its
        // deferred deletion has run.
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

void WizardTest::click(QWidget* w, const QString& button)
{
    auto* b = child<QPushButton>(w, button);
    ASSERT_NE(b, nullptr) << button.toStdString();
    // Clicking a disabled button would do nothing and let the failure surface somewhere later. An
    // ASSERT here leaves only this helper; the calling test goes on to its next statement.
    ASSERT_TRUE(b->isEnabled()) << button.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

void WizardTest::typeInto(QWidget* w, const QString& edit, const QString& text)
{
    auto* e = child<QLineEdit>(w, edit);
    ASSERT_NE(e, nullptr) << edit.toStdString();
    // Focus moves only inside the active window, as on a desktop.
    QApplication::setActiveWindow(e->window());
    e->setFocus();
    // Selecting all and pressing Backspace empties the field first, so the new text replaces the
    // old one, and an empty text simply clears it.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    // ASCII is typed key by key; Japanese arrives as the input method commits it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(e, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(e, &commit);
        }
    }
}

// Must be called before the code that opens the window, because a modal loop blocks the caller and
// only the timer still runs inside it. The timer looks every 10 ms and gives up after 500 misses,
// about 5 seconds; action is then not run and no failure is reported.
void WizardTest::whenShown(const QString& name, std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action, tries] {
        QWidget* w = shown(name);
        if (!w && ++*tries < 500) return;
        // Stopped before action runs, since action may spin the event loop itself and would
        // otherwise be started a second time.
        timer->stop();
        timer->deleteLater();
        if (w) action(w);
    });
    timer->start(10);
}

void WizardTest::settle()
{
    // Plain event processing outside a running loop does not carry out deferred deletions, so they
    // are sent explicitly. Handling one round can queue further events, hence the repetition.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void WizardTest::startAndName(const QString& name, const QString& password)
{
    frmKakeiboNavi::FncStart(nullptr);
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    typeInto(p1, "txtKakeiNm", name);
    if (!password.isEmpty()) {
        child<QCheckBox>(p1, "chkPassword")->click();
        typeInto(p1, "txtPassword", password);
    }
    click(p1, "cmdNavi_1");
}

void WizardTest::startAndNameOnShownPage(const QString& name)
{
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    typeInto(p1, "txtKakeiNm", name);
    click(p1, "cmdNavi_1");
}

void WizardTest::fillYear(int year, int month, int day, int nendoIndex, const QString& cash)
{
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    typeInto(p2, "txtNen", QString::number(year));
    child<QWidget>(p2, "cboDate_0")->setFocus();  // leaving the year box fills the data years
    // The combo lists count from 0, so month 4 is index 3 and day 1 is index 0.
    child<QComboBox>(p2, "cboDate_0")->setCurrentIndex(month - 1);
    child<QComboBox>(p2, "cboDate_1")->setCurrentIndex(day - 1);
    child<QComboBox>(p2, "cboNendo")->setCurrentIndex(nendoIndex);
    typeInto(p2, "txtZandaka", cash);
    click(p2, "cmdNavi_1");
}

void WizardTest::next(const QString& page)
{
    QWidget* p = shown(page);
    ASSERT_NE(p, nullptr) << page.toStdString();
    click(p, "cmdNavi_1");
}

QVariant WizardTest::scalar(const QString& file, const QString& sql)
{
    common::clsDBIO db;
    // Splits after the last slash, because DbOpen takes the folder, with its slash, and the file
    // name separately.
    const int slash = file.lastIndexOf('/');
    if (!db.DbOpen(file.left(slash + 1), file.mid(slash + 1))) return {};
    platform::jet::Error error;
    QVariant v;
    {
        // The inner block ends the recordset's life before the connection it reads from is closed.
        auto rs = db.FncGetDatabase()->openRecordset(sql, &error);
        if (rs && !rs->eof()) v = rs->value(0);
    }
    db.DbClose();
    return v;
}

int WizardTest::count(const QString& file, const QString& table, const QString& where)
{
    // An invalid value converts to 0, so a file that does not open or a refused query counts as 0
    // just like an empty table.
    return scalar(file, "SELECT COUNT(*) FROM " + table +
                            (where.isEmpty() ? QString() : " WHERE " + where))
        .toInt();
}

}  // namespace homeledger::wizardtest
