#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/cKakeiboMei.h"

// A fresh installation for every test (a data root with the ledger templates and an empty
// ledger list), the person's hands (find a window or control by name, type, click), the
// message boxes answered and kept, and the ledger-list news kept as they arrive.
namespace homeledger::wizardtest {

struct ListNews
{
    QString message;
    int16_t code = 0;
    int16_t syorino = 0;
};

// Keeps every ledger-list notification.
class NewsRecorder : public QObject, public KakeiboMeiSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("NewsRecorder"); }
    void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override
    {
        news.push_back({sMessage, Code, syorino});
    }
    std::vector<ListNews> news;
};

class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QString templateRoot();
    QString root() const { return m_root; }
    QString ledgerFolder(int code) const;
    // The visible top-level window of the name, or null.
    static QWidget* shown(const QString& name);
    template <typename T>
    static T* child(QWidget* w, const QString& name)
    {
        return w ? w->findChild<T*>(name) : nullptr;
    }
    static void click(QWidget* w, const QString& button);
    static void typeInto(QWidget* w, const QString& edit, const QString& text);
    // Runs action on the named window as soon as it shows (while a modal loop waits).
    static void whenShown(const QString& name, std::function<void(QWidget*)> action);
    // Lets deferred deletions and queued calls run.
    static void settle();

    // Starts the wizard without a caller and fills page 1 (and the password when given),
    // pressing "次へ >".
    void startAndName(const QString& name, const QString& password = QString());
    // Fills page 1, already shown, and presses "次へ >".
    void startAndNameOnShownPage(const QString& name);
    // Page 2 with start year/month/day, data year index and the cash; presses "次へ >".
    void fillYear(int year, int month, int day, int nendoIndex, const QString& cash);
    // Presses "次へ >" on the named page.
    void next(const QString& page);

    static QVariant scalar(const QString& file, const QString& sql);
    static int count(const QString& file, const QString& table, const QString& where = QString());
    QString kakeiboFile() const;

    QString m_root;
    std::vector<QString> prompts;
    int16_t answer = common::basModalShow::vbOK;
    NewsRecorder recorder;

private:
    static QWidget* newWizard(QWidget* parent);
    // The ledger selection's new-ledger entry starts this wizard.
    common::WindowRegistry::Scoped m_wizard{QStringLiteral("frmKakeiboNavi"), &newWizard};
};

}  // namespace homeledger::wizardtest
