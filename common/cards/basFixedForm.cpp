#include "common/cards/basFixedForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/text/basApi.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"

namespace common::cards::basFixed {

void SubLoadFormTopLeft(QWidget* form, const QString& section, int32_t defaultTop,
                        int32_t defaultLeft, const QString& iniFile)
{
    if (!form) return;
    const int32_t top = basApi::FncGetIniInt(section, QStringLiteral("Top"), defaultTop, iniFile);
    const int32_t left =
        basApi::FncGetIniInt(section, QStringLiteral("Left"), defaultLeft, iniFile);
    // A place that would leave the title bar off every screen is taken as missing.
    const QPoint saved(platform::ui::twipsToPixelsX(left), platform::ui::twipsToPixelsY(top));
    const QPoint fallback(platform::ui::twipsToPixelsX(defaultLeft),
                          platform::ui::twipsToPixelsY(defaultTop));
    form->move(platform::ui::placeOnScreen(saved, form->frameGeometry().width(), fallback));
}

void SubSaveFormTopLeft(QWidget* form, const QString& section, const QString& iniFile)
{
    if (!form) return;
    if (form->isMinimized() || form->isMaximized()) form->showNormal();
    basApi::SubWriteIni(section, QStringLiteral("Top"),
                        QString::number(platform::ui::pixelsToTwipsY(form->y())), iniFile);
    basApi::SubWriteIni(section, QStringLiteral("Left"),
                        QString::number(platform::ui::pixelsToTwipsX(form->x())), iniFile);
}

}  // namespace common::cards::basFixed
