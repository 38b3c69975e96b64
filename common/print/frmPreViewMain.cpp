/*
 * Builds a window around a preview control and carries it from document start to unload. The
 * constructor places everything from fixed twips values and keeps those rectangles, and each
 * resize works from them. Ending the document swaps a busy pointer for the arrow. Closing,
 * finishing the dialog and destruction all lead to one unload step that runs once, puts the
 * pointer back, releases the shared print target and tells the owner.
 */
#include "common/print/frmPreViewMain.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>

#include "common/print/PrintState.h"
#include "platform/printer/PreviewControl.h"
#include "platform/ui/Twips.h"

namespace common {

namespace {
QRect twipsRect(int left, int top, int width, int height)
{
    using namespace platform::ui;
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                 twipsToPixelsY(height));
}

// Runs a step and drops a TargetError, so a setting the control refuses does not stop the steps
// after it. Other exceptions still pass through.
template <class F>
void tryStep(F&& f)
{
    try {
        f();
    } catch (const platform::printer::TargetError&) {
    }
}

// Scales position and size by the ratio of the current window to the loaded one. With a load width
// of 400 and a width now of 800, a left of 100 becomes 200. A load size of zero gives a factor of
// 1 and so avoids a division by zero.
QRect scaled(const QRect& kept, const QSize& now, const QSize& load)
{
    const double sx = load.width() > 0 ? double(now.width()) / load.width() : 1.0;
    const double sy = load.height() > 0 ? double(now.height()) / load.height() : 1.0;
    return QRect(qRound(kept.left() * sx), qRound(kept.top() * sy), qRound(kept.width() * sx),
                 qRound(kept.height() * sy));
}
}  // namespace

frmPreViewMain::frmPreViewMain(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreViewMain"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    const QRect window = twipsRect(915, 1230, 8235, 7140);
    move(window.topLeft());
    resize(window.size());

    m_vsPrn = new platform::printer::PreviewControl(this);
    m_vsPrn->setGeometry(twipsRect(30, 30, 8115, 6405));

    struct ButtonDesign
    {
        const char16_t* caption;
        int left, top, width, height;
        bool shown;
    };
    // Positions are in twips. The order fixes the button index that the connections below and
    // cmdPR rely on: 0 prints, 1 opens the set-up, 2 closes.
    const ButtonDesign designs[3] = {
        {u"印刷実行", 5625, 6630, 1255, 375, false},
        {u"ﾌﾟﾚﾋﾞｭｰの設定", 4200, 6630, 1440, 375, false},
        {u"閉じる", 6885, 6630, 1255, 375, true},
    };
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf16(designs[i].caption), this);
        button->setObjectName(QStringLiteral("cmdPR_%1").arg(i));
        button->setGeometry(
            twipsRect(designs[i].left, designs[i].top, designs[i].width, designs[i].height));
        button->setVisible(designs[i].shown);
        button->setAutoDefault(false);
        m_cmdPR[size_t(i)] = button;
    }
    connect(m_cmdPR[0], &QPushButton::clicked, this, &frmPreViewMain::onPrintClicked);
    connect(m_cmdPR[1], &QPushButton::clicked, this, &frmPreViewMain::onSetupClicked);
    connect(m_cmdPR[2], &QPushButton::clicked, this, &frmPreViewMain::close);

    // The document starts 5 mm in from the paper's corner on the preview; printed from here
    // it moves back by as much, since the printer keeps its own margin.
    tryStep([&] { m_vsPrn->setMarginLeft(QStringLiteral("5mm")); });
    tryStep([&] { m_vsPrn->setMarginTop(QStringLiteral("5mm")); });
    tryStep([&] { m_vsPrn->setPrintOffsetX(QStringLiteral("-5mm")); });
    tryStep([&] { m_vsPrn->setPrintOffsetY(QStringLiteral("-5mm")); });

    // Taken last, once the layout is complete. Resizing starts from these values each time, so
    // rounding errors do not add up over many resizes.
    m_loadSize = size();
    m_loadPreview = m_vsPrn->geometry();
    for (int i = 0; i < 3; ++i) m_loadButtons[size_t(i)] = m_cmdPR[size_t(i)]->geometry();
}

frmPreViewMain::~frmPreViewMain() { unload(); }

void frmPreViewMain::SUbSetOrientation(int16_t pOrient)
{
    // The control counts from 0 where the caller counts from 1, so landscape 2 is passed as 1.
    tryStep([&] { m_vsPrn->setOrientation(pOrient - 1); });
}

void frmPreViewMain::SubStartDoc() { m_vsPrn->StartDoc(); }

void frmPreViewMain::SubEndDoc()
{
    m_vsPrn->EndDoc();
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        m_keptCursor = cursor->shape();
        // The top override cursor is changed, not pushed, so whoever set it still needs just one
        // restore.
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    } else {
        m_keptCursor.reset();
    }
}

void frmPreViewMain::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Until the constructor has stored the load size it is empty, and there is nothing to scale
    // from.
    if (m_loadSize.isEmpty()) return;
    const QSize now = event->size();
    const double sx = double(now.width()) / m_loadSize.width();
    const double sy = double(now.height()) / m_loadSize.height();
    // The preview keeps its top left corner and only grows, while the buttons below also move in
    // proportion.
    m_vsPrn->setGeometry(m_loadPreview.left(), m_loadPreview.top(),
                         qRound(m_loadPreview.width() * sx), qRound(m_loadPreview.height() * sy));
    for (int i = 0; i < 3; ++i)
        m_cmdPR[size_t(i)]->setGeometry(scaled(m_loadButtons[size_t(i)], now, m_loadSize));
}

void frmPreViewMain::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted()) unload();
}

void frmPreViewMain::done(int result)
{
    QDialog::done(result);
    unload();
}

void frmPreViewMain::unload()
{
    // One closing can arrive here through done, closeEvent and then the destructor. The flag makes
    // the signal go out once.
    if (m_unloaded) return;
    m_unloaded = true;
    if (m_keptCursor && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(*m_keptCursor);
    // Nothing may draw on the control once the window is gone.
    if (PrnTarget == static_cast<platform::printer::PrintTarget*>(m_vsPrn)) PrnTarget = nullptr;
    // Sent last, so that a listener already finds the pointer restored and the print target
    // released.
    Q_EMIT ULoadForm();
}

void frmPreViewMain::onPrintClicked() { Q_EMIT PrExecute(m_vsPrn); }

void frmPreViewMain::onSetupClicked()
{
    tryStep([&] { m_vsPrn->PrintDialog(0); });
}

}  // namespace common
