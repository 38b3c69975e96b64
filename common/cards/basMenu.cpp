#include "common/cards/basMenu.h"

#include <QGuiApplication>
#include <QWidget>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "platform/ui/WindowPlace.h"

namespace common::cards::basMenu {

bool SubAppEnd(QWidget* mainForm)
{
    Q_UNUSED(mainForm);
    CardForms& forms = cardForms();
    if (forms.Forms.COUNT() > 0) return false;
    forms.Dialogs.AllClose(QString());
    forms.Forms.AllClose(QString());
    if (forms.Forms.cancelflag() == -1) return false;
    // Help opens in the desktop's viewer, which the program does not own: nothing to close.
    const CardData& data = cards().Data;
    if (data.CloseDb) data.CloseDb(104);
    if (data.OperateEnd) data.OperateEnd();
    return true;
}

void SubTopMost(QWidget* form, int16_t mode)
{
    if (!form || (mode != -1 && mode != 0)) return;
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
    form->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Neither moved nor made anew: the window keeps its place and its window on the desktop.
    platform::ui::setWindowHint(form, Qt::WindowStaysOnTopHint, mode == -1);
    form->show();
}

}  // namespace common::cards::basMenu
