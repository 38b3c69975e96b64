/*
 * Splits the data layer's notice into lines, drops those in a set that lasts the whole run, and
 * shows the rest in a message box queued to the event loop, unless the start holds them.
 */
#include "infopanel/data/PanelRefusals.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"

namespace infopanel::PanelRefusals {
namespace {

QSet<QString>& told()
{
    static QSet<QString> lines;
    return lines;
}

bool& held()
{
    static bool h = false;
    return h;
}

}  // namespace

QString notYetTold()
{
    QStringList fresh;
    for (const QString& line : platform::dataroot::takeNotice().split(u'\n', Qt::SkipEmptyParts)) {
        if (told().contains(line)) continue;
        told().insert(line);
        fresh << line;
    }
    return fresh.join(u'\n');
}

void tell()
{
    // Tested before notYetTold(), which would take the notice and mark its lines as told, leaving
    // the start nothing to show.
    if (held()) return;
    const QString text = notYetTold();
    if (text.isEmpty() || !QCoreApplication::instance()) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [text] {
        common::basModalShow::FncMsgBox(
            text, common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation);
    });
}

void setHeld(bool h) { held() = h; }

void forgetForTests()
{
    told().clear();
    held() = false;
}

}  // namespace infopanel::PanelRefusals
