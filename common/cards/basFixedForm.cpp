#include "common/cards/basFixedForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "common/text/basApi.h"
#include "platform/ui/Twips.h"

namespace common::cards::basFixed {

void SubLoadFormTopLeft(QWidget* form, const QString& section, int32_t defaultTop,
                        int32_t defaultLeft, const QString& iniFile)
{
    if (!form) return;
    int32_t top = basApi::FncGetIniInt(section, QStringLiteral("Top"), defaultTop, iniFile);
    int32_t left = basApi::FncGetIniInt(section, QStringLiteral("Left"), defaultLeft, iniFile);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (top > platform::ui::pixelsToTwipsY(area.height())) top = defaultTop;
    if (left > platform::ui::pixelsToTwipsX(area.width())) left = defaultLeft;
    form->move(platform::ui::twipsToPixelsX(left), platform::ui::twipsToPixelsY(top));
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
