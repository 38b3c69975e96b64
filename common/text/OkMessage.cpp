/*
 * A message goes to the installed handler if there is one, otherwise to a modal box that blocks
 * until closed.
 */
#include "common/text/OkMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace common {

namespace {
std::function<void(const QString&)>& handler()
{
    // Built on first use, so a handler set during another file's static initialisation is kept.
    static std::function<void(const QString&)> current;
    return current;
}
}  // namespace

void showOkMessage(const QString& text)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void setOkMessageHandler(std::function<void(const QString&)> newHandler)
{
    handler() = std::move(newHandler);
}

}  // namespace common
