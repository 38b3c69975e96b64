#pragma once

#include <QString>

// The take-over's own log lines beyond the steps' headings: what it left out or changed, and
// why a run was refused. Kept in one place; every line goes to "cvtkakei.log".
namespace homeledger::basDbCnvKakeibo::takeovermsg {

inline const QString kSkipTab = QStringLiteral("\t\t\t");
inline const QString kError = QStringLiteral("【Error】");

// A record with a value its column cannot hold (a byte column given more than 255).
inline QString skippedRecord(const QString& file)
{
    return QStringLiteral("列に収まらない値のため1件読み飛ばしました（%1）").arg(file);
}
// A pay-date group whose kind number lies outside 1-5.
inline QString kindNumberReset(const QString& file)
{
    return QStringLiteral("給与明細種類の番号が範囲外のため1にしました（%1）").arg(file);
}
// Why a run was refused before anything was touched (one tab, before "【Error】").
inline QString refused(const QString& what)
{
    return QStringLiteral("\t旧データを確認できません　　%1").arg(what);
}
// A step that failed after the run began; everything was put back (before "【Error】").
inline const QString kRestored = QStringLiteral("\t元のデータに戻しました");
inline const QString kBusy = QStringLiteral("\t別のコンバートが実行中です");

}  // namespace homeledger::basDbCnvKakeibo::takeovermsg
