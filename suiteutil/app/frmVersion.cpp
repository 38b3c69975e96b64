#include "suiteutil/app/frmVersion.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "suiteutil/app/UtilityPictures.h"

namespace suiteutil {

frmVersion::frmVersion(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    const QSize size = common::ui::twipsRect(0, 0, 6300, 4620).size();
    setFixedSize(size);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("imgVersion"));
    m_image->setPixmap(pictures::FncVersionPicture(size));
    m_image->installEventFilter(this);
    lay->addWidget(m_image);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(3000);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QDialog::accept);
}

void frmVersion::showEvent(QShowEvent* event)
{
    common::basFormResize::SubFormCenter(this, 0);
    QDialog::showEvent(event);
    m_timer->start();
}

void frmVersion::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QDialog::hideEvent(event);
}

bool frmVersion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_image && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace suiteutil
