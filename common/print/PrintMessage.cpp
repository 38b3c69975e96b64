#include "common/print/PrintMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace common {

namespace {
PrintMessageBox& messageBox()
{
    static PrintMessageBox function;
    return function;
}

int showQtMessage(const QString& text, int style, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    switch (style & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    if ((style & 0x0F) == 4) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? kMsgYes : kMsgNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kMsgOk;
}
}  // namespace

void setPrintMessageBox(PrintMessageBox function)
{
    messageBox() = std::move(function);
}

int printMsgBox(const QString& text, int style, const QString& title, bool systemModal)
{
    const QString caption = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    if (messageBox()) return messageBox()(text, style, caption, systemModal);
    return showQtMessage(text, style, caption);
}

}  // namespace common
