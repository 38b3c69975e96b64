#pragma once

#include <QIcon>

// The tool icons of the salary-slip window, drawn by our own code: 0 明細複写, 1 印刷,
// 2 給与明細設定, 3 一覧表表示, 4 ヘルプ, 5 終了. Another index gives an empty icon.
namespace homeledger::salary {
QIcon FncToolIcon(int index);
}
