#include "suiteutil/app/frmDataInitMsg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "suiteutil/app/UtilityPictures.h"

namespace suiteutil {

frmDataInitMsg::frmDataInitMsg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDataInitMsg"));
    setWindowTitle(QStringLiteral("Lumora６"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    setFixedSize(common::ui::twipsRect(0, 0, 6495, 1800).size());
    auto* row = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgMsg"));
    picture->setPixmap(pictures::FncBusyPicture(QSize(40, 40)));
    row->addWidget(picture);
    auto* texts = new QVBoxLayout;
    auto* first = new QLabel(QStringLiteral("初期データを準備しています。"), this);
    first->setObjectName(QStringLiteral("lblMsg1"));
    auto* second = new QLabel(QStringLiteral("しばらくお待ちください"), this);
    second->setObjectName(QStringLiteral("lblMsg2"));
    texts->addWidget(first);
    texts->addWidget(second);
    row->addLayout(texts, 1);
}

void frmDataInitMsg::showEvent(QShowEvent* event)
{
    common::basFormResize::SubFormCenter(this, 0);
    QDialog::showEvent(event);
    repaint();
}

}  // namespace suiteutil
