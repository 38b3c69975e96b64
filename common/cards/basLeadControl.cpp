/*
 * Holds a picture in its original size and shows a scaled copy of it in a label. Every picture
 * enters through setImage, which first shows it at its own pixel size; SubLeadPicLoad then calls
 * showAt to stretch it over the control. The original stays untouched, so it can be rescaled again
 * without losing quality.
 */
#include "common/cards/basLeadControl.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <cmath>

#include "common/ui/basModalShow.h"
#include "platform/ui/Twips.h"

namespace common::cards {

LeadImage::LeadImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::Box);
}

int LeadImage::Load(const QString& path)
{
    if (!QFileInfo(path).isFile()) return 20014;
    QImageReader reader(path);
    // Applies the orientation stored in the file, so width and height are those of the upright
    // picture.
    reader.setAutoTransform(true);
    QImage loaded = reader.read();
    if (loaded.isNull()) return 20009;
    setImage(loaded);
    return 0;
}

void LeadImage::setImage(const QImage& image)
{
    m_image = image;
    showAt(image.width(), image.height());
}

int LeadImage::pictureWidthTwips() const { return platform::ui::pixelsToTwipsX(m_image.width()); }
int LeadImage::pictureHeightTwips() const { return platform::ui::pixelsToTwipsY(m_image.height()); }

void LeadImage::showAt(int width, int height)
{
    m_shown = m_image.isNull() ? QSize() : QSize(width, height);
    if (m_image.isNull() || width <= 0 || height <= 0) {
        setPixmap(QPixmap());
        return;
    }
    setPixmap(QPixmap::fromImage(
        m_image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

namespace basLeadControl {

void SubLeadPicLoad(LeadImage* control, const QString& path)
{
    if (!control) return;
    // Load shows the picture at its own size first; with updates off, that step is not painted
    // before the stretched one.
    control->setUpdatesEnabled(false);
    const int error = control->Load(path);
    if (error == 0 && control->hasPicture()) {
        const float widthRatio = float(control->width()) / float(control->image().width()) * 100.0F;
        const float heightRatio =
            float(control->height()) / float(control->image().height()) * 100.0F;
        // The ratio times the picture's size comes back to the control's size: 200 over 800 pixels
        // is 25, and 25 * 800 / 100 is 200.
        const int w = int(std::nearbyint(widthRatio * float(control->image().width()) / 100.0F));
        const int h = int(std::nearbyint(heightRatio * float(control->image().height()) / 100.0F));
        control->showAt(w, h);
    }
    control->setUpdatesEnabled(true);
    control->repaint();
    if (error != 0 && error != 20010 && error != 20002)
        basModalShow::FncMsgBox(QString::number(error), basModalShow::vbOKOnly,
                                QStringLiteral("画像表示のエラー"));
}

void SubLeadPicClear(LeadImage* control)
{
    if (!control || !control->hasPicture()) return;
    QImage blank(control->image().size(), QImage::Format_RGB32);
    blank.fill(QApplication::palette().color(QPalette::Button));
    // The blank counts as a held picture, so hasPicture stays true after clearing.
    control->setImage(blank);
}

}  // namespace basLeadControl

}  // namespace common::cards
