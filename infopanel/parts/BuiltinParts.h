#pragma once

#include <QTime>
#include <QTimer>

#include "infopanel/parts/PanelPart.h"

namespace infopanel {

// The parts the panel window carries itself. They draw their area of the skin and raise the
// events the panel listens to; their own features (notices, memos, album, clock adjustment,
// kitchen timer) grow with the panel's plug-ins.
class FramePart : public PanelPart
{
    Q_OBJECT
public:
    FramePart(const QString& name, const QString& caption, QWidget* parent);
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    virtual void paintContent(QPainter& p, const QRect& area);
    QString m_caption;
    QSize m_skinSize;
};

// The panel's own budget status part, and stand-ins for the parts other programs of the suite
// provide (the calendar, today's menu and the other slot parts), registered under their ProgIDs
// until those libraries are installed.
void registerStandInParts();

}  // namespace infopanel
