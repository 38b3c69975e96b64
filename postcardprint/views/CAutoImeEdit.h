#pragma once

#include <QPlainTextEdit>

namespace postcardprint {

// The text edit that turns the input method on while it has the focus and off when it loses
// it, whatever NoIMEControl says; Tab inserts a tab character (one undoable change) and keeps
// the focus.
class CAutoImeEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CAutoImeEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

}  // namespace postcardprint
