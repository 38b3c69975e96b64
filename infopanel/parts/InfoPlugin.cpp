/*
 * Fills two text parts of the panel from files in the panel folder: a read-only box of notices and
 * a small label with the budget status. The box is filled once per load, so PLUGIN_initialize has
 * to set the folder before PLUGIN_load_all_data runs. The label is refreshed from its own paint
 * event instead. Both turn CRLF into LF and drop one final line break before showing the text.
 */
#include "infopanel/parts/InfoPlugin.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

#include "infopanel/data/modConfig.h"
#include "infopanel/parts/InfoNotices.h"
#include "platform/ui/Twips.h"

namespace infopanel {

InfoPlugin::InfoPlugin(QWidget* parent) : PanelPart(parent)
{
    setObjectName(QStringLiteral("ctlInfo"));
    m_txtInfo = new QPlainTextEdit(this);
    m_txtInfo->setObjectName(QStringLiteral("txtInfo"));
    m_txtInfo->setReadOnly(true);
    // Read-only text shows no insertion mark.
    m_txtInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_txtInfo->setFrameShape(QFrame::NoFrame);
}

void InfoPlugin::PLUGIN_initialize(const QString& folder) { m_folder = folder; }

void InfoPlugin::PLUGIN_load_all_data()
{
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
    QString text = InfoNotices::notices_text(m_folder, today);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n')) text.chop(1);
    m_txtInfo->setPlainText(text);
}

bool InfoPlugin::PLUGIN_set_skin(const PanelSkinType& skin)
{
    resize(skin.info_lngWidth, skin.info_lngHeight);
    m_txtInfo->setGeometry(0, 0, skin.info_lngWidth, skin.info_lngHeight);
    return true;
}

RedidaveDeroPlugin::RedidaveDeroPlugin(QWidget* parent) : PanelPart(parent)
{
    setObjectName(QStringLiteral("RedidaveDeroPlugin"));
    // The name is appended without a separator, so panelFolder has to end in one.
    m_file = modConfig::paths().panelFolder + QStringLiteral("Osirase.ini");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_lblMain = new QLabel(this);
    m_lblMain->setObjectName(QStringLiteral("lblMain"));
    m_lblMain->setFont(platform::ui::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 8.25));
    m_lblMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblMain->setWordWrap(true);
    m_lblMain->setCursor(Qt::PointingHandCursor);
    m_lblMain->setToolTip(QString::fromUtf8(
        "予算と家賃などの固定費を入力しておけば、今月または今日１日に使える金額を表示します。"
        "ダブルクリックすると家計簿が起動します。"));
    m_lblMain->installEventFilter(this);
    resize(platform::ui::twipsToPixelsX(2025), platform::ui::twipsToPixelsY(1950));
}

void RedidaveDeroPlugin::resizeEvent(QResizeEvent*)
{
    const int margin = platform::ui::twipsToPixelsX(120);
    // At least one pixel stays in each direction: with a margin of 8, a width of 10 would give -6
    // and becomes 1.
    m_lblMain->setGeometry(margin, margin, std::max(1, width() - 2 * margin),
                           std::max(1, height() - 2 * margin));
}

void RedidaveDeroPlugin::paintEvent(QPaintEvent*)
{
    // The ledger writes its status while the panel shows: read it again at every repaint.
    QString text = InfoNotices::budget_status_text(m_file);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n')) text.chop(1);
    // setText asks for another repaint, so setting an unchanged text here would repaint without
    // end.
    if (m_lblMain->text() != text) m_lblMain->setText(text);
}

void RedidaveDeroPlugin::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT partEvent(QStringLiteral("DblClick"), {});
}

bool RedidaveDeroPlugin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblMain && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT partEvent(QStringLiteral("DblClick"), {});
        // Stops the event at the label; passed on, it could reach mouseDoubleClickEvent and emit
        // DblClick a second time.
        return true;
    }
    return PanelPart::eventFilter(watched, event);
}

}  // namespace infopanel
