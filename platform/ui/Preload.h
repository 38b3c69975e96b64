#pragma once

#include <QThreadPool>
#include <cstddef>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::ui {

// Makes the first windows' pictures and painting surfaces land in memory the process has
// already touched. Memory a process writes for the first time is slow to come by (on some
// virtual machines several milliseconds for one window-sized picture); a helper thread writes
// a block of that size ahead, while the program starts, and hands it back for the windows' use:
// blocks of picture size are kept in the program's heap instead of being mapped and unmapped
// apiece, every thread allocates from that one heap, and freed memory stays for the next
// picture. Call it first in main, before the application object and any other thread; it
// changes nothing a window shows.
void warmPictureMemory(std::size_t bytes);

// Loads Qt's picture-format plug-ins on Qt's global thread pool: the first picture or icon file a
// program reads (a menu bar's own icon is one) loads them all, on the main thread while the
// family waits for the first window. The loaded plug-ins serve every thread, so the first window
// finds them ready. Call it once, right after creating the application object (beside
// FontWarmUp); it changes nothing a window shows. The application object waits for the pool when
// it ends.
void preloadInBackground();

// Starts the threads Qt's raster painting shares a large fill among, from Qt's global thread
// pool. The first large window painted would otherwise start them on the main thread, in the
// middle of the first paint. Call it once, right after creating the application object; it paints
// only into a picture of its own.
void startPaintThreads();

// Lays out a line of Japanese and Latin text in the application's font on Qt's global thread
// pool: the font database keeps which fonts stand in for the characters the font lacks for every
// thread, so the first window's first text finds them chosen. Call it once, right after creating
// the application object; it changes nothing a window shows.
void preloadTextFallbacks();

// Runs make() on Qt's global thread pool and hands its result on: the caller takes it with get(),
// which waits for it if it is not made yet. The application object waits for the pool when it
// ends.
template <typename Make>
std::shared_future<std::invoke_result_t<Make>> onPool(Make make)
{
    using Result = std::invoke_result_t<Make>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::shared_future<Result> result = promise->get_future().share();
    QThreadPool::globalInstance()->start(
        [promise, make = std::move(make)]() mutable { promise->set_value(make()); });
    return result;
}

}  // namespace platform::ui
