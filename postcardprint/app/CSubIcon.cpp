#include "postcardprint/app/CSubIcon.h"

#include <QHash>

namespace postcardprint {

CSubIcon::CSubIcon(QWidget* parent) : CCustomBar(parent)
{
    setObjectName(QStringLiteral("CSubIcon"));
    setOrientation(Qt::Vertical);
}

QString CommandTip(int id)
{
    static const QHash<int, const char*> tips = {
        {57600, "新規作成"},
        {57601, "開く"},
        {57604, "名前を付けて保存"},
        {57603, "上書き保存"},
        {57607, "印刷"},
        {57609, "印刷プレビュー"},
        {32794, "画像ファイル枠の追加"},
        {32793, "文書枠の追加"},
        {32780, "住所データ枠の追加"},
        {32853, "差出人データ枠の追加"},
        {57666, "ヘルプ"},
        {57602, "閉じる"},
        {32776, "先頭"},
        {2774, "前ページ"},
        {32775, "ページの指定"},
        {2773, "次ページ"},
        {32777, "末尾"},
        {57696, "フォントの変更"},
        {32789, "太字"},
        {32791, "斜体"},
        {32790, "下線付き"},
        {32792, "縦書／横書切り替え"},
        {32855, "縦書／横書"},
        {32809, "枠を手前へ"},
        {32810, "枠を後ろへ"},
        {57635, "切り取り"},
        {57634, "コピー"},
        {57637, "貼り付け"},
        {116, "拡大表示"},
        {117, "縮小表示"},
        {32838, "印字位置微調整"},
        {32806, "枠線の表示／非表示"},
    };
    const char* tip = tips.value(id, nullptr);
    return tip ? QString::fromUtf8(tip) : QString::number(id);
}

}  // namespace postcardprint
