#pragma once

#include <QWidget>
#include <cstdint>

// A window that the main window opens on one of its tabs. The main window asks it to close
// through FrmUnLoad before it opens another tab or ends; a window that closes raises
// ULoadForm as the last thing it does.
namespace homeledger {

class KakeiTabWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QString Keyget() const { return objectName(); }
    // pCancel 1 refuses; anything else means the window has closed itself.
    virtual void FrmUnLoad(int16_t& pCancel) = 0;

Q_SIGNALS:
    void ULoadForm();
};

}  // namespace homeledger
