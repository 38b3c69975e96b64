#pragma once

#include <QObject>
#include <QPixmap>

#include "platform/qln3cmn32/Qln3Cmn32.h"

class QPainter;
class QPalette;
class QWidget;

// The main view's border: a picture cut into 3 x 3 pieces whose edge pieces tile the sides of
// the view and whose corner pieces stand in its corners. The picture is drawn here, so the
// program needs no image file.
namespace addressbook {

class CViewBorder : public QObject
{
    Q_OBJECT

public:
    // The width and height of one piece, the border's thickness.
    static constexpr int kPiece = 4;

    // Draws the border behind the view's children whenever the view is painted.
    explicit CViewBorder(QWidget* view);
    // The picture of 3 x 3 pieces: a raised outer edge and a sunken inner one.
    static QPixmap Picture(const QPalette& palette);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_view;
    // The pieces, cut once and again when the view's palette changes.
    platform::qln3cmn32::CPicture m_picture;
    void cutPicture();
};

}  // namespace addressbook
