#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

// The take-over driver "frmDataConv0" as its holders see it: a window that is never shown,
// started on a road (0 from the menu, 1 at the first run) and running the whole wizard inside
// SubCvtStart, or on the road of an older backup (SubCvtStartBK, used by the backup window).
// It raises ConvertEnd with the result (possibly more than once) and UnloadForm when it
// unloads, after which holders drop it.
namespace suiteutil {

class TakeOverDriver : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void SubCvtStart(uint8_t pCvtType) = 0;
    // pOldInstallPath is the folder the backup was unpacked into; it holds every application's
    // older files. A driver without this road reports failure and unloads.
    virtual void SubCvtStartBK(const QString& pOldInstallPath, const QString& pOldVersion,
                               uint8_t pKinouNo, const QString& pCommand)
    {
        Q_UNUSED(pOldInstallPath);
        Q_UNUSED(pOldVersion);
        Q_UNUSED(pKinouNo);
        Q_UNUSED(pCommand);
        emit ConvertEnd(false);
        emit UnloadForm();
    }

Q_SIGNALS:
    void ConvertEnd(bool pEndMode);
    void UnloadForm();
};

}  // namespace suiteutil
