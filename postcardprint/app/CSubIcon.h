#pragma once

#include "platform/qln3cmn32/Qln3Cmn32.h"

namespace postcardprint {

// The small icon window of a side frame: record paging (address side), font, bold, italic,
// underline, writing direction and the order of frames, as buttons beside the view.
class CSubIcon : public platform::qln3cmn32::CCustomBar
{
    Q_OBJECT

public:
    explicit CSubIcon(QWidget* parent = nullptr);
};

// The tool tip of a command of the side frames.
QString CommandTip(int id);

}  // namespace postcardprint
