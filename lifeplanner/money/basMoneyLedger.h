#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The household ledgers as the money plan reads them: the ledger list, the password check, the
// yearly database of a ledger's current year and its saved yearly totals. Every file is opened
// read-only for one read and closed again; nothing is written.
namespace lifeplanner::basMoneyLedger {

inline const QString kChooseLedger = QStringLiteral("家計簿を選択してください");
inline const QString kEnterPassword = QStringLiteral("パスワードを入力してください");
inline const QString kWrongPassword =
    QStringLiteral("パスワードが違います。もう一度入力し直してください。");
inline const QString kHint =
    QStringLiteral("「家計簿で年集計を行うとデータを利用することができます」");

struct KakeiboRec
{
    int16_t KakeiCd = 0;
    QString KakeiNm;
    uint8_t PasswordFlg = 0;
    QString KakeiPass;  // as the ledger keeps it: a salted hash, or older plain text
};

// The ledgers' folder: the data root and the ledger sub-folder the household ledger's folder
// setting names ("DirName.ini" key kakeiPath of the install folder, "kakeibo" by default).
QString FncLedgerRoot(const QString& appPath, const QString& dataRoot);
// The ledger list, by KakeiCd; empty when it cannot be read.
std::vector<KakeiboRec> FncKakeiboList(const QString& root);
QString FncLedgerFolder(const QString& root, int16_t kakeiCd);
// The year last opened in the ledger ("Nendo.ini"), thisYear when none is kept.
int FncDataYear(const QString& ledgerFolder, int thisYear);
// "Kakei" and the year's last two digits, ".mdb".
QString FncYearFileName(int year);

enum class Access { Open, NoLedger, NoPassword, WrongPassword };
// May the ledger be shown with the typed password? A ledger without a password always opens.
Access FncAccess(const KakeiboRec* ledger, const QString& typed);

struct TotalRow
{
    QString HmkNm;
    int32_t SyukeiPrice = 0;
    int32_t YosanPrice = 0;
    QString AccountNm;
};
// The saved yearly totals of one type (0 income items, 1 expense items, 2 accounts) of the
// ledger's current year; the total rows of items are left out. Empty when nothing is saved.
std::vector<TotalRow> FncYearTotals(const QString& root, int16_t kakeiCd, int thisYear, int type);

}  // namespace lifeplanner::basMoneyLedger
