#include "platform/ui/Preload.h"

#include <malloc.h>

#include <QBuffer>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <thread>
#include <utility>

namespace platform::ui {

void warmPictureMemory(std::size_t bytes)
{
    // Window pictures (a few megabytes) come from the heap rather than from mappings of their
    // own, freed ones stay in it, and every thread shares it, the helper's block included.
    constexpr int kPictureBlock = 16 << 20;
    constexpr int kKeptFree = 64 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kPictureBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
    if (bytes == 0) return;
    std::thread([bytes] {
        // The first picture comes while the rest is still being written: a first part is
        // written and handed back ahead of the rest, which stays reserved below it meanwhile.
        const std::size_t first = std::min<std::size_t>(bytes, 2 << 20);
        const std::size_t rest = bytes - first;
        void* later = rest > 0 ? malloc(rest) : nullptr;
        for (auto [block, size] : {std::pair{malloc(first), first}, std::pair{later, rest}}) {
            if (!block) continue;
            auto* pages = static_cast<volatile char*>(block);
            for (std::size_t at = 0; at < size; at += 4096) pages[at] = 0;
            free(block);
        }
    }).detach();
}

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

void startPaintThreads()
{
    QThreadPool::globalInstance()->start([] {
        // A see-through colour over a few hundred lines is blended in parts on the painting
        // threads, which starts them; they then wait for the windows' painting.
        QImage picture(16, 512, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 128));
    });
}

void preloadTextFallbacks()
{
    QThreadPool::globalInstance()->start([] {
        const QFontMetrics metrics(QGuiApplication::font());
        (void)metrics.boundingRect(QStringLiteral("住所録ｶﾅかなカナ０Aa1"));
    });
}

}  // namespace platform::ui
