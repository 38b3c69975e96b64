#include "platform/ui/Preload.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

namespace platform::ui {

void preloadInBackground()
{
    QThreadPool::globalInstance()->start([] {
        // Asking whether anything can read a format Qt reads itself makes the reader ask every
        // plug-in, which loads them.
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader reader(&empty, "png");
        reader.canRead();
    });
}

}  // namespace platform::ui
