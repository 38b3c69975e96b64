#include "homeledger/app/clsKakeibo.h"

#include <QApplication>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"

namespace homeledger {

clsKakeibo::clsKakeibo(QObject* parent) : QObject(parent) {}

clsKakeibo::~clsKakeibo()
{
    if (mfrmkakei) {
        if (mfrmkakei->isLoaded()) mfrmkakei->close();
        delete mfrmkakei.data();
    }
    delete mfrmKakeiSelect.data();
}

bool clsKakeibo::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    if (mfrmKakeiSelect) {
        // Asked even before it was shown: it refuses while the start-up password prompt is up.
        int16_t cancel = 0;
        mfrmKakeiSelect->FrmUnLoad(cancel);
        if (cancel == 1) return false;
        if (mfrmKakeiSelect) mfrmKakeiSelect->Unload();
    }
    if (mfrmkakei) {
        if (mfrmkakei->isLoaded()) {
            int16_t cancel = 0;
            mfrmkakei->FrmUnLoad(cancel);
            if (cancel == 1) return false;
            mfrmkakei->close();
            if (mfrmkakei->isLoaded()) return false;
        }
    }
    return true;
}

void clsKakeibo::MainShow()
{
    // A second start while the application is up (a second click in the panel, "--show")
    // only brings its window forward: the start routine would close and repair the files
    // that the open ledger holds.
    if (m_starting) return;
    if (mfrmkakei && mfrmkakei->isLoaded()) {
        if (mfrmkakei->isMinimized()) mfrmkakei->showNormal();
        mfrmkakei->SubSetForegroundWindow();
        return;
    }
    // The ledger selection or the new-ledger wizard is up: the user is choosing already.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const bool choosing = w == mfrmKakeiSelect.data() ||
                              w->objectName().startsWith(QStringLiteral("frmKakeiboNavi"));
        if (!choosing) continue;
        w->raise();
        w->activateWindow();
        return;
    }
    if (!mfrmkakei) {
        mfrmkakei = new frmMain();
        connect(mfrmkakei, &frmMain::ULoadForm, this, &clsKakeibo::onMainUnloaded);
    }
    MainForm() = mfrmkakei;
    if (!mfrmKakeiSelect) {
        mfrmKakeiSelect = new frmKakeiSel();
        connect(mfrmKakeiSelect, &frmKakeiSel::Notify, this, &clsKakeibo::onSelectNotify);
    }
    KakeiSelForm() = mfrmKakeiSelect;
    m_starting = true;
    basMain::FncKakeiboStart(QString());
    m_starting = false;
    // What the start refused is told once, naming each; the program goes on without it, and
    // what is refused from now on is told as it comes.
    common::basModalShow::FncTellRefusedAsTheyCome();
}

void clsKakeibo::BackUpShow(const QString& pCommand)
{
    const bool ok = basMain::FncKakeiboStart(QStringLiteral("19,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    emit ConvertEnd(ok, QString());
}

void clsKakeibo::MakeCsv(const QString& pCommand)
{
    const bool ok = basMain::FncKakeiboStart(QStringLiteral("20,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    emit CsvEnd(ok, QString());
}

void clsKakeibo::ConvertStart(const QString& pCommand)
{
    const bool ok = basMain::FncKakeiboStart(QStringLiteral("14,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    emit ConvertEnd(ok, QString());
}

void clsKakeibo::onMainUnloaded() { emit KakeiboEnd(true, QString()); }

void clsKakeibo::onSelectNotify(const QString& text)
{
    if (text != QStringLiteral("END")) return;
    if (mfrmKakeiSelect) mfrmKakeiSelect->deleteLater();
    mfrmKakeiSelect = nullptr;
    KakeiSelForm() = nullptr;
    emit KakeiboEnd(true, QString());
}

}  // namespace homeledger
