#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The backup window's areas, its two item lists ("Backup.ini", "Backup2.ini" in the install
// folder) and its archive layer: work folders under the data root's "Tmp/", copies of an
// item's files, LZH packing and unpacking, ZIP unpacking and names made safe for file names.
// Nothing here shows a message: results say what happened and the window tells the user.
namespace suiteutil::backup {

// Area numbers of the window's area buttons (8 to 10 do not exist).
enum Area : int16_t {
    AreaGifts = 0,
    AreaDaily = 1,
    AreaBelongings = 2,
    AreaRecords = 3,
    AreaSafe = 4,
    AreaRecipes = 5,
    AreaLifePlan = 6,
    AreaFamily = 7,
    AreaAddress = 11,
    AreaDiary = 12,
    AreaHealth = 13,
    AreaLedger = 14,
};

// The area's name (its section in both item lists); "" for a number that is no area.
QString SubGetAreaName(int16_t area);
// The area's data sub-folder name ("orb/", "ryori/", …, ending in "/"); "" for no area.
QString SubGetAreaFolder(int16_t area);
// The program that owns the area's data (its bus name's last part); "" for the family registry,
// which every program reads and none keeps open.
QString FncOwnerDeliverable(int16_t area);

// The text cut at every ",": each piece before a comma is an element (empty ones too); the
// rest after the last comma is one only when it is not empty. Nothing is trimmed.
QStringList StringSeparate2(const QString& text);

// One item of an area's section of "Backup.ini": the archive's name in the work folder
// (LzhFile n + ".lzh"), the backup file's name (SubMenuName n + ".lzh") and its data files
// (File n split by StringSeparate2; an entry beginning with "\" names a sub-folder).
struct ItemFiles
{
    QString archiveName;
    QString backupName;
    QStringList files;
};
QString FncBackupIni();
QString FncBackup2Ini();
ItemFiles SubGetItemFiles(int16_t area, int n);
// The captions of the area's check boxes: SubMenuName 1 .. SubMenuNum (at most 12).
QStringList SubGetItemNames(int16_t area);

// Entry n of "Backup2.ini" for older versions' files (section + "ＣＳＶ" when csv is 1).
struct OldItemInfo
{
    QString description;
    QString version;
    QString cvtFlg;
};
OldItemInfo SubGetOldItemInfo(int16_t area, int n, int csv);

// The item a file name stands for in the given tab and area, 0 for none. Tabs 1 and 2 match
// the name without its extension against SubMenuName n of "Backup.ini" (equal, or beginning
// with it and holding "("; letter case ignored); tab 3 area 14 takes names beginning "家計"
// but not "家計簿"; tab 3 matches the whole name against LzhFile n of "Backup2.ini".
int16_t FncFileItemNo(int16_t tab, int16_t area, const QString& name, int csv);

// The name narrowed to half-width where possible, with \ / : * ? " < > | turned into their
// full-width forms, so that it can stand in a file name.
QString FncFileNameSafe(const QString& name);

// The work folder of one job of the area (below the area's, the ledger's per ledger code,
// under data root + "Tmp/"): a new empty folder of the job's own. "" when it cannot be made.
QString SubMakeWorkFolder(int16_t area, const QString& ledgerCode);
// The fixed file lists of the areas 11 to 14 ("address.mdb"; "nikki" + YY + ".mdb";
// "kenkou.mdb"; "kakeiset.mdb" and "kakei" + YY + ".mdb", YY the last two characters of
// text); empty for the other areas.
QStringList SubSetAreaFiles(int16_t area, const QString& text);

// Copies the listed files from source to target (both ending in "/"; the target is made when
// missing). An entry beginning with "\" copies every file of that sub-folder, one level. 0 on
// success; 53 when a listed file is missing; 9 for an empty list; 75 when a copy fails. Files
// copied before a failure stay.
int32_t FncCopyFileList(const QStringList& files, const QString& source, const QString& target);

// Packs every file of folder except "*.lzh" files into folder + archiveName (level-2 headers,
// CP932 names). False with the reason in error.
bool FncLzhPack(const QString& folder, const QString& archiveName, QString* error = nullptr);
// Packs the tree under folder (mode 1, paths relative to folder) or the folder alone (mode 0)
// into folder + archiveName; "*.lzh" files are left out. Any other mode is false.
bool FncLzhPackTree(const QString& folder, const QString& archiveName, uint8_t mode,
                    QString* error = nullptr);
// Packs folder's files (its tree when tree) into the archive at archivePath, anywhere: it
// grows under a hidden name beside archivePath and replaces an earlier archive only when it
// is whole on the disk (platform::lzh::writeArchive).
bool FncLzhPackInto(const QString& folder, const QString& archivePath, bool tree,
                    QString* error = nullptr);

// Packs the work folder's files (its tree when tree) into work + archiveName, then copies that
// archive to backupPath, where it replaces an earlier backup only once it is whole on the disk.
// 0 written; 1 the archive could not be made; 2 it could not be written at backupPath.
int FncPackAndDeliver(const QString& work, const QString& archiveName, const QString& backupPath,
                      bool tree);

// The folder the backup window offers first: "lumora6-backup/" in the user's documents folder
// (the home folder when there is none, or when the documents folder and the data root lie one
// inside the other), so that a backup never lies inside the data it protects.
QString FncDefaultBackupFolder();

// Removes a job's work folder under the data root's "Tmp/" with all it holds when the job
// ends, whether it succeeded, failed or was refused; "Tmp/KakeiOld/", where the family collects
// older ledger archives, is never touched.
class WorkFolderCleanup
{
public:
    explicit WorkFolderCleanup(QString folder);
    ~WorkFolderCleanup();
    WorkFolderCleanup(const WorkFolderCleanup&) = delete;
    WorkFolderCleanup& operator=(const WorkFolderCleanup&) = delete;
    void release() { m_folder.clear(); }  // the folder outlives the cleanup: a caller uses it

private:
    QString m_folder;
};

// Unpacks every member into target; a member that would leave target, a link or a device
// refuses the whole archive before anything is written.
bool FncLzhUnpack(const QString& archive, const QString& target, QString* error = nullptr);
// The same for ZIP archives of older versions (through libzip).
bool FncZipUnpack(const QString& archive, const QString& target, QString* error = nullptr);

// Data files the suite's database layer opens: ".mdb", ".dir" and ".adb".
bool FncIsDatabaseName(const QString& name);

}  // namespace suiteutil::backup
