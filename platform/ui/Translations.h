#pragma once

class QCoreApplication;

namespace platform::ui {

// Loads Qt's own Japanese texts into the application, so that standard buttons and Qt's
// dialogs speak the suite's language ("はい", "いいえ", "キャンセル"). Every program calls it
// right after creating its application object. False when the translation files are not
// installed (the texts then stay Qt's English ones).
bool loadQtJapanese(QCoreApplication& app);

}  // namespace platform::ui
