#pragma once

#include <QIcon>

// The pictures of the totals windows' tool icons, drawn here so that the program needs no image
// files: 集計実行, グラフ表示, 印刷, 予算集計設定, ヘルプ, 終了 and 行削除. A faded picture is the
// same drawing in grey, for a command that is not available yet.
namespace homeledger::SyukeiIcons {

enum class Kind { Run, Graph, Print, Settings, Help, End, RowDelete };

QIcon icon(Kind kind, bool faded = false);

}  // namespace homeledger::SyukeiIcons
