#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaRecords.h"
#include "platform/paths/Paths.h"

// Everything the daily log keeps between calls lives in one object: its folders, the
// connections reached by kind code and the person, diary and year they point at, the row
// buffers of the table modules, the tab table and the hooks through which the shared
// organizer services are reached. Modules reach it through nikka(); resetNikka() gives a fresh
// object (connections closed). Windows are not held here.
namespace dailylog {

struct TabEntry
{
    int16_t KindCd = 0;
    QString TabNm;
};

struct NikkaState
{
    // Folders fixed at start, each ending with "/".
    QString AppPath;   // install folder
    QString DataRoot;  // DataPath of the registry
    QString OrbPath;   // the daily log's sub-folder name ("orb/")
    QString ComPath;   // the common sub-folder name ("com/")
    // While a take-over builds a kind, its fresh copy: the databases of the kind are made and
    // filled there and moved into the data folder only when the kind succeeded.
    QString StageFolder;
    QString DataFolder() const { return StageFolder.isEmpty() ? DataRoot + OrbPath : StageFolder; }
    QString RealDataFolder() const { return DataRoot + OrbPath; }
    // The templates are the install's own tree, never the data root's shared "Def/".
    QString TemplateFolder() const { return installed(QStringLiteral("Orbdef/")); }
    QString ComTemplateFolder() const { return installed(QStringLiteral("Comdef/")); }
    static QString installed(const QString& sub)
    {
        const QString def = platform::paths::installTemplates();
        return def.isEmpty() ? QString() : platform::paths::resolve(def + sub);
    }
    QString ComFolder() const { return DataRoot + ComPath; }

    // What kind 101, 204/206 and 208-212 open: set by the views, the take-over and the import.
    int32_t AddressNo = 0;
    QString NikkiFolder;  // "Nikk1001/"
    int16_t NikkiYear = 0;
    QString NikkiFileName;  // "Nikki05.mdb", computed by the opening of kind 206
    int16_t OpenNikkiYear = 0;
    QString KenkouFolder;  // "Kenk1005/"

    // One connection per database file; null while closed.
    std::unique_ptr<common::clsDBIO> DbAddress;
    std::unique_ptr<common::clsDBIO> DbSetAdd;
    std::unique_ptr<common::clsDBIO> DbCalender;
    std::unique_ptr<common::clsDBIO> DbKinen;
    std::unique_ptr<common::clsDBIO> DbSetNikki;
    std::unique_ptr<common::clsDBIO> DbNikki;
    std::unique_ptr<common::clsDBIO> DbEcoCheck;
    std::unique_ptr<common::clsDBIO> DbKenkou;
    std::unique_ptr<common::clsDBIO> DbDnavi;
    std::unique_ptr<common::clsDBIO> DbSetKenko;

    // Row buffers of the table modules.
    CalenderRecord CalenderRec;
    CalSealRecord CalSealRec;
    KinenRecord KinenRec;
    // The sticker (0) and weather (1) palettes the calendar loaded last: codes and full paths
    // in palette order, and their counts.
    QList<int16_t> SealCdList;
    QStringList SealPathList;
    QList<int16_t> TenkiCdList;
    QStringList TenkiPathList;
    std::array<int16_t, 2> SealListCount{};
    // What the second line of a day shows: 0 the almanac day, 1 the memo of slot 2, 2 nothing.
    int16_t CalDispKoumoku = 0;
    NikkiSetRecord NikkiSetRec;
    NikkiPageRecord NikkiPageRec;
    NikkiPhotoRecord NikkiPhotoRec;
    YoteiRecord YoteiRec;
    EcoDayRecord EcoDayRec;
    EcoMonthRecord EcoMonthRec;
    std::array<std::array<int32_t, 8>, 6> EcoMemoGrid{};  // [row 1-5][column 1-7]
    MemoListRecord EcoMemoListRec;
    KenkouRecord KenkouDayRec;
    KenkouRecord KenkouMonthRec;
    KenkouRecord KenkouYearRec;
    KenkouRekiRecord KenkouRekiRec;
    KenkouSindanRecord KenkouSindanRec;
    KenkouSetRecord KenkouSetRec;

    // The family registry as last read: -1 when it could not be read.
    QList<KazokuMember> Family;
    int32_t FamilyCount = 0;
    QList<NikkiListEntry> NikkiList;
    // The diary in use: the one marked UseFlg 1 or opened last.
    int32_t CurNikkiSeqCd = 0;
    // The persons with health records in registry order, and the one shown (UseFlg 1).
    QList<KenkouPerson> KenkouList;
    int32_t CurKenkouSeqCd = 0;

    // The tab table of the main window: entries 0-5 used of 11.
    std::array<TabEntry, 11> TabTable{};
    int16_t TabSwitching = 0;

    // The version of the older data being taken over.
    int16_t OldVersion = 0;
    // Address-book list of the social book.
    struct AddressBook
    {
        int32_t AddressCd = 0;
        QString AddressNm;
    };
    QList<AddressBook> AddressBookList;
    int32_t AddressBookCount = 0;
};

NikkaState& nikka();
// A fresh state: every connection closed. Hooks (below) stay as they are.
void resetNikka();

// Hooks to the card services shared with the organizer (family registry, operation check,
// password hashing). The defaults call them; tests may put their own in place.
struct NikkaHooks
{
    // Reads the family registry of folder + "Family.mdb" into the list (display order, hidden
    // members left out); the member count, -1 when the registry cannot be read.
    std::function<int32_t(const QString& comFolder, QList<KazokuMember>& members)> familyRead;
    // The start check of the run flag "Orb": false when repairing after a broken run failed.
    std::function<bool()> operateCheck;
    // The end of an operation: backs up the changed databases and sets the run flag to 0.
    std::function<bool()> operateEnd;
    // Turns a diary password taken over from older data into its stored form (a salted hash).
    std::function<QString(const QString&)> hashPassword;
};
NikkaHooks& nikkaHooks();
// Hands the daily log's folders to the shared card services, which read them from their own
// state (the operation check, the family reader, the INI paths).
void SubSyncCardFolders();
// Puts back the default hooks.
void resetNikkaHooks();
// The daily log's whole state fresh: its object, its hooks and the shared card services' state
// and settings. What a test calls before and after it runs.
void resetDailyLog();

}  // namespace dailylog
