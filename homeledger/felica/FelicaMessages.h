#pragma once

#include <QString>

// The messages of the FeliCa reading, in one place.
namespace homeledger::felicamsg {

inline QString noAccount() { return QStringLiteral("先に[フェリカ設定]をおこなってください。"); }

inline QString unknownCard(const QString& cardNo)
{
    return QStringLiteral("このカード（おサイフケータイ）の番号は「") + cardNo +
           QStringLiteral(
               "」です。\r\n\r\n[フェリカ設定]にこの番号のフェリカは登録されていません。"
               "\r\n[フェリカ設定]を確認してください。");
}

// No reader library could be loaded: the loader's own reasons follow the first line.
inline QString noReaderLibrary(const QString& reasons)
{
    return QStringLiteral("FeliCaリーダーのライブラリを読み込めませんでした。\r\n\r\n") + reasons;
}
inline QString deletedBefore() { return QStringLiteral("転記前に削除されたデータがあります"); }

inline QString postFailed() { return QStringLiteral("家計簿へ転記できませんでした。"); }

inline QString noTemplate()
{
    return QStringLiteral(
        "フェリカ機能を使用するために必要なデータが見つかりません。\r\n\r\n"
        "再度アップデートをおこなってください。");
}

}  // namespace homeledger::felicamsg
