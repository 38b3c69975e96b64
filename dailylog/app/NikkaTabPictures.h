#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>
#include <future>

// The pictures of the daily log's tab column, drawn here: the column with one tab brought to
// the front, the six tab icons with their names, and the small title picture at the top.
namespace dailylog::NikkaTabPictures {

// Top of tab i (0-5) in the column picture, in twips from the picture's top; every tab is
// 900 twips high.
int FncTabTop(int index);
// The column below the title (1440 x 5715 twips) with tab `selected` in front, joined to the
// window's working area on its right; the other tabs stand back.
QPixmap FncColumnPicture(int selected, double twipsPerPixelX, double twipsPerPixelY);
// The icon of tab 0-5 (calendar, diary, eco check, health, biorhythm, fortune) with its name
// beneath, 840 x 750 twips.
QPixmap FncTabIcon(int index, const QString& name, double twipsPerPixelX, double twipsPerPixelY);
// The title picture at the top of the column, 1260 x 960 twips.
QPixmap FncTopicPicture(double twipsPerPixelX, double twipsPerPixelY);

// The same three pictures as images, which any thread may draw; the pictures above are these
// images as they stand.
QImage FncColumnImage(int selected, double twipsPerPixelX, double twipsPerPixelY);
QImage FncTabIconImage(int index, const QString& name, double twipsPerPixelX,
                       double twipsPerPixelY);
QImage FncTopicImage(double twipsPerPixelX, double twipsPerPixelY);

// The whole column's pictures: the title, the column with each tab in front, each tab's icon.
struct ColumnPictures
{
    QImage topic;
    std::array<QImage, 6> columns;
    std::array<QImage, 6> icons;
};
// Starts drawing the column's pictures on a helper thread for the window the start will make,
// with the six tab names; call it on the GUI thread.
void FncPrepareColumnPictures(double twipsPerPixelX, double twipsPerPixelY,
                              const QStringList& names);
// The pictures drawn or being drawn on a helper thread: those prepared ahead, once, when they
// were prepared for the same scale and names; otherwise a new drawing starts.
std::shared_future<ColumnPictures> FncTakeColumnPictures(double twipsPerPixelX,
                                                         double twipsPerPixelY,
                                                         const QStringList& names);

}  // namespace dailylog::NikkaTabPictures
