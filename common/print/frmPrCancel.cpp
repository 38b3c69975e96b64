/*
 * Runs the small progress window that print loops poll for a cancel. One window at a time is kept
 * in a static guarded pointer: asking for it creates it, and unloading deletes it. The first
 * showing runs a one-time load that centres the window, picks the texts for the display type,
 * clears the cancel flag and registers the window with the dialog collection. The destructor
 * undoes that registration and signals the owner.
 */
#include "common/print/frmPrCancel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "common/print/PrintMessage.h"
#include "common/ui/CtrForms.h"
#include "platform/ui/Twips.h"

namespace common {

namespace {
QPointer<frmPrCancel>& theWindow()
{
    // A QPointer turns null when its window is deleted, so Instance can test it after an Unload
    // and make a new window.
    static QPointer<frmPrCancel> window;
    return window;
}

CtrForms*& dialogs()
{
    static CtrForms* forms = nullptr;
    return forms;
}

QRect twipsRect(int left, int top, int width, int height)
{
    using namespace platform::ui;
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                 twipsToPixelsY(height));
}
}  // namespace

frmPrCancel* frmPrCancel::Instance()
{
    if (!theWindow()) theWindow() = new frmPrCancel();
    return theWindow();
}

void frmPrCancel::Unload()
{
    if (frmPrCancel* window = theWindow()) {
        window->hide();
        delete window;
    }
}

void frmPrCancel::SetDialogs(CtrForms* forms) { dialogs() = forms; }

frmPrCancel::frmPrCancel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrCancel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setWindowTitle(QStringLiteral("印刷中"));
    setFixedSize(twipsRect(0, 0, 3015, 1845).size());

    m_lbl = new QLabel(QStringLiteral("ただいま印刷中・・・"), this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setGeometry(twipsRect(0, 450, 3015, 285));

    m_cmdCancel = new QPushButton(QStringLiteral("印刷中止"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(twipsRect(592, 1140, 1830, 370));
    m_cmdCancel->setAutoDefault(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmPrCancel::onCancelClicked);
}

frmPrCancel::~frmPrCancel()
{
    // A window that was never shown never registered, so there is nothing to remove and no signal
    // to send.
    if (m_loaded) {
        if (dialogs()) dialogs()->Remove(objectName());
        Q_EMIT ULoadForm();
    }
}

void frmPrCancel::showEvent(QShowEvent* event)
{
    // Hiding and showing the same window again does not reload it: the texts and the cancel flag
    // stay as they were. A fresh start needs Unload first.
    if (!m_loaded) load();
    QDialog::showEvent(event);
}

void frmPrCancel::load()
{
    m_loaded = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    switch (m_dispType) {
        case 0:
            m_lbl->setText(QStringLiteral("ただいま印刷中・・・"));
            setWindowTitle(QStringLiteral("印刷中"));
            m_cmdCancel->setText(QStringLiteral("印刷中止"));
            break;
        case 1:
            m_lbl->setText(QStringLiteral("ただいま印刷ﾌﾟﾚﾋﾞｭｰ中・・・"));
            setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中"));
            m_cmdCancel->setText(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ中止"));
            break;
        // Other types keep the printing texts set in the constructor.
        default:
            break;
    }
    m_lbl->repaint();
    m_flgCancel = 0;
    if (dialogs()) dialogs()->Add(this);
}

void frmPrCancel::onCancelClicked()
{
    const int answer = printMsgBox(QStringLiteral("印刷をキャンセルします。よろしいですか？"),
                                   kStyleYesNoQuestion, QStringLiteral("印刷中止確認ﾒｯｾｰｼﾞ"), true);
    // Any answer but yes leaves the flag unchanged, so the print loop goes on.
    if (answer == kMsgYes) m_flgCancel = -1;
}

}  // namespace common
