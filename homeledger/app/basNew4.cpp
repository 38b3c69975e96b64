/*
 * Keeps option strings in two ini files, at KakeiIniPath and SuitouIniPath, and words the message
 * for a date outside the entry period. The accessors pass through get and put, and a setter and
 * its getter spell out the same section and key separately, so a change to one spelling must be
 * made in both or the option falls back to its default. Values are not cached here, and both paths
 * come from kakei(), which must be filled first.
 */
#include "homeledger/app/basNew4.h"

#include <QFileInfo>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace homeledger::basNew4 {

namespace {
QString get(const QString& file, const QString& section, const QString& key, const QString& def)
{
    return common::basApi::FncGetIniStr(section, key, def, 256, file);
}
void put(const QString& file, const QString& section, const QString& key, const QString& value)
{
    common::basApi::SubWriteIni(section, key, value, file);
}
const QString kSuitou = QStringLiteral("出納帳");
}  // namespace

void SubSetKakeiSelDisp(const QString& v)
{
    put(kakei().KakeiIniPath, "起動時", "家計簿選択画面", v);
}
// The ledger selection window ticks its check box for "1" alone, so the default "0" leaves it
// clear.
QString FncGetKakeiSelDisp() { return get(kakei().KakeiIniPath, "起動時", "家計簿選択画面", "0"); }
void SubSetPullDateKakeibo(const QString& v) { put(kakei().KakeiIniPath, "賞味期限", "家計簿", v); }
QString FncGetPullDateLedger() { return get(kakei().KakeiIniPath, "賞味期限", "家計簿", "1"); }
void SubSetDentakuUse(const QString& v) { put(kakei().SuitouIniPath, "電卓", "使用", v); }
QString FncGetDentakuUse() { return get(kakei().SuitouIniPath, "電卓", "使用", "1"); }
void SubSetHimokuListDisp(const QString& v)
{
    put(kakei().SuitouIniPath, kSuitou, "費目一覧の表示", v);
}
QString FncGetHimokuListDisp()
{
    return get(kakei().SuitouIniPath, kSuitou, "費目一覧の表示", "0");
}
void SubSetGekkeiDisp(const QString& v) { put(kakei().SuitouIniPath, kSuitou, "月計表示", v); }
QString FncGetGekkeiDisp() { return get(kakei().SuitouIniPath, kSuitou, "月計表示", "1"); }
void SubSetSuitouDisp(const QString& v) { put(kakei().SuitouIniPath, kSuitou, "表示", v); }
QString FncGetSuitouDisp() { return get(kakei().SuitouIniPath, kSuitou, "表示", "0"); }
void SubSetInputMode(const QString& v) { put(kakei().SuitouIniPath, kSuitou, "入力モード", v); }
QString FncGetInputMode() { return get(kakei().SuitouIniPath, kSuitou, "入力モード", "1"); }
void SubSaveAssistSort(uint8_t v)
{
    // The uint8_t is promoted to int, so 2 is stored as the text "2" and not as a character; the
    // getter hands back text.
    put(kakei().SuitouIniPath, "クイック入力", "ソート", QString::number(v));
}
QString FncGetAssistSort() { return get(kakei().SuitouIniPath, "クイック入力", "ソート", "0"); }

// The year text names the neighbouring year, not the open one. For "2023", mode 0 speaks of 2024
// and mode 1 of 2022, while the period itself is taken from NendoFrDate and NendoToDate.
QString FncKikanOutText(const QString& year, int16_t mode)
{
    if (mode != 0 && mode != 1) return {};
    auto fmt = [](int32_t ymd) { return common::basMoji::FncDateFormat(ymd, 2); };
    const QString period =
        fmt(kakei().NendoFrDate) + QStringLiteral("から") + fmt(kakei().NendoToDate);
    const int y = int(platform::vb::Val(year));
    int shown = 0;
    QString hint;
    if (mode == 0) {
        shown = y + 1;
        // The last two digits keep their leading zero: 2005 gives "05" and looks for Start05.dat.
        // The name is appended directly, so KakeiFolder must end in a separator.
        const QString two = QString::number(y).right(2);
        hint = platform::paths::fileExists(kakei().KakeiFolder + "Start" + two + ".dat")
                   ? QStringLiteral(
                         "それ以前の年度の記入を行う場合は[設定]の[他年度呼出し]を行ってください。")
                   : QStringLiteral("それ以前のデータは見つかりません。");
    } else {
        shown = y - 1;
        hint =
            QStringLiteral(
                "それ以降の年度の記入を行う場合は[設定]の[他年度呼出し]を処理を行ってください。") +
            QChar(10) + QString::number(y) +
            QStringLiteral("年度データが無い場合は[設定]の[次年度繰越し]を行ってください。");
    }
    return QString::number(shown) + QStringLiteral("年度データの記入期間は") + period +
           QStringLiteral("までです。") + QChar(10) + QChar(10) + hint;
}

int16_t FncKikanOutMsg(const QString& year, int16_t mode)
{
    const QString text = FncKikanOutText(year, mode);
    if (!text.isEmpty()) FncMsgBox(text);
    return 1;
}

}  // namespace homeledger::basNew4
