#pragma once

#include <QString>

namespace postcardprint {

class CDocItem;

// The kind of a frame on the paper, as its tool tip names it: a code looked up by the frame's
// exact class (a subclass does not take its base's), 0 for a class the table does not know.
int GetFrameType(const CDocItem& item);
// The tool tip of a frame kind ("宛名氏名枠", "イラスト枠", …); empty for a code without one.
QString GetFrameTypeName(int code);

}  // namespace postcardprint
