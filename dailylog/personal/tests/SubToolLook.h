#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// How a sub-tool button looks on the screen: its frame raised (light top, dark bottom) or sunk
// (dark top, light bottom), and whether letters stand on its face.
namespace dailylog::test {

inline QString FncSubToolLook(QWidget* button)
{
    const QImage face = button->grab().toImage();
    const int mid = face.width() / 2;
    const int top = qGray(face.pixel(mid, 0));
    const int bottom = qGray(face.pixel(mid, face.height() - 1));
    // The letters are far from the face's ground: dark on the light plate, white on the sunk.
    const int ground = qGray(face.pixel(2, face.height() / 2));
    int letters = 0;
    for (int y = 2; y < face.height() - 2; ++y)
        for (int x = 2; x < face.width() - 2; ++x)
            if (std::abs(qGray(face.pixel(x, y)) - ground) > 90) ++letters;
    const QString frame = top > bottom + 60   ? QStringLiteral("raised")
                          : bottom > top + 60 ? QStringLiteral("sunk")
                                              : QStringLiteral("flat");
    return frame + (letters > 20 ? QStringLiteral(" lettered") : QStringLiteral(" bare"));
}

}  // namespace dailylog::test
