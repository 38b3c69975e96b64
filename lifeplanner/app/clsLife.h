#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "lifeplanner/app/frmMain.h"

// The life planner's public class, served on the session bus. MainShow opens the main window;
// ConvertStart and BackUpShow run a job whose end event is raised before the call returns,
// always with an empty text; FncEndCheck asks the planner to close.
namespace lifeplanner {

class clsLife : public QObject
{
    Q_OBJECT

public:
    explicit clsLife(QObject* parent = nullptr);
    ~clsLife() override;
    frmMain* mainWindow() const { return mMainForm; }

public Q_SLOTS:
    void ConvertStart(const QString& pCommand);
    bool FncEndCheck(qint16 pNo);
    void MainShow();
    void BackUpShow(const QString& pCommand);

Q_SIGNALS:
    void LifeEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);

private Q_SLOTS:
    void mMainForm_ULoadForm();

private:
    QPointer<frmMain> mMainForm;
};

}  // namespace lifeplanner
