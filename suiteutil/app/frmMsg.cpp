#include "suiteutil/app/frmMsg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "suiteutil/app/UtilityPictures.h"

namespace suiteutil {

frmMsg::frmMsg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("処理中メッセージ"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    const QRect size = common::ui::twipsRect(0, 0, 6495, 1800);
    setFixedSize(size.size());
    auto* row = new QHBoxLayout(this);
    auto* texts = new QVBoxLayout;
    const QString busy = QStringLiteral("処理中です・・・しばらくお待ちください");
    m_lbl1 = new QLabel(busy, this);
    m_lbl1->setObjectName(QStringLiteral("lbl1"));
    m_lbl2 = new QLabel(busy, this);
    m_lbl2->setObjectName(QStringLiteral("lbl2"));
    m_lbl2->setWordWrap(true);
    texts->addWidget(m_lbl1);
    texts->addWidget(m_lbl2);
    row->addLayout(texts, 1);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgMsg"));
    picture->setPixmap(pictures::FncBusyPicture(QSize(40, 40)));
    row->addWidget(picture);
}

void frmMsg::setMsg(const QString& text) { m_lbl1->setText(text); }

void frmMsg::setMsg2(const QString& text) { m_lbl2->setText(text); }

void frmMsg::showEvent(QShowEvent* event)
{
    common::basFormResize::SubFormCenter(this, 0);
    QDialog::showEvent(event);
}

}  // namespace suiteutil
