#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/db/clsDBIO.h"
#include "platform/paths/Paths.h"

// Everything the social book keeps between calls lives in one object: its folders, the
// connections reached by kind code, the address book being worked on, the list of books and
// the kana row table. Modules reach it through otukiai(); resetOtukiai() gives a fresh object
// (connections closed). Windows are not held here.
namespace socialbook {

struct AddressSetRecord
{
    uint8_t ActiveFlg = 0;
    int32_t AddressCd = 0;
    QString AddressNm;
};

struct AddressBookEntry
{
    int32_t AddressCd = 0;
    QString AddressNm;
};

// The 住所録メイン row of the card in hand.
struct AddressMainRecord
{
    int32_t RecSeqCd = 0;
    QString PersonNm, Yomi1, Yomi2;
    uint8_t BirthRekiFlg = 0;
    int16_t BirthYear = 0, BirthMonth = 0, BirthDay = 0;
    QString OfficeNm, UnitNm, PostNm;
    QString BunruiNm1, BunruiNm2, BunruiNm3;
    uint8_t JitakuFlg = 0;
    QString Tyusyaku;
    QString KeitaiPrintFlg = QStringLiteral("0");
    QString Bunrui;
    QString SasidasiKotei = QStringLiteral("-1");
};

// A 住所録自宅 (home) or 住所録勤務先 (work) row.
struct AddressPlaceRecord
{
    int32_t RecSeqCd = 0;
    QString Zip, Address, Tel, Fax, KeitaiNm1, KeitaiTel1, KeitaiNm2, KeitaiTel2, KuniNo, Keisyou;
    std::array<QString, 5> Renmei{};
    std::array<QString, 5> RenmeiKeisyou{};
    std::array<uint8_t, 5> RenmeiPrintFlg{};
};

// The 住所録ウェブアドレス row; the two print flags keep the decimal text of their numbers.
struct AddressWebRecord
{
    int32_t RecSeqCd = 0;
    std::array<QString, 3> EmailNm{}, Email{};
    QString EmailPrintFlg = QStringLiteral("0");
    std::array<QString, 3> HPaddNm{}, HPaddress{};
    QString HPaddressPrintFlg = QStringLiteral("0");
};

// The book's 32 classification names (住所録分類, one row with RecSeqCd 1).
struct BunruiNameRecord
{
    int32_t RecSeqCd = 0;
    std::array<QString, 33> Bunrui{};  // 1-32
};

struct ExtractionPairRecord
{
    QString Extraction1, Extraction2;
};

// One gift given or received (おくり物メイン / いただき物メイン).
struct GiftRecord
{
    int32_t RecSeqCd = 0;
    QString BunruiNm;
    uint8_t GiftRekiFlg = 0;
    int16_t GiftYear = 0, GiftMonth = 0, GiftDay = 0;
    QString FromPersonNm, ToPersonNm, SinaNm;
    int32_t SPrice = 0;
    QString OkaesiNm;
    int32_t OPrice = 0;
};

// A yearly event of a family member; an empty name means none (not stored).
struct ContactEventRecord
{
    QString GyoujiNm;
    QString HyoujiFlg;  // one digit: 0 none, 1 birthday, 2 school, 3 anniversary, 4 memorial
    uint8_t GyoujiRekiFlg = 0;
    int32_t GyoujiDate = 0;
    int16_t GyoujiNen = 0, GyoujiTuki = 0, GyoujiHi = 0;
};

// One family member of a card with its four event slots (index 1-4).
struct ContactFamilyRecord
{
    int32_t RecSeqCd = 0;
    int32_t KzkSeqCd = 0;
    QString PersonNm, Zokugara;
    std::array<ContactEventRecord, 5> Events{};
    uint8_t Flg = 0;
};

struct OtukiaiState
{
    // Folders fixed at start, each ending with "/".
    QString DataRoot;  // DataPath of the registry
    QString OrbPath;   // the organizer's sub-folder name ("orb/"), shared with the social book
    QString ComPath;   // the common sub-folder name ("com/")
    QString DataFolder() const { return DataRoot + OrbPath; }
    // The templates are the install's own tree, never the data root's shared "Def/".
    QString OrbTemplateFolder() const { return installed(QStringLiteral("Orbdef/")); }
    QString ComTemplateFolder() const { return installed(QStringLiteral("Comdef/")); }
    static QString installed(const QString& sub)
    {
        const QString def = platform::paths::installTemplates();
        return def.isEmpty() ? QString() : platform::paths::resolve(def + sub);
    }
    QString BookFolder(int32_t cd) const
    {
        return DataFolder() + QStringLiteral("Address") + QString::number(cd) + QLatin1Char('/');
    }

    // The book kind 101 opens; 0 or less: none.
    int32_t ActiveAddressCd = 0;
    // One connection per kind; the two gift kinds share GiftConn (GiftKind says which file).
    std::unique_ptr<common::clsDBIO> AddressConn;
    // The book AddressConn was opened for by SubDBOpen(101); 0 when unknown.
    int32_t AddressConnCd = 0;
    std::unique_ptr<common::clsDBIO> GiftConn;
    int16_t GiftKind = 0;
    std::unique_ptr<common::clsDBIO> SetAddConn;

    AddressSetRecord AddressSetRow;
    QList<AddressBookEntry> AddressBookList;
    int32_t AddressBookCount = 0;

    // The card in hand: its main row, home and work addresses, web row; the book's names.
    AddressMainRecord AddressMainRec;
    AddressPlaceRecord HomeRec;
    AddressPlaceRecord WorkRec;
    AddressWebRecord AddressWebRec;
    BunruiNameRecord BunruiNameRec;
    ExtractionPairRecord ExtractionPair;
    GiftRecord GiftRec;
    ContactFamilyRecord ContactFamilyRec;

    // The owner-name field with which the older versions' record files open (a setting).
    QByteArray OwnerName;
    // How a job without windows tells the user of its failure (text, title); the program
    // sets the application's message box, tests an answerer. Unset: nothing is shown.
    std::function<void(const QString&, const QString&)> ShowMessage;

    // The name typed on the card in view (the card window's name box), for the question about
    // a name already in the book; unset while no card window supplies it.
    std::function<QString()> CardNameText;

    // What the card window adds to the shared card state: the kana tab of the address list (0
    // every card, 1-10 the rows あ to わ, 11 "他", 99 the persons of one gift), and the outcome
    // of the last save: SaveErrFlg 1 when it was refused (a check, the same-name question, the
    // family dialog), SaveCancelFlg 1 when the question of 新規 ended without a save.
    int16_t ListTab = 0;
    int16_t SaveErrFlg = 0;
    int16_t SaveCancelFlg = 0;

    // Kana row starts of the tabs (index 1-10, 11 the end), filled before every dispatch.
    std::array<int32_t, 14> KanaRowStart{};
};

OtukiaiState& otukiai();
// Closes every connection and starts again from a fresh state.
void resetOtukiai();

}  // namespace socialbook
