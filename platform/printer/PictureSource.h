#pragma once

#include <QImage>

namespace platform::printer {

// A window control that holds a picture with what was drawn on it (a picture box), for
// printing it as it shows.
class PictureSource
{
public:
    virtual ~PictureSource() = default;
    virtual QImage pictureImage() const = 0;
};

}  // namespace platform::printer
