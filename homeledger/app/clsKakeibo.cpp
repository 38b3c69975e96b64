#include "homeledger/app/clsKakeibo.h"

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
    if (!mfrmkakei) {
        mfrmkakei = new frmMain();
        connect(mfrmkakei, &frmMain::ULoadForm, this, &clsKakeibo::onMainUnloaded);
    }
    MainForm = mfrmkakei;
    if (!mfrmKakeiSelect) {
        mfrmKakeiSelect = new frmKakeiSel();
        connect(mfrmKakeiSelect, &frmKakeiSel::Notify, this, &clsKakeibo::onSelectNotify);
    }
    KakeiSelForm = mfrmKakeiSelect;
    basMain::FncKakeiboStart(QString());
}

void clsKakeibo::BackUpShow(const QString& pCommand)
{
    const bool ok = basMain::FncKakeiboStart(QStringLiteral("19,") + pCommand);
    emit ConvertEnd(ok, QString());
}

void clsKakeibo::MakeCsv(const QString& pCommand)
{
    const bool ok = basMain::FncKakeiboStart(QStringLiteral("20,") + pCommand);
    emit CsvEnd(ok, QString());
}

void clsKakeibo::ConvertStart(const QString& pCommand)
{
    const bool ok = basMain::FncKakeiboStart(QStringLiteral("14,") + pCommand);
    emit ConvertEnd(ok, QString());
}

void clsKakeibo::onMainUnloaded()
{
    emit KakeiboEnd(true, QString());
}

void clsKakeibo::onSelectNotify(const QString& text)
{
    if (text != QStringLiteral("END")) return;
    if (mfrmKakeiSelect) mfrmKakeiSelect->deleteLater();
    mfrmKakeiSelect = nullptr;
    KakeiSelForm = nullptr;
    emit KakeiboEnd(true, QString());
}

}  // namespace homeledger
