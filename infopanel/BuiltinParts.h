#pragma once

#include <QTime>
#include <QTimer>

#include "infopanel/PanelPart.h"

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

class PicturesPart : public FramePart
{
    Q_OBJECT
public:
    explicit PicturesPart(QWidget* parent);
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;
    int32_t PLUGIN_size_maximize() override;
    int32_t PLUGIN_size_normalize() override;
    void PLUGIN_start_slide_show(int32_t intervalMs) override { m_slideMs = intervalMs; }
    void PLUGIN_stop_slide_show() override { m_slideMs = 0; }
    int32_t slideShowInterval() const { return m_slideMs; }

private:
    QSize m_normal, m_max;
    int32_t m_slideMs = 0;
};

// The panel's own budget status part, and stand-ins for the parts other programs of the suite
// provide (the calendar, today's menu and the other slot parts), registered under their ProgIDs
// until those libraries are installed.
void registerStandInParts();

}  // namespace infopanel
