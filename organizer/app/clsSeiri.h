#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "organizer/app/SeiriWindows.h"
#include "organizer/app/frmMain.h"

namespace organizer {

// The organizer's public class, served on the session bus. MainShow opens the organizer's
// windows; ConvertStart, CsvConvertStart and BackUpShow run one job each and raise their end
// event before they return; FncEndCheck answers the client's close request, and SeiriEnd tells
// the client when both of the organizer's windows are gone.
class clsSeiri : public QObject
{
    Q_OBJECT

public:
    explicit clsSeiri(QObject* parent = nullptr);
    ~clsSeiri() override;
    // The cards left as drafts at the session's end are offered once the program shows its
    // windows, and open in the card window (the program's start calls it once).
    static void SubOfferDrafts();

    frmMain* mainWindow() const { return mMainForm; }
    ListWindowBase* listWindow() const { return mListForm; }

public Q_SLOTS:
    void ConvertStart(const QString& pCommand);
    void CsvConvertStart(const QString& pCommand);
    bool FncEndCheck(qint16 pNo);
    void MainShow(const QString& pCommand);
    void BackUpShow(const QString& pCommand);

Q_SIGNALS:
    void SeiriEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);
    void CsvConvertEnd(bool pSuccess, const QString& pCommand);

private Q_SLOTS:
    void onMainUnloaded();
    void onListUnloaded();

private:
    QPointer<frmMain> mMainForm;
    QPointer<ListWindowBase> mListForm;
};

}  // namespace organizer
