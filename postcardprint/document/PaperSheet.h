#pragma once

namespace postcardprint {

class CHeadDoc;
class CSealSheet;
class CTailDoc;

// What the address side's paper command asks of its paper settings sheet, which it opens by
// form name: the layout's paper handed in, and the chosen paper applied after OK.
class PaperSheet
{
public:
    virtual ~PaperSheet() = default;
    virtual void SetPaper(int paperId, int orientation, int paperIndex,
                          const CSealSheet* sheet) = 0;
    // The layout takes the chosen paper: its objects fitted to the new size.
    virtual void Apply(CHeadDoc& doc) const = 0;
};

// The same for the picture side's paper command.
class TailPaperSheet
{
public:
    virtual ~TailPaperSheet() = default;
    virtual void SetPaper(int paperId, int orientation, int paperIndex) = 0;
    virtual void Apply(CTailDoc& doc) const = 0;
};

}  // namespace postcardprint
