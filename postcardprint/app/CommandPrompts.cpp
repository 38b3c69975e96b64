/*
 * Looks up the texts shown for a command of the side frames. One table, keyed by command id, holds
 * both texts, and the two public functions differ only in which they read and what they return
 * when it is missing. Callers need not check whether an id is known.
 */
#include "postcardprint/app/CommandPrompts.h"

#include <QHash>

namespace postcardprint {

namespace {

// A command's status-bar prompt and its button's tool tip, either of which may be missing.
struct CommandTexts
{
    // UTF-8 text, or null when the command has no prompt.
    const char* prompt;
    const char* tip;
};

// Returns the entry for the id, or null for an unknown one. The table is built on the first call
// and is not changed afterwards, so the pointer stays good for later use.
const CommandTexts* textsOf(int id)
{
    // The program's prompt strings keep their half-width katakana.
    static const QHash<int, CommandTexts> texts = {
        // Record paging of the address side.
        {2774, {"前ﾍﾟｰｼﾞの表示", "前ページ"}},
        {2773, {"次ﾍﾟｰｼﾞの表示", "次ページ"}},
        {32775, {"ﾍﾟｰｼﾞの指定", "ページの指定"}},
        {32776, {"先頭ﾍﾟｰｼﾞの表示", "先頭"}},
        {32777, {"末尾ﾍﾟｰｼﾞの表示", "末尾"}},
        // Editing.
        {32780, {"住所データ枠の追加", "住所データ枠の追加"}},
        {32853, {"差出人データ枠の追加", "差出人データ枠の追加"}},
        {32794, {"イラスト枠の追加", "画像ファイル枠の追加"}},
        {32793, {"文章の入力", "文書枠の追加"}},
        {57637, {"ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容をｶｰｿﾙのある位置に貼り付け", "貼り付け"}},
        {57634, {"選択した範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "コピー"}},
        {57635, {"選択した範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "切り取り"}},
        {57632, {"選択された範囲を削除", nullptr}},
        {57643, {"直前に行った動作を戻す", nullptr}},
        {2707, {"現在選択されている枠の次へ移動", nullptr}},
        {32808, {"現在選択されている枠の前へ移動", nullptr}},
        {32809, {"選択中の枠を手前へ移動", "枠を手前へ"}},
        {32810, {"選択中の枠を後ろへ移動", "枠を後ろへ"}},
        {57696, {"ﾌｫﾝﾄを変更する", "フォントの変更"}},
        {32789, {"ﾌｫﾝﾄを太字にする", "太字"}},
        {32791, {"ﾌｫﾝﾄを斜体にする", "斜体"}},
        {32790, {"ﾌｫﾝﾄを下線付きにする", "下線付き"}},
        {32792, {"ﾃｷｽﾄの縦書／横書の切り替え", "縦書／横書切り替え"}},
        {32855, {"ﾃｷｽﾄの縦書／横書の切り替え", "縦書／横書"}},
        {32806, {"枠線の表示／非表示の切り替え", "枠線の表示／非表示"}},
        {32816, {"住所録と画面を横並びにする", nullptr}},
        // Zoom.
        {32781, {"実寸の 50 % で表示", nullptr}},
        {32782, {"実寸の 75 % で表示", nullptr}},
        {32783, {"実寸で表示", nullptr}},
        {32846, {"実寸の 150 % で表示", nullptr}},
        {32784, {"実寸の 200 % で表示", nullptr}},
        {32785, {"用紙をｳｨﾝﾄﾞｳ内に収まるよう表示", nullptr}},
        {116, {"拡大して表示", "拡大表示"}},
        {117, {"縮小して表示", "縮小表示"}},
        // Files, printing and the frame's own commands.
        {57600, {"新規にﾌｧｲﾙを作成", "新規作成"}},
        {57601, {"保存されているﾌｧｲﾙを開く", "開く"}},
        {57609, {"ﾍﾟｰｼﾞ全体を表示して印刷前に確認", "印刷プレビュー"}},
        {32838, {"印字位置の微調整", "印字位置微調整"}},
        {32796, {"用紙サイズ、印字位置補正、新規用紙サイズの作成", nullptr}},
        {32786, {"文字をﾌﾚｰﾑ内に収まるようﾚｲｱｳﾄ", nullptr}},
        {32778, {"固定ﾌｫﾝﾄでのﾚｲｱｳﾄ", nullptr}},
        {32805, {"住所表示の変換を設定", nullptr}},
        {59392, {"ﾂｰﾙﾊﾞｰの表示または非表示", nullptr}},
        {32854, {"Quillaneの詳しい説明", nullptr}},
        // Commands with a tool tip and no prompt.
        {57604, {nullptr, "名前を付けて保存"}},
        {57603, {nullptr, "上書き保存"}},
        {57607, {nullptr, "印刷"}},
        {57666, {nullptr, "ヘルプ"}},
        {57602, {nullptr, "閉じる"}},
    };
    // constFind leaves the table as it is when the id is missing.
    const auto it = texts.constFind(id);
    return it == texts.cend() ? nullptr : &it.value();
}

}  // namespace

// An unknown id and an entry without a prompt give the same empty string: 57603 has a tip only, so
// its prompt is empty.
QString CommandPrompt(int id)
{
    const CommandTexts* texts = textsOf(id);
    return texts && texts->prompt ? QString::fromUtf8(texts->prompt) : QString();
}

// An entry may exist and still lack a tip: 57632 has a prompt only, so the tip is the text
// "57632".
QString CommandTip(int id)
{
    const CommandTexts* texts = textsOf(id);
    return texts && texts->tip ? QString::fromUtf8(texts->tip) : QString::number(id);
}

}  // namespace postcardprint
