#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// Where the outside labels of a pie go. Each label hangs on an arm from its slice's edge along
// the slice's middle, then a line under the label away from the pie; the label stands on that
// line. Small neighbouring slices put their labels close together, and with arms of one length
// the labels run into each other and the arms and underlines cross the labels beside them. Here
// each label gets the shortest arm, from the usual length up, that keeps it clear of the labels
// placed before it (those nearer the pie's middle height) and of their arms, and theirs of it.
namespace homeledger::pielabels {

struct Label
{
    double angle = 0;  // the slice's middle, degrees clockwise from twelve o'clock
    QSizeF text;       // the label's size
};

// The label's box and its arm (from the slice's edge to the elbow, then under the label) for an
// arm of factor × radius, as the pie lays it out.
struct Placed
{
    QRectF box;
    QPointF start, elbow, end;
};
Placed place(const Label& label, const QPointF& center, double radius, double factor);

// The arm factor of each label, in their order around the pie; room is where labels may stand
// whole. A label that cannot be kept clear and inside the room takes the arm with the fewest
// clashes, and clear (when given) turns false.
std::vector<double> armFactors(const std::vector<Label>& labels, const QPointF& center,
                               double radius, const QRectF& room, double usual = 0.15,
                               bool* clear = nullptr);

}  // namespace homeledger::pielabels
