#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the utility's windows, drawn at run time: a button face with a sign, the
// small picture of the busy windows and the version picture.
namespace suiteutil::pictures {

QPixmap FncButtonFace(int index, const QSize& size);
QPixmap FncBusyPicture(const QSize& size);
QPixmap FncVersionPicture(const QSize& size);

}  // namespace suiteutil::pictures
