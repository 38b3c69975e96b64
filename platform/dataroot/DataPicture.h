#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "platform/dataroot/DataRoot.h"

// A picture read through the layer, for the programs that show pictures of the data root
// (stickers, photos, card pictures): a link, a FIFO or a device at its name is refused and never
// opened, so a planted FIFO never holds the window that shows it, and nothing is read through a
// link from outside the root. Header only: QtGui is the caller's, not the layer's.
namespace platform::dataroot {

inline constexpr qint64 kMaxPictureBytes = qint64(64) << 20;

inline QImage readImage(const QString& path, const char* format = nullptr)
{
    QByteArray bytes;
    if (path.isEmpty() || !readFile(path, &bytes, kMaxPictureBytes)) return {};
    return QImage::fromData(bytes, format);
}

inline QPixmap readPixmap(const QString& path, const char* format = nullptr)
{
    const QImage image = readImage(path, format);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace platform::dataroot
