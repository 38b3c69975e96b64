#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "suiteutil/app/TakeOverDriver.h"
#include "suiteutil/data/OldInstallation.h"

namespace suiteutil {

class frmDataConv22;
class frmDataConv3;
class frmDataConv5;
class frmDataConv6;

// The take-over driver: never shown, it leads the user through the steps (older folder,
// application on the menu road, matching of the standard sets, members' details), stores the
// family table, calls each application's take-over, rewrites the panel's use-by list and
// mirrors the data folders into the backup folder. SubCvtStart and SubCvtStartBK return when
// the wizard has ended; the result goes out through ConvertEnd. Nothing of the family's is
// written before the user has confirmed the start, and a family table that cannot be stored
// stops the run before any application is called.
class frmDataConv0 : public TakeOverDriver
{
    Q_OBJECT

public:
    explicit frmDataConv0(QWidget* parent = nullptr);
    ~frmDataConv0() override;

    void SubCvtStart(uint8_t pCvtType) override;
    // The road of an older backup: the older folder holds every application's files.
    void SubCvtStartBK(const QString& pOldInstallPath, const QString& pOldVersion, uint8_t pKinouNo,
                       const QString& pCommand) override;

    // The step windows while they are loaded (tests read them).
    frmDataConv22* versionStep() const { return m_step22; }
    frmDataConv3* applicationStep() const { return m_step3; }
    frmDataConv5* matchingStep() const { return m_step5; }
    frmDataConv6* detailsStep() const { return m_step6; }

private:
    enum class Where { Version, Application, Matching, Details, Run, Cancel };

    void resetState();
    void resetFrom(int stage);
    void wizard(Where where);
    Where versionStep();
    Where applicationStep();
    Where steps(int stage);
    Where matchingStep();
    Where detailsStep();
    Where firstStep() const;
    void chooseTargets();
    void run();
    void cancel();
    void unloadDriver();
    bool callApplications();
    void mirror();

    QString m_version;
    QString m_oldInstallPath;
    uint8_t m_kinouNo = 0;
    QString m_command;
    bool m_changed = false;
    bool m_success = false;
    QStringList m_failedApplications;  // captions of the applications whose take-over failed
    bool m_unloaded = false;
    QList<OldInstallation::Found> m_found;
    QPointer<frmDataConv22> m_step22;
    QPointer<frmDataConv3> m_step3;
    QPointer<frmDataConv5> m_step5;
    QPointer<frmDataConv6> m_step6;
};

}  // namespace suiteutil
