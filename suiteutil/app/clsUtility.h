#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "suiteutil/app/frmUtility.h"

// The suite utility's public class, served on the session bus. MainShow opens the utility
// menu; ConvertStart sets up the data root at the first start and raises ConvertEnd before it
// returns.
namespace suiteutil {

class TakeOverDriver;

class clsUtility : public QObject
{
    Q_OBJECT

public:
    explicit clsUtility(QObject* parent = nullptr);
    ~clsUtility() override;
    frmUtility* menuWindow() const { return mfrmUtility; }

public Q_SLOTS:
    // Always false; the argument is not read.
    bool FncEndCheck(qint16 pNo);
    void MainShow();
    // pConvertFlg is numeric text: 1 runs the take-over wizard after the initial data set is
    // copied, any other number mirrors the data folders into the backup folder. A data root
    // that already holds a family's data set (copied from another machine before this one's
    // first start) is the family's: the initial data set only fills what is missing, nothing
    // is moved or overwritten. Text that is no number changes nothing and ends with
    // ConvertEnd(false).
    void ConvertStart(const QString& pConvertFlg);
    void MainShowFirst();

Q_SIGNALS:
    void UtilityEnd();
    void ConvertEnd(bool pEndMode);

private Q_SLOTS:
    void mfrmUtility_ULoadForm();

private:
    bool initialise();

    QPointer<frmUtility> mfrmUtility;
    QPointer<TakeOverDriver> mfrmDataConv0;
};

}  // namespace suiteutil
