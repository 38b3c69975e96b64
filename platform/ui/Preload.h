#pragma once

namespace platform::ui {

// Loads Qt's picture-format plug-ins on Qt's global thread pool: the first picture or icon file a
// program reads (a menu bar's own icon is one) loads them all, on the main thread while the
// family waits for the first window. The loaded plug-ins serve every thread, so the first window
// finds them ready. Call it once, right after creating the application object (beside
// FontWarmUp); it changes nothing a window shows. The application object waits for the pool when
// it ends.
void preloadInBackground();

}  // namespace platform::ui
