#pragma once

#include <QImage>
#include <QString>

// The drawn pictures of the ledger frame's tab column: the strip with one tab in front, the
// six tab icons with their names and the title picture at the top.
namespace homeledger::KakeiTabPictures {

// The strip below the title (1440 x 5715 twips) with tab `selected` (0-5) in front; any other
// value puts none in front.
QImage FncColumnImage(int selected, double twipsPerPixelX, double twipsPerPixelY);
// The icon of tab 0-5 (cash book, passbook, salary slips, budget totals, environmental book,
// assets) with its name beneath, 840 x 750 twips.
QImage FncTabIconImage(int index, const QString& name, double twipsPerPixelX,
                       double twipsPerPixelY);
// The title picture at the top of the column, 1260 x 960 twips.
QImage FncTopicImage(double twipsPerPixelX, double twipsPerPixelY);

}  // namespace homeledger::KakeiTabPictures
