#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

// The fixed-format tables of the card kinds as data: title, columns, the caption and value of
// every slot, and where each caption and value stands in the header band and in a row.
namespace common::cardlist {

struct HeaderCell
{
    int slot = 0;  // 0: `text` is printed in place of a caption
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const char* text = nullptr;
    bool left = false;  // the caption starts 1 mm right of x1 instead of being centred
};

enum class Place { Left, Right, Wrap };

struct RowCell
{
    int slot = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Place place = Place::Left;
    // Wrap: bytes a line, two lines at row top + 3 and + 7. Left: when set, the value is cut to
    // this many bytes, a double-byte character never split.
    int bytes = 0;
    float wrapDy = 3;  // Wrap: the first line's centre below the row top
    // Drawn only when that slot, trimmed, holds text (above 0) or is empty (below 0).
    int whenSlot = 0;
    // Left: printed at 7.4 pt when longer than this many bytes (then 8 pt again).
    int smallOver = 0;
};

// Reads a field of the card just read.
using FieldReader = std::function<QVariant(const QString& column)>;

struct FixedLayout
{
    int16_t kind = 0;
    const char* title = "";
    bool zivSuffix = false;
    bool urlLine = true;
    std::vector<float> colX;            // ColX(0) .. ColX(ColCount)
    std::vector<const char*> captions;  // slot 1 upwards
    // The captions are the list window's column captions of the kind, slot k the k-th column,
    // so print and list agree; `captions` then stays empty.
    bool listCaptions = false;
    // The title is the kind's display name (an added list's is the name its user gave it).
    bool listTitle = false;
    // Fills slots 1..captions.size(); printSecrets false masks PINs, passwords and account
    // numbers. Empty for the kinds whose program fills captions and values itself (the gift
    // lists).
    std::function<void(const FieldReader&, std::vector<QString>& values, bool printSecrets)> values;
    std::vector<HeaderCell> header;
    std::vector<RowCell> row;
};

// The seasons of a clothes or small-item card: "春", "夏", "秋", "冬" where the season's flag
// is set, a full-width blank where it is not.
QString FncSeasons(const FieldReader& f);

// The number of value slots of a layout: its captions, or the highest slot its row uses.
size_t FncSlotCount(const FixedLayout& layout);

// The layout of a kind; null when the kind has none.
const FixedLayout* FncFixedLayout(int16_t kind);

// The kinds whose print offers the tick that prints secrets in clear. Account numbers of
// the other kinds print masked always.
bool FncKindHasSecret(int16_t kind);
inline const QString& kMaskedSecret()
{
    static const QString s = QStringLiteral("****");
    return s;
}

}  // namespace common::cardlist
