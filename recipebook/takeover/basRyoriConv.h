#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "recipebook/takeover/BtrLayer.h"

namespace common {
class clsDBIO;
}

// The take-over of the older versions' recipe data (versions 3, 4 and 5) behind the recipe
// book's commands "14" (everything, from an older installation) and "19" (one part, from an
// unpacked older backup). Everything comes over whole or the recipe folder stays as it was:
// the source is checked before anything is touched, the new databases are built in a folder
// of their own beside the recipe folder and are put in its place only when every step
// succeeded.
//
// One TakeoverJob is one run: it holds the run state (mode, kind, part flags, folders) and the
// access layer's shared state, so no run leaves anything behind for the next.
namespace recipebook::takeover {

// Test seam: asked with a writer's name ("foods", "recipes", "menus", "recommended",
// "standards") before it runs; true makes the writer fail as a failing file would. Also told
// "commit " + the file's name before each commit of a writer (the answer is not used there).
using FaultHook = std::function<bool(const QString& step)>;

class TakeoverJob
{
public:
    explicit TakeoverJob(FaultHook fault = {});
    ~TakeoverJob();
    TakeoverJob(const TakeoverJob&) = delete;
    TakeoverJob& operator=(const TakeoverJob&) = delete;

    // Command "14": the folder of an older installation and its version (3, 4 or 5).
    bool FncDataConvert(QString& folder, uint8_t kind, uint8_t standards, uint8_t menus,
                        uint8_t recipes, uint8_t foods, int16_t runMode);
    // Command "19": the folder of an unpacked older backup, its version and the backup's name,
    // whose beginning selects the part ("SH", "RY", "KON", "KI", "KOS").
    bool FncBackupConvert(QString& folder, uint8_t kind, QString& item);
    void SubSetConvPart(const QString& item);

    // Run state.
    int16_t RunMode = 0;
    uint8_t Kind = 0;
    uint8_t FlgShoku = 0, FlgRyori = 0, FlgKondt = 0, FlgKijun = 0, FlgKosusume = 0;
    QString DataRoot, DataFolder, NewFolder, WorkRoot, V3Folder, V5Folder, V6Folder;
    QString TplFolder, CnvFolder, FamilyFolder;
    BtrShared Btr;
    // Lines for "cvtryori.log": foods that came over as the family's own, refused rows.
    QStringList LogLines;

    // The steps, in the order the driver runs them (public for the tests of each step).
    bool FncVer3Prepare(QString& folder);
    bool FncFolderCopy(const QString& source, QString target);
    bool FncVer5Prepare(QString& folder);
    bool FncShokuConvert(QString& folder);
    bool FncCode5Update(QString& folder);
    bool FncKijun5Update(QString& folder);
    bool FncKondtConvert(QString& folder);
    bool FncRyoriFilePrepare(QString& folder);
    bool FncEtcFileCopy(QString& folder);
    void SubRzaiConvert(QString& folder);
    void SubRzaiKeySet();
    void SubRzaiCodeConv();
    bool FncVer6Convert(QString& folder);
    void SubShoku6Convert(QString& folder);
    void SubRyoriConvert(QString& folder);
    bool FncKondt6Convert(QString& folder);
    bool FncKosusume6Convert(QString& folder);
    void SubGoods6Convert(QString& folder);
    bool FncKojinConvert(QString& folder);

    // Sets the folders from the data root and the recipe and common sub-folders (each ending
    // with "/"), as the start routine left them.
    void SubSetFolders(const QString& dataRoot, const QString& ryoriSub, const QString& comSub);

private:
    struct Placement
    {
        QString built;  // a file of the run's own folders
        QString name;   // its name in the recipe folder
    };

    bool runSteps(QString& folder);
    bool guardSource(const QString& folder, uint8_t kind) const;
    bool takeBackLeftover();
    bool beginRun();
    void endRun();
    bool failure(const QString& detail);
    bool placeAll();
    bool swapInNewFolder();
    void writeLog(const QString& outcome);

    // File steps that must succeed: a failure stops the run.
    void copyFile(const QString& source, const QString& target);
    void removeFile(const QString& path);
    void freshFolder(const QString& folder);
    QString found(const QString& path) const;
    void openDb(common::clsDBIO& db, const QString& folder, const QString& file, bool writable);
    void insertRow(common::clsDBIO& db, const QString& table, const QString& values);
    // Commits the work of db; a refused commit rolls it back and stops the take-over.
    void commitOrStop(common::clsDBIO& db, const QString& file);
    void checkFault(const QString& step);

    // Conversion-table work shared by the writers.
    bool openConversionTable(common::clsDBIO& db);
    void replacementPass(common::clsDBIO& conv, common::clsDBIO& target, const QString& table,
                         const QString& kubun, const QString& code, const QString& sub);
    bool FncPutCnvFood(OldFileHandle& wkSh, OldFileHandle& convinf, OldFileHandle& wkSh5,
                       OldFileHandle& shokum5Org);
    QString ownFoodKey(OldFileHandle& wkSh5, const QString& group, const QString& rest,
                       const QString& shape);
    void writeFoodRows(common::clsDBIO& db, const std::vector<uint8_t>& record, int kind,
                       const QString& code, const QString& shape, const QString& today);

    FaultHook m_fault;
    std::vector<Placement> m_placements;
    int m_ownFoodSerial = 0;
};

}  // namespace recipebook::takeover
