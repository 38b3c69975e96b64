#pragma once

#include <QPixmap>
#include <QString>

// The suite's own default skin, drawn in code: tool-bar strip pieces, background tiles, the
// main-tab column and a few tool icons. The "warm" skin is the same set in warm colours.
namespace common::DefaultSkin {

enum class Piece {
    ToolLeft,       // 34 x 48
    ToolSlot,       // 56 x 48
    ToolSeparator,  // 13 x 48
    ToolFill,       // 58 x 48
    ToolRight,      // 3 x 48
    BackTop,        // 70 x 69 each
    BackTopRight,
    BackBody,
    BackRight,
    BackBottom,
    BackBottomRight,
    TabTile,    // 90 x 62
    TabBottom,  // 90 x 11
    CardBack,   // 320 x 200, the warm skin's card background
};

QPixmap piece(Piece which, const QString& skinName = QString());
// A tool icon (40 x 40): 0 new, 1 open, 2 save, 3 print, 4 calendar, others a plain square.
QPixmap toolIcon(int kind, const QString& skinName = QString());

}  // namespace common::DefaultSkin
