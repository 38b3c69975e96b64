/*
 * Builds and tears down a wizard page's window and gives the derived pages their common controls.
 * The frame hands over the command first, then calls Create, which lays out the empty window and
 * lets the derived Build fill it through the Add and Apply helpers; these therefore need a live
 * window. Captions and guidance come from the command's parameters. Clicks go to the virtual
 * handlers, whose defaults post an event number that the frame looks up to choose the next step.
 */
#include "liveupgrade/pages/CWizardPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <cmath>

#include "liveupgrade/app/CUpdateDownloader.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CCheckSchedule.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/install/CProcessHelper.h"
#include "liveupgrade/pages/CUpdateWizardDlg.h"

namespace liveupgrade {

// Taking the pointer by reference lets it be cleared here, so a second call for the same thread
// does nothing.
void CWizardPage::JoinThread(QThread*& thread) const
{
    if (thread) {
        if (m_Closing)
            while (!thread->wait(20)) QCoreApplication::processEvents();
        // After the polling loop this returns at once; when the frame is not closing it is the
        // only wait, and it handles no events.
        thread->wait();
        delete thread;
        thread = nullptr;
    }
}

QString ItemLine(const CUpdateItem& item, const QString& label, bool withLabel)
{
    // The unit changes just above 100 KB: 102400 bytes gives "100.0KB", 102401 gives "0.1MB".
    const int size = item.ExecSize();
    QString line = size <= 102400
                       ? QString::asprintf("%s [%1.1fKB]", item.Description.toUtf8().constData(),
                                           size / 1024.0)
                       : QString::asprintf("%s [%1.1fMB]", item.Description.toUtf8().constData(),
                                           size / 1048576.0);
    if (withLabel) line += QLatin1Char(' ') + label;
    return line;
}

QString TotalText(float k)
{
    // The total counts 1000 KB as 1 MB, while ItemLine divides by 1024 twice, so the two need not
    // add up exactly.
    const float mb = k * 0.001f;
    const bool useMb = mb >= 1.0f;
    // The factors allow one minute per 384 KB on the slow line and per 9000 KB on the fast one.
    // For k = 6000 that is 15.6 minutes, shown as 16, and 0.67, which the lower limit raises to 1.
    float t1 = k * 0.015625f * (1.0f / 6.0f);
    float t2 = k * 0.00066666666f * (1.0f / 6.0f);
    if (t1 < 1.0f) t1 = 1.0f;
    if (t2 < 1.0f) t2 = 1.0f;
    return QString::asprintf("合計サイズ：%.1f%s\n目安時間：%.0f分(64Kbps) / %.0f分(1.5Mbps)",
                             double(useMb ? mb : k), useMb ? "MB" : "KB", double(t1), double(t2));
}

// The wizard's picture: a sky with the circling arrow of an update, drawn once.
QPixmap WizardPicture()
{
    // The first call paints the picture and later calls share it. That first call needs the GUI
    // application to exist already, as a QPixmap does.
    static const QPixmap picture = [] {
        QPixmap pixmap(120, 224);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, pixmap.height());
        sky.setColorAt(0, QColor(0x1f, 0x4e, 0x9a));
        sky.setColorAt(1, QColor(0xa8, 0xd0, 0xf0));
        painter.fillRect(pixmap.rect(), sky);
        const QRectF ring(22, 74, 76, 76);
        painter.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 100 and sweeping 290 ends at 390, that is 30 degrees, the angle used for the
        // head below; 38 there is half the ring's 76.
        painter.drawArc(ring, 100 * 16, 290 * 16);
        // The arrow's head at the end of the arc, pointing on round the ring.
        const QPointF end = ring.center() + QPointF(std::cos(qDegreesToRadians(30.0)) * 38,
                                                    -std::sin(qDegreesToRadians(30.0)) * 38);
        QPainterPath head;
        head.moveTo(end + QPointF(-13, -6));
        head.lineTo(end + QPointF(11, -9));
        head.lineTo(end + QPointF(4, 14));
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(head);
        return pixmap;
    }();
    return picture;
}

CWizardPage::~CWizardPage() { Destroy(); }

CUpdaterApp* CWizardPage::App() const { return m_Frame->App(); }

void CWizardPage::Post(int event) { m_Frame->PostEvent(event); }

bool CWizardPage::Param(const QString& name, QString& value) const
{
    if (!m_Command) {
        value.clear();
        return false;
    }
    return m_Command->GetCommandParameter(name, value);
}

QWidget* CWizardPage::Create(QWidget* parent)
{
    Destroy();
    m_Window = new QWidget(parent);
    m_Window->setObjectName(QStringLiteral("dlg%1").arg(m_DialogId));
    // The window stays hidden while it is filled; the frame shows it afterwards if the command is
    // visible.
    m_Window->setVisible(false);
    auto* outer = new QVBoxLayout(m_Window);
    m_Body = new QVBoxLayout;
    if (HasPicture()) {
        auto* top = new QHBoxLayout;
        auto* picture = new QLabel(m_Window);
        picture->setObjectName(QStringLiteral("ctl153"));
        picture->setPixmap(WizardPicture());
        picture->setAlignment(Qt::AlignCenter);
        top->addWidget(picture);
        auto* frame = new QFrame(m_Window);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setLayout(m_Body);
        top->addWidget(frame, 1);
        outer->addLayout(top, 1);
    } else {
        outer->addLayout(m_Body, 1);
    }
    // These still point into the previous window, which is gone. A page whose Build adds no button
    // row must find null here.
    m_Next = m_Cancel = m_Back = nullptr;
    Build();
    return m_Window;
}

