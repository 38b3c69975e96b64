#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "socialbook/app/OtukiaiListWindow.h"
#include "socialbook/app/frmOtukiai.h"

// The social book's public class, served on the session bus. MainShow and QuillRetShow open
// the card and list windows; OtukiaiEnd is raised once, after the second of them has gone.
// ConvertStart, BackUpShow and CsvConvertStart run a job whose end event is raised before the
// call returns, always with an empty text; FncEndCheck asks the social book to close.
namespace socialbook {

class clsOtukiai : public QObject
{
    Q_OBJECT

public:
    explicit clsOtukiai(QObject* parent = nullptr);
    // The cards left as drafts at the session's end are offered once the program shows its
    // windows, and open in the card window (the program's start calls it once).
    static void SubOfferDrafts();
    ~clsOtukiai() override;
    frmOtukiai* mainWindow() const { return mMainForm; }
    OtukiaiListWindow* listWindow() const { return mListForm; }

public Q_SLOTS:
    bool FncEndCheck(qint16 pNo);
    void MainShow(const QString& pCommand);
    void QuillRetShow();
    void BackUpShow(const QString& pCommand);
    void ConvertStart(const QString& pCommand);
    void CsvConvertStart(const QString& pCommand);

Q_SIGNALS:
    void OtukiaiEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);
    void CsvConvertEnd(bool pSuccess, const QString& pCommand);
    void QuillStart(const QString& pCsvName);
    void QuillStart2(const QString& pCsvName);

private Q_SLOTS:
    void mMainForm_ULoadForm();
    void mListForm_ULoadForm();

private:
    bool windowsLoaded() const;
    void windowsGone();
    void createWindows();
    void releaseWindows();

    QPointer<frmOtukiai> mMainForm;
    QPointer<OtukiaiListWindow> mListForm;
};

}  // namespace socialbook
