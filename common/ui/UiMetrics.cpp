#include "common/ui/UiMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace common::ui {

double twipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QRect twipsRect(double left, double top, double width, double height)
{
    const double tpp = twipsPerPixel();
    return QRect(static_cast<int>(std::lround(left / tpp)), static_cast<int>(std::lround(top / tpp)),
                 static_cast<int>(std::lround(width / tpp)), static_cast<int>(std::lround(height / tpp)));
}

QFont suiteFont(const QString& windowsName, double pointSize, bool bold)
{
    const bool mincho = windowsName.contains(QStringLiteral("明朝")) || windowsName.contains(QStringLiteral("Mincho"));
    const bool proportional = windowsName.contains(QStringLiteral("Ｐ")) || windowsName.contains(QStringLiteral(" P"));
    QString family = mincho ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic");
    if (proportional) family = mincho ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAPGothic");
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace common::ui
