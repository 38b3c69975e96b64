#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"

namespace homeledger {

// The household-accounts application's public class, served on the session bus. MainShow is
// the interactive start; BackUpShow, MakeCsv and ConvertStart are jobs whose end event is
// raised before the call returns; FncEndCheck asks the application to close.
class clsKakeibo : public QObject
{
    Q_OBJECT

public:
    explicit clsKakeibo(QObject* parent = nullptr);
    ~clsKakeibo() override;

    frmMain* mainWindow() const { return mfrmkakei; }
    frmKakeiSel* selectionDialog() const { return mfrmKakeiSelect; }

public Q_SLOTS:
    bool FncEndCheck(qint16 pNo);
    void MainShow();
    void BackUpShow(const QString& pCommand);
    void MakeCsv(const QString& pCommand);
    void ConvertStart(const QString& pCommand);

Q_SIGNALS:
    void KakeiboEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);
    void CsvEnd(bool pSuccess, const QString& pCommand);

private Q_SLOTS:
    void onMainUnloaded();
    void onSelectNotify(const QString& text);

private:
    QPointer<frmMain> mfrmkakei;
    QPointer<frmKakeiSel> mfrmKakeiSelect;
    bool m_starting = false;  // the start routine runs (it may wait in a password prompt)
};

}  // namespace homeledger
