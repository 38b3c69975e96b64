/*
 * Carries a window's place between the screen and an INI section: reading is handed on whole to
 * basUniChgAnsi, while writing turns the pixel position into twips here, one key at a time.
 */
#include "common/cards/basFixedForm.h"

#include <QWidget>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "platform/ui/Twips.h"

namespace common::cards::basFixed {

void SubLoadFormTopLeft(QWidget* form, const QString& section, int32_t defaultTop,
                        int32_t defaultLeft, const QString& iniFile)
{
    basUniChgAnsi::SubLoadFormTopLeft(form, section, defaultTop, defaultLeft, iniFile);
}

void SubSaveFormTopLeft(QWidget* form, const QString& section, const QString& iniFile)
{
    if (!form) return;
    // The stored place has to be that of the normal window, so the state changes before y() and
    // x() are read below.
    if (form->isMinimized() || form->isMaximized()) form->showNormal();
    basApi::SubWriteIni(section, QStringLiteral("Top"),
                        QString::number(platform::ui::pixelsToTwipsY(form->y())), iniFile);
    basApi::SubWriteIni(section, QStringLiteral("Left"),
                        QString::number(platform::ui::pixelsToTwipsX(form->x())), iniFile);
}

}  // namespace common::cards::basFixed
