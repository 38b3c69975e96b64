#include "common/db/DbMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace common {
namespace {

DbMessageHandler& handler()
{
    static DbMessageHandler h;
    return h;
}

}  // namespace

void setDbMessageHandler(DbMessageHandler h) { handler() = std::move(h); }

void showDbMessage(const QString& title, const QString& text, DbMessageIcon icon)
{
    if (handler()) return handler()(title, text, icon);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox box(
        icon == DbMessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        title.isEmpty() ? QApplication::applicationDisplayName() : title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace common
