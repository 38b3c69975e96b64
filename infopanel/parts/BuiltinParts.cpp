/*
 * Draws a translucent rounded frame with a caption and registers factories that build such frames
 * under the ProgIDs of several panel parts. The frame's paint handler hands the inner area to the
 * virtual paintContent, so a derived part can replace the content and keep the border. Nothing is
 * built at registration: a factory runs later, with the parent widget it is given.
 */
#include "infopanel/parts/BuiltinParts.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "infopanel/parts/OwnParts.h"
#include "platform/ui/Twips.h"

namespace infopanel {

FramePart::FramePart(const QString& name, const QString& caption, QWidget* parent)
    : PanelPart(parent), m_caption(caption)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

bool FramePart::PLUGIN_set_skin(const PanelSkinType&) { return true; }

void FramePart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Kept inside the widget because the one-pixel pen straddles the path: at 204 by 140 the frame
    // runs from 1 to 201 across, so the antialiased edge is not clipped.
    const QRect r = rect().adjusted(1, 1, -2, -2);
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    // Alpha 170 of 255 covers about two thirds, so the parent's picture stays visible through the
    // frame.
    p.fillPath(path, QColor(255, 255, 255, 170));
    p.setPen(QPen(QColor(0xB8, 0x9B, 0x72), 1));
    p.drawPath(path);
    paintContent(p, r.adjusted(8, 6, -8, -6));
}

void FramePart::paintContent(QPainter& p, const QRect& area)
{
    p.setPen(QColor(0x6B, 0x4E, 0x2E));
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, m_caption);
}

void FramePart::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT partEvent(QStringLiteral("DblClick"), {});
}

namespace {
class SlotStandIn : public FramePart
{
public:
    SlotStandIn(const QString& caption, int32_t flags, QWidget* parent)
        : FramePart(QString(), caption, parent), m_flags(flags)
    {
    }
    int32_t PLUGIN_enum_functions_v2() override { return m_flags; }

private:
    int32_t m_flags;
};
}  // namespace

void registerStandInParts()
{
    // The factory keeps the bare pointer and converts it only when a part is built, so captions
    // must outlive registration, as string literals do.
    const auto frame = [](const char* caption) {
        return [caption](QWidget* parent) -> PanelPart* {
            return new FramePart(QString(), QString::fromUtf8(caption), parent);
        };
    };
    const auto slot = [](const char* caption, int32_t flags) {
        return [caption, flags](QWidget* parent) -> PanelPart* {
            return new SlotStandIn(QString::fromUtf8(caption), flags, parent);
        };
    };
    PartRegistry::registerFactory(QStringLiteral("calendarctl.frmCalend"), frame("カレンダー"));
    // Today's menu sizes itself: the host only places it.
    PartRegistry::registerFactory(
        QStringLiteral("mealplanctl.frmKondate"), [](QWidget* parent) -> PanelPart* {
            auto* part = new FramePart(QString(), QString::fromUtf8("今日の献立"), parent);
            // Without a parent the smaller size is used.
            const bool big = parent && parent->width() >= 1000;
            part->resize(big ? QSize(204, 140) : QSize(186, 110));
            return part;
        });
    PartRegistry::registerFactory(QStringLiteral("ledgerctl.frmKakei"), slot("家計簿", 3));
    PartRegistry::registerFactory(
        QStringLiteral("Panel.RedidaveDeroPlugin"),
        [](QWidget* parent) -> PanelPart* { return createOwnPart("RedidaveDeroPlugin", parent); });
    PartRegistry::registerFactory(QStringLiteral("biorhythmctl.frmBio"), slot("バイオリズム", 3));
    PartRegistry::registerFactory(QStringLiteral("healthgraphctl.frmKenkoG"),
                                  slot("健康グラフ", 4115));
}

}  // namespace infopanel
