#pragma once

namespace platform::ui {

// Starts, on Qt's global thread pool, the one-time work that a program's first window would
// otherwise do on the main thread while the family waits for it: reading the desktop's font list
// and loading Qt's picture-format plug-ins (the first picture or icon file read loads them all).
// Both are shared by every thread, so the first window finds them ready. Call it once, right after
// creating the application object; it changes nothing a window shows. The application object waits
// for the pool when it ends.
void preloadInBackground();

}  // namespace platform::ui
