#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

#include "common/ui/SkinToolStrip.h"

class QToolButton;

// The tool strip of the daily log's views: the suite's skin strip, 960 twips high, with a drawn
// picture in every slot; the icons are 840 x 720 twips, side by side from 510 twips on, 120
// twips down. A tool raises its frame under the mouse and sinks while pressed. Below the strip
// the view it is made for tiles the skin's background.
namespace dailylog {

enum class ToolPicture { Print, List, Notice, Help, End, Search, Settings };

class NikkaToolStrip : public common::ui::SkinToolStrip
{
    Q_OBJECT

public:
    struct Tool
    {
        ToolPicture picture;
        QString tip;
        QString name;  // the button's object name
    };
    explicit NikkaToolStrip(const QList<Tool>& tools, QWidget* parent = nullptr);
    const QList<QToolButton*>& icons() const { return m_icons; }
    // The picture of a tool (40 x 36).
    static QPixmap FncToolPicture(ToolPicture picture);

private:
    QList<QToolButton*> m_icons;
};

}  // namespace dailylog
