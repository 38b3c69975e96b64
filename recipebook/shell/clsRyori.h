#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "recipebook/shell/frmMain.h"

namespace recipebook {

// The recipe book's public class, served on the session bus. Members in interface order;
// every member runs the start routine with its command. MainShow is the interactive start and
// ends with RyoriEnd when the main window unloads (or at once, with false, when no window
// could be shown); the other members run one job and raise their event before they return.
class clsRyori : public QObject
{
    Q_OBJECT

public:
    explicit clsRyori(QObject* parent = nullptr);
    ~clsRyori() override;

    frmMain* mainWindow() const { return mfrmRyori; }
    // The recipes left as drafts at the session's end are offered once the program shows its
    // windows, and open in the recipe card (the program's start calls it once).
    static void SubOfferDrafts();

public Q_SLOTS:
    void KojinAdd(const QString& pCommand);
    void SubDietNavi(const QString& pCommand);
    bool FncEndCheck(qint16 pNo);
    void MainShow(const QString& pCommand);
    void BackUpShow(const QString& pCommand);
    void ConvertStart(const QString& pCommand);

Q_SIGNALS:
    void RyoriEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);
    void KojinEnd();
    void DnaviEnd();

private Q_SLOTS:
    void onMainUnloaded();

private:
    void releaseMain();

    QPointer<frmMain> mfrmRyori;
    bool m_starting = false;
    // A take-over or restore is running: its message boxes let further calls in.
    bool m_converting = false;
};

}  // namespace recipebook
