#pragma once

#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"

namespace postcardprint {

// What the side frames' new-file commands ask of the new-file sheets, which they open by form
// name: after OK, the choice a new layout is made from.
class HeadNewFileSheet
{
public:
    virtual ~HeadNewFileSheet() = default;
    virtual HeadNewFileChoice Choice() const = 0;
};

class TailNewFileSheet
{
public:
    virtual ~TailNewFileSheet() = default;
    virtual TailNewFileChoice Choice() const = 0;
};

}  // namespace postcardprint
