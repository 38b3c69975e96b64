/*
 * Runs a calculator pad in a dialog: button clicks and key presses become calls on m_calc, which
 * holds the calculation, and SubShow then copies its readout to the label. An event filter on the
 * buttons sends their key presses to keyPressEvent, so typed digits and operators go through the
 * same onDigit and onOperator as clicks. The finished amount leaves through CmdClick, after which
 * the pad closes and raises ULoadForm. A message box runs a nested event loop, so m_inBox holds
 * back input while it is open, and closeEvent puts off a close until showBox can carry it out.
 */
#include "lifeplanner/loan/frmNumpad.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"

namespace lifeplanner {
namespace {

// Twips are 1/1440 inch, so at 96 dpi 15 of them make a pixel and the pad is 168 by 233 pixels
// before it is widened to fit its layout.
constexpr int kPadWidthTwips = 2520;
constexpr int kPadHeightTwips = 3495;

}  // namespace

// Builds the grid, wires each button to m_calc or to a handler, and installs the key filter last.
// The fixed size comes after the widgets, since sizeHint depends on them.
frmNumpad::frmNumpad(const QString& lifeIniFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_iniFile(lifeIniFile)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("電卓"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    setPalette(background);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));

    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    lblReadout = new QLabel(QStringLiteral("0."), this);
    lblReadout->setObjectName(QStringLiteral("lblReadout"));
    lblReadout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblReadout->setFrameShape(QFrame::Box);
    // Without its own filled background the label would let the dialog's yellow show through.
    lblReadout->setAutoFillBackground(true);
    QPalette white = lblReadout->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblReadout->setPalette(white);
    grid->addWidget(lblReadout, 0, 0, 1, 5);

    const auto button = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // A click must not move the focus; onDigit and onOperator place it themselves with
        // setFocus, which works despite this policy.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(0);
        // Ignoring the caption's width lets the columns share the narrow pad evenly instead of
        // growing with the longest text.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return b;
    };
    // The caption is also the text given to m_calc, so "000" arrives as a single key. The index
    // serves the object name alone, which is why 20 and 21 can stand for "00" and "000".
    const auto digit = [&](int index, const QString& caption, int row, int col, int span = 1) {
        QPushButton* b = button(caption, QStringLiteral("cmdNumber_%1").arg(index));
        grid->addWidget(b, row, col, 1, span);
        connect(b, &QPushButton::clicked, this, [this, caption] { onDigit(caption); });
    };
    // The caption doubles as the operator's key, so keyPressEvent has to translate typed
    // characters to exactly these strings, "X" and "÷" included.
    const auto op = [&](int index, const QString& caption, int row, int col) {
        QPushButton* b = button(caption, QStringLiteral("cmdOperator_%1").arg(index));
        grid->addWidget(b, row, col);
        connect(b, &QPushButton::clicked, this, [this, caption] { onOperator(caption); });
    };
    digit(7, QStringLiteral("7"), 1, 0);
    digit(8, QStringLiteral("8"), 1, 1);
    digit(9, QStringLiteral("9"), 1, 2);
    digit(4, QStringLiteral("4"), 2, 0);
    digit(5, QStringLiteral("5"), 2, 1);
    digit(6, QStringLiteral("6"), 2, 2);
    digit(1, QStringLiteral("1"), 3, 0);
    digit(2, QStringLiteral("2"), 3, 1);
    digit(3, QStringLiteral("3"), 3, 2);
    digit(0, QStringLiteral("0"), 4, 0);
    digit(20, QStringLiteral("00"), 4, 1);
    digit(21, QStringLiteral("000"), 4, 2, 2);
    op(1, QStringLiteral("+"), 2, 3);
    op(3, QStringLiteral("-"), 2, 4);
    op(2, QStringLiteral("X"), 3, 3);
    op(0, QStringLiteral("÷"), 3, 4);
    op(4, QStringLiteral("="), 4, 4);

    QPushButton* clear = button(QStringLiteral("C"), QStringLiteral("cmdCancel"));
    grid->addWidget(clear, 1, 3);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_calc.ClearAll();
        SubShow();
    });
    QPushButton* clearEntry = button(QStringLiteral("CE"), QStringLiteral("cmdCancelEntry"));
    grid->addWidget(clearEntry, 1, 4);
    connect(clearEntry, &QPushButton::clicked, this, [this] {
        m_calc.ClearEntry();
        SubShow();
    });

    cmdKinyu = button(QStringLiteral("記入"), QStringLiteral("cmdKinyu"));
    grid->addWidget(cmdKinyu, 5, 0, 1, 3);
    // A readout ending in a point is a whole number: "1500." is sent as "1500", while "12.5" is
    // refused with a message and the pad stays open.
    connect(cmdKinyu, &QPushButton::clicked, this, [this] {
        if (m_inBox) return;  // the pad's message is answered first
        const QString text = m_calc.readout.trimmed();
        if (!text.endsWith(QLatin1Char('.'))) {
            showBox(QStringLiteral("金額は小数点を除いた金額を入力してください。"),
                    common::basModalShow::vbOKOnly, QString());
            return;
        }
        // The amount is sent before close, so the receiver has it by the time ULoadForm is raised.
        Q_EMIT CmdClick(text.left(text.size() - 1));
        close();
    });
    QPushButton* point = button(QStringLiteral("."), QStringLiteral("cmdDecimal"));
    // The button stays hidden, but a typed point still reaches Decimal through keyPressEvent.
    point->hide();
    grid->addWidget(point, 5, 3);
    connect(point, &QPushButton::clicked, this, [this] {
        m_calc.Decimal();
        SubShow();
    });
    QPushButton* percent = button(QStringLiteral("％"), QStringLiteral("cmdPercent"));
    grid->addWidget(percent, 5, 4);
    connect(percent, &QPushButton::clicked, this, [this] {
        m_calc.Percent();
        SubShow();
    });
    QPushButton* loan = button(QStringLiteral("ローン設定"), QStringLiteral("cmdLoan"));
    grid->addWidget(loan, 6, 0, 1, 5);
    connect(loan, &QPushButton::clicked, this, [this] { Q_EMIT CmdLoanClick(m_atai); });

    // This has to follow the creation of the last button, because findChildren sees just the
    // buttons that exist now.
    for (QPushButton* key : findChildren<QPushButton*>()) key->installEventFilter(this);

    const QRect size = common::ui::twipsRect(0, 0, kPadWidthTwips, kPadHeightTwips);
    // A fixed border: the family can neither resize nor maximise the window.
    setFixedSize(size.size().expandedTo(sizeHint()));
    // The label was created with "0.", so no SubShow follows here.
    m_calc.Open(0);
}

