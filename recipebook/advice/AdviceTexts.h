#pragma once

#include <QString>
#include <array>

// The six pages of table-setting advice: title, photo, frame, second picture and text.
namespace recipebook::advice {

struct AdvicePage
{
    QString title;
    QString photo;
    bool portrait = false;
    QString subPicture;
    QString text;  // lines separated by CR LF
};

const std::array<AdvicePage, 6>& advicePages();

// Draws every page's photo and second picture into the folder; false when one cannot be
// written.
bool writeAdvicePictures(const QString& folder);

}  // namespace recipebook::advice
