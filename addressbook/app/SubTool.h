#pragma once

class QAction;
class QWidget;

namespace platform::qln3cmn32 {
class CCustomBar;
}

namespace addressbook {

// The main view's small tool bar (object name "QuillSubTool"): picture buttons 切り取り, コピー,
// 貼り付け and 削除 (object names btnCut, btnCopy, btnPaste, btnDelete), each running its
// command and enabled while the command is. A missing command leaves its button disabled.
platform::qln3cmn32::CCustomBar* CreateSubTool(QWidget* parent, QAction* cut, QAction* copy,
                                               QAction* paste, QAction* remove);

}  // namespace addressbook
