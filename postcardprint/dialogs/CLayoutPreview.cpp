#include "postcardprint/dialogs/CLayoutPreview.h"

#include <QFileInfo>
#include <QPainter>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

CLayoutPreview::CLayoutPreview(QWidget* parent) : QWidget(parent) { setMinimumSize(120, 160); }

CLayoutPreview::~CLayoutPreview() = default;

bool CLayoutPreview::LoadFile(const QString& path)
{
    m_document.reset();
    m_path = path;
    update();
    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString suffix = QFileInfo(path).suffix().toUpper();
    std::unique_ptr<CBaseDocument> doc;
    if (suffix == QLatin1String("TER") || suffix == QLatin1String("QLR"))
        doc = std::make_unique<CTailDoc>();
    else
        doc = std::make_unique<CHeadDoc>();
    try {
        doc->loadFromBytes(file.readAll(), path);
    } catch (const ArchiveException&) {
        return false;
    }
    m_document = std::move(doc);
    return true;
}

void CLayoutPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_document) return;
    const QSize paper = m_document->GetPaperSize();
    if (paper.isEmpty()) return;
    // The paper as large as the control allows, centred, a margin of 4 pixels.
    const QSize room = size() - QSize(8, 8);
    const QSize shown = paper.scaled(room, Qt::KeepAspectRatio);
    const QRect sheet(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                      shown);
    painter.fillRect(sheet, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
    DrawContext dc(&painter, logicalDpiX(), logicalDpiY(), DeviceKind::Screen);
    Mapping m;
    m.windowExt = paper;
    m.viewportExt = shown;
    m.viewportOrg = sheet.topLeft();
    dc.setMapping(m);
    for (const auto& item : m_document->items()) {
        if (auto* object = dynamic_cast<CPostObject*>(item.get())) {
            if (dynamic_cast<CPostDataObject*>(object) || dynamic_cast<CMyDataObject*>(object)) {
                // Fields show where the record's texts will go.
                painter.save();
                painter.setWorldTransform(QTransform());
                painter.setPen(QPen(QColor(0, 0, 160), 0, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(dc.LPtoDP(object->GetRect().toQRect()));
                painter.restore();
            } else {
                object->Draw(dc, CLane2App::instance().printerIC);
            }
        }
    }
}

}  // namespace postcardprint
