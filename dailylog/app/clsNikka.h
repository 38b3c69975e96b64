#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "dailylog/app/frmNikka.h"

// The daily log's public class, served on the session bus. MainShow opens the main window on
// a tab; ConvertStart, BackUpShow and CsvConvertStart run a job whose end event is raised
// before the call returns, always with an empty text; FncEndCheck asks the daily log to close.
namespace dailylog {

class clsNikka : public QObject
{
    Q_OBJECT

public:
    explicit clsNikka(QObject* parent = nullptr);
    ~clsNikka() override;
    frmNikka* mainWindow() const { return mMainForm; }

public Q_SLOTS:
    void CsvConvertStart(const QString& pCommand);
    void ConvertStart(const QString& pCommand);
    bool FncEndCheck(qint16 pNo);
    void MainShow(const QString& pCommand);
    void BackUpShow(const QString& pCommand);

Q_SIGNALS:
    void NikkaEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);
    void CsvConvertEnd(bool pSuccess, const QString& pCommand);

private Q_SLOTS:
    void mMainForm_ULoadForm();

private:
    QPointer<frmNikka> mMainForm;
};

}  // namespace dailylog