// Keeps the value for CmdLoanClick and restarts the calculation from it; later key presses change
// m_calc but not m_atai.
void frmNumpad::setAtai(int32_t value)
{
    m_atai = value;
    m_calc.Open(value);
    SubShow();
}

void frmNumpad::SetRenge(const QVariant& minimum, const QVariant& maximum)
{
    m_rangeMin = minimum;
    m_rangeMax = maximum;
}

void frmNumpad::SubShow() { lblReadout->setText(m_calc.readout); }

// An empty title selects the call without a title argument, leaving the caption to FncMsgBox.
bool frmNumpad::showBox(const QString& prompt, int16_t buttons, const QString& title)
{
    // The box runs its own event loop under the pad's handler: a close that arrives meanwhile
    // (the sheet closing the pad, a second 記入) waits until the box is answered, so the pad
    // is never freed under the handler that opened the box.
    m_inBox = true;
    if (title.isEmpty())
        common::basModalShow::FncMsgBox(prompt, buttons);
    else
        common::basModalShow::FncMsgBox(prompt, buttons, title);
    // Both flags are cleared before close is called; with m_inBox still set, closeEvent would put
    // the close off again.
    m_inBox = false;
    if (!m_closePending) return true;
    m_closePending = false;
    close();
    return false;
}

// Moves the focus to 記入 after the digit. Enter still means the pad's Enter there, because the
// event filter takes the key before the button does.
void frmNumpad::onDigit(const QString& key)
{
    if (m_inBox) return;
    m_calc.Digit(key);
    SubShow();
    cmdKinyu->setFocus();
}

// Operator returns false on a division by zero. The readout is refreshed first, so the label is up
// to date behind the message, and a false from showBox ends the handler because the pad has just
// closed.
void frmNumpad::onOperator(const QString& key)
{
    if (m_inBox) return;
    const bool divided = m_calc.Operator(key);
    SubShow();
    if (!divided && !showBox(QStringLiteral("ゼロで割れません。"),
                             common::basModalShow::vbExclamation, QStringLiteral("電卓")))
        return;
    if (key == QStringLiteral("=")) cmdKinyu->setFocus();
}

// Typed Enter goes to m_calc.Enter, not to Operator("="), and leaves the focus where it is.
void frmNumpad::onEnter()
{
    if (m_inBox) return;
    const bool divided = m_calc.Enter();
    SubShow();
    if (!divided)
        showBox(QStringLiteral("ゼロで割れません。"), common::basModalShow::vbExclamation,
                QStringLiteral("電卓"));
}

// The base class is not called, so QDialog's own use of Enter and Esc does not apply: Esc clears
// the entry instead of closing the pad.
void frmNumpad::keyPressEvent(QKeyEvent* event)
{
    if (m_inBox) return;
    const QString text = event->text();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            onEnter();
            return;
        case Qt::Key_Escape:
            m_calc.ClearEntry();
            SubShow();
            return;
        case Qt::Key_Backspace:
            m_calc.BackSpace();
            SubShow();
            return;
        default:
            break;
    }
    if (text.size() == 1) {
        const QChar c = text.at(0);
        // isDigit also accepts digits of other scripts, such as the full-width "５" (U+FF15); the
        // limit of 128 lets just 0 to 9 through.
        if (c.isDigit() && c.unicode() < 128)
            onDigit(text);
        else if (c == QLatin1Char('+') || c == QLatin1Char('-'))
            onOperator(text);
        else if (c == QLatin1Char('X') || c == QLatin1Char('x') || c == QLatin1Char('*'))
            onOperator(QStringLiteral("X"));
        else if (c == QLatin1Char('/'))
            onOperator(QStringLiteral("÷"));
        else if (c == QLatin1Char('='))
            onOperator(QStringLiteral("="));
        else if (c == QLatin1Char('C')) {  // a lower-case c is swallowed as other letters are
            m_calc.ClearAll();
            SubShow();
        } else if (c == QLatin1Char('.')) {
            m_calc.Decimal();
            SubShow();
        } else if (c == QLatin1Char('%')) {
            m_calc.Percent();
            SubShow();
        }
    }
    // Every other key is swallowed.
}

// Returning true stops the key at the pad, so the focused button does not also act on it.
bool frmNumpad::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != this) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmNumpad::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The stored place is applied on the first show; a pad that is hidden and shown again stays
    // where the user moved it.
    if (m_placed) return;
    m_placed = true;
    // The pad reads its place and never writes it.
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("電卓"), 1500, 1200, 0, 0,
                                          m_iniFile);
}

// m_closed keeps ULoadForm to one emission however often the pad is closed.
void frmNumpad::closeEvent(QCloseEvent* event)
{
    if (m_inBox) {
        m_closePending = true;  // closed once the box is answered
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        Q_EMIT ULoadForm();
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
