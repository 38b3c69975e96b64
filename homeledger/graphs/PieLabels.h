#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// Where the outside labels of a pie go. Labels hung each on its own slice's middle run into each
// other where small slices sit together, and their leaders cross the labels beside them. Here the
// labels of each half stand in one column beside the pie, in the order of their slices, each as
// near its slice's height as the labels above and below it leave room for; a leader runs from
// the slice's edge a little way out along the slice's middle, then to the near side of its label,
// round the pie rather than over it. No leader reaches into the column of labels, so none runs
// through a label.
namespace homeledger::pielabels {

struct Label
{
    double angle = 0;  // the slice's middle, degrees clockwise from twelve o'clock
    QSizeF text;       // the label's box
};

struct Spot
{
    QRectF box;
    // The leader: off the slice's edge, out along its middle, on to the label's near side; by way
    // of turn (straight out sideways beside the pie) when the straight way would cross the pie.
    QPointF start, bend, turn, end;
};

struct Layout
{
    double radius = 0;        // the pie's radius that leaves the columns their room
    std::vector<Spot> spots;  // in the order of the labels
    bool clear = true;        // false when a column is taller than the room
};

// The labels of a pie centred at center, no larger than largest and no smaller than smallest,
// with every label inside room.
Layout layOut(const std::vector<Label>& labels, const QPointF& center, double largest,
              double smallest, const QRectF& room);

}  // namespace homeledger::pielabels