// Button and body pointers are not cleared here, so they are valid only while the window exists.
void CWizardPage::Destroy()
{
    if (m_Window) {
        m_Window->hide();
        // The delete is immediate, so it must not run inside a click handler of this window.
        // Posting events rather than changing pages directly keeps the two apart. If a parent has
        // deleted the window already, the QPointer is null and this is skipped.
        delete m_Window.data();
    }
    m_Window = nullptr;
}

QLabel* CWizardPage::AddLabel(const QString& text, const QString& name, bool sunken)
{
    auto* label = new QLabel(text, m_Window);
    label->setWordWrap(true);
    if (!name.isEmpty()) label->setObjectName(name);
    if (sunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_Body->addWidget(label);
    return label;
}

QLabel* CWizardPage::AddHeading(const QString& text, int iconId, QStyle::StandardPixmap icon)
{
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(m_Window);
    picture->setObjectName(QStringLiteral("ctl%1").arg(iconId));
    picture->setPixmap(m_Window->style()->standardIcon(icon).pixmap(32, 32));
    row->addWidget(picture);
    auto* label = new QLabel(text, m_Window);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    m_Body->addLayout(row);
    return label;
}

void CWizardPage::AddButtonRow(const QString& back, const QString& next, const QString& cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_Back = new QPushButton(back, m_Window);
    m_Back->setObjectName(QStringLiteral("ctl3"));
    m_Next = new QPushButton(next, m_Window);
    // The frame finds this button by its name to give it the focus when the page is shown.
    m_Next->setObjectName(QStringLiteral("ctl1"));
    m_Next->setDefault(true);
    m_Cancel = new QPushButton(cancel, m_Window);
    m_Cancel->setObjectName(QStringLiteral("ctl2"));
    row->addWidget(m_Back);
    row->addWidget(m_Next);
    row->addWidget(m_Cancel);
    // The row goes below the body and picture, into the outer layout; the cast relies on Create
    // having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(m_Window->layout())->addLayout(row);
    // With the window as context the connections end with it, while the page object lives on and
    // connects anew at the next Create.
    QObject::connect(m_Next, &QPushButton::clicked, m_Window, [this] { OnNext(); });
    QObject::connect(m_Back, &QPushButton::clicked, m_Window, [this] { OnBack(); });
    QObject::connect(m_Cancel, &QPushButton::clicked, m_Window, [this] { OnCancel(); });
}

void CWizardPage::AddClosingRow()
{
    AddButtonRow(QStringLiteral("< 戻る(&B)"), QStringLiteral("閉じる(&C)"),
                 QStringLiteral("中止(&C)"));
    // Both buttons are hidden, not left out, so the pointers stay usable. The closing button is
    // the Next button and runs OnNext.
    m_Back->hide();
    m_Cancel->hide();
    // The schedule button of the page's template; the page never shows it.
    auto* schedule = new QPushButton(QStringLiteral("スケジュール設定(&S)..."), m_Window);
    schedule->setObjectName(QStringLiteral("ctl1036"));
    schedule->hide();
    QObject::connect(schedule, &QPushButton::clicked, m_Window, [this] { Post(5); });
}

void CWizardPage::ApplyButtonParams(QPushButton* one, QPushButton* two, QPushButton* three,
                                    bool showBack)
{
    QString text;
    const std::pair<QString, QPushButton*> table[] = {{QStringLiteral("Btn1"), one},
                                                      {QStringLiteral("Btn2"), two},
                                                      {QStringLiteral("Btn3"), three}};
    for (const auto& [name, button] : table) {
        // A missing parameter leaves the button as it was built.
        if (!button || !Param(name, text)) continue;
        if (text.isEmpty()) {
            button->hide();
        } else {
            button->setText(text);
            // Only the second button can be brought back after being hidden or disabled, and only
            // with a caption to show.
            if (button == two && showBack) {
                button->show();
                button->setEnabled(true);
            }
        }
    }
}

bool CWizardPage::ApplyGuidance(QLabel* label, bool withFile)
{
    if (!ApplyGuidanceText(label, withFile)) return false;
    QString align;
    if (Param(QStringLiteral("GuidanceAlign"), align) && !align.isEmpty()) {
        // The comparison is case-sensitive, and any other non-empty value centres the text, "left"
        // included.
        if (align == QLatin1String("Left"))
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else if (align == QLatin1String("Right"))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            label->setAlignment(Qt::AlignCenter);
    }
    return true;
}

bool CWizardPage::ApplyGuidanceText(QLabel* label, bool withFile)
{
    QString text;
    if (Param(QStringLiteral("GuidanceText"), text) && !text.isEmpty()) label->setText(text);
    if (withFile) {
        QString file;
        if (Param(QStringLiteral("GuidanceFile"), file) && !file.isEmpty()) {
            // GuidanceText remains the fallback when the file cannot be opened.
            QString guidance = text;
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) {
                // The limit is 256 bytes, not characters: about 85 Japanese characters at three
                // bytes each.
                guidance = QString::fromUtf8(f.read(256));
                App()->log.Trace(QStringLiteral("Readed guidance from file(%1)").arg(file));
            } else {
                App()->log.Fatal(QStringLiteral("Could not read guidance from file(%1)").arg(file));
            }
            // A file that opens but is empty skips the page even if GuidanceText was given,
            // because its content has replaced that text.
            if (guidance.isEmpty()) {
                // Event 1 is what Next posts by default. It is only queued, so the window outlives
                // the running Build, and false tells the caller to stop.
                Post(1);
                return false;
            }
            label->setText(guidance);
        }
    }
    return true;
}

}  // namespace liveupgrade
