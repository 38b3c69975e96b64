/*
 * Runs a modeless on-screen calculator whose arithmetic is kept in m_calc; the window turns clicks
 * and key presses into calls on it and then copies its readout into the label. Typed characters
 * are turned into clicks on the matching button, so mouse and keyboard share one path, while
 * Enter, Backspace and Escape act directly. A result leaves through BaseNotify, either closing the
 * entry by hiding the window or keeping it open for more figures. The first show after
 * construction or after a close loads position and tax rate; hiding keeps that loaded state,
 * closing ends it.
 */
#include "homeledger/entryaids/frmNumpad.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/BaseNotify.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "platform/ui/Twips.h"

namespace homeledger::aids {

namespace {
const QString kSection = QStringLiteral("電卓");
const QString kDivideByZero = QStringLiteral("ゼロで割れません。");
const QString kFace = QStringLiteral("ＭＳ ゴシック");

// Shifts the full-width forms U+FF01 to U+FF5E down by 0xFEE0 onto ASCII, so keys typed through a
// Japanese input method match the plain characters onKey compares with. "５" (U+FF15) becomes
// U+0035, "5"; characters outside the range pass unchanged.
QString narrowed(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFEE0));
    }
    return out;
}
}  // namespace

frmNumpad::frmNumpad(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("電卓"));
    setStyleSheet(QStringLiteral("QDialog{background:#4381C5;}"));
    auto* grid = new QGridLayout(this);
    // The object names given here are what onKey looks buttons up by, so renaming one cuts off its
    // key. The event filter is needed on each button because the focused button receives a key
    // press before the dialog does.
    auto makeKey = [this](const QString& caption, const QString& name, const char* colour) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setStyleSheet(QStringLiteral("background:%1;").arg(colour));
        b->setFont(platform::ui::makeFont(kFace, 11.25, true));
        b->installEventFilter(this);
        return b;
    };
    const NumpadCalc::Tax taxes[3] = {NumpadCalc::Tax::Included, NumpadCalc::Tax::Excluded,
                                      NumpadCalc::Tax::TaxOnly};
    const QString taxCaptions[3] = {QStringLiteral("税 込"), QStringLiteral("税 別"),
                                    QStringLiteral("税")};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = makeKey(taxCaptions[i], QStringLiteral("Command%1").arg(i + 1), "#B3F4D1");
        b->setFont(platform::ui::makeFont(kFace, 9.75, true));
        grid->addWidget(b, 0, i);
        const NumpadCalc::Tax kind = taxes[i];
        connect(b, &QPushButton::clicked, this, [this, kind] {
            // The label is refreshed only when TaxKey reports true; otherwise it keeps the text it
            // had.
            if (m_calc.TaxKey(kind)) Readout->setText(m_calc.readout);
            button->setFocus();
        });
    }
    Readout = new QLabel(QStringLiteral("0."), this);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameShape(QFrame::Box);
    Readout->setStyleSheet(QStringLiteral("background:white;color:black;"));
    Readout->setFont(platform::ui::makeFont(kFace, 15.75, true));
    grid->addWidget(Readout, 1, 0, 1, 5);

    // Row and column in the grid, indexed by the digit itself: 7 sits at {2, 0}, below the
    // readout, and 0 at {5, 0}, at the bottom left.
    const int digitPlace[10][2] = {{5, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 0},
                                   {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int d = 0; d < 10; ++d) {
        const QString key = QString::number(d);
        number[size_t(d)] = makeKey(key, QStringLiteral("number_%1").arg(d), "#C5E972");
        grid->addWidget(number[size_t(d)], digitPlace[d][0], digitPlace[d][1]);
    }
    number[20] = makeKey(QStringLiteral("00"), QStringLiteral("number_20"), "#C5E972");
    number[21] = makeKey(QStringLiteral("000"), QStringLiteral("number_21"), "#C5E972");
    grid->addWidget(number[20], 5, 1);
    grid->addWidget(number[21], 5, 2);
    // Slots 10 to 19 of the array stay null, since only 0 to 9, 20 and 21 are filled. The caption
    // is what Digit receives, so "000" goes in as one call and not as three.
    for (QPushButton* b : number) {
        if (!b) continue;
        const QString key = b->text();
        connect(b, &QPushButton::clicked, this, [this, key] {
            m_calc.Digit(key);
            Readout->setText(m_calc.readout);
            button->setFocus();
        });
    }
    // The order is fixed by the names Operator_0 to Operator_4 that onKey presses: "/" must find
    // "÷" at 0, and "=" must find "＝" at 4.
    const QString opCaptions[5] = {QStringLiteral("÷"), QStringLiteral("＋"), QStringLiteral("×"),
                                   QStringLiteral("－"), QStringLiteral("＝")};
    for (int i = 0; i < 5; ++i) {
        Operator[size_t(i)] =
            makeKey(opCaptions[i], QStringLiteral("Operator_%1").arg(i), "#62D9AC");
        const QString key = opCaptions[i];
        connect(Operator[size_t(i)], &QPushButton::clicked, this, [this, key] { onOperator(key); });
    }
    grid->addWidget(Operator[0], 2, 3);
    grid->addWidget(Operator[2], 3, 3);
    grid->addWidget(Operator[3], 4, 3);
    grid->addWidget(Operator[1], 5, 3, 2, 1);
    grid->addWidget(Operator[4], 4, 4, 3, 1);
    // "＋" stands two rows high and "＝" three, as tall as the keys beside them.
    for (QPushButton* tall : {Operator[1], Operator[4]})
        tall->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    QPushButton* cancel = makeKey(QStringLiteral("C"), QStringLiteral("Cancel"), "#C0FFFF");
    QPushButton* cancelEntry =
        makeKey(QStringLiteral("AC"), QStringLiteral("CancelEntry"), "#C0FFFF");
    grid->addWidget(cancel, 2, 4);
    grid->addWidget(cancelEntry, 3, 4);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_calc.ClearAll();
        Readout->setText(m_calc.readout);
    });
    connect(cancelEntry, &QPushButton::clicked, this, [this] {
        m_calc.ClearEntry();
        Readout->setText(m_calc.readout);
    });
    QPushButton* plusMinus = makeKey(QStringLiteral("+/-"), QStringLiteral("PlusMinus"), "#62D9AC");
    QPushButton* percent = makeKey(QStringLiteral("％"), QStringLiteral("Percent"), "#62D9AC");
    QPushButton* decimal = makeKey(QStringLiteral("."), QStringLiteral("Decimal"), "#62D9AC");
    grid->addWidget(plusMinus, 6, 0);
    grid->addWidget(percent, 6, 1);
    grid->addWidget(decimal, 6, 2);
    connect(plusMinus, &QPushButton::clicked, this, [this] {
        m_calc.PlusMinus();
        Readout->setText(m_calc.readout);
    });
    connect(percent, &QPushButton::clicked, this, [this] {
        m_calc.Percent();
        Readout->setText(m_calc.readout);
    });
    connect(decimal, &QPushButton::clicked, this, [this] {
        m_calc.Decimal();
        Readout->setText(m_calc.readout);
    });
    button = makeKey(QStringLiteral("記入"), QStringLiteral("button"), "#62D9AC");
    grid->addWidget(button, 7, 0, 1, 5);
    // A click hands back with keepChain false, which lets the window hide; Enter goes through
    // onKey with true and leaves it open.
    connect(button, &QPushButton::clicked, this, [this] { onHandBack(false); });
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The dialog filters its own events too, for key presses that reach it while no button has the
    // focus.
    installEventFilter(this);
    Readout->installEventFilter(this);
    m_calc.TaxRate = float(kakei().ZeiRitu);
}

// Leaves m_loaded and the window position alone, so the starting value may be set before the
// window is shown: SubLoad does not touch it.
void frmNumpad::setAtai(const QString& text)
{
    m_calc.SetValue(text);
    Readout->setText(m_calc.readout);
}

void frmNumpad::showEvent(QShowEvent* event)
{
    if (!m_loaded) SubLoad();
    QDialog::showEvent(event);
}

// The tax rate is read again here because it may have changed since the constructor ran. After a
// mere hide() m_loaded is still true, so a rate changed in between is picked up only after a
// close.
void frmNumpad::SubLoad()
{
    m_loaded = true;
    m_calc.TaxRate = float(kakei().ZeiRitu);
    common::basUniChgAnsi::SubLoadFormPos(this, kSection, 1500, 1200, 0, 0, kakei().SuitouIniPath);
    DlgForms().Add(this);
}

void frmNumpad::onOperator(const QString& key)
{
    // A false result is told as a division by zero; the readout is refreshed in either case, after
    // the message has been answered.
    if (!m_calc.Operator(key)) {
        homeledger::FncMsgBox(
            kDivideByZero,
            common::basModalShow::vbExclamation | common::basModalShow::vbSystemModal,
            QStringLiteral("電卓"));
    }
    Readout->setText(m_calc.readout);
    if (m_calc.PendingOp == QStringLiteral("=")) button->setFocus();
}

// The readout is refreshed before the subscribers are told. Hiding needs both keepChain false and
// ProDispFlag 0; as hide() raises no close event, the position is not saved and the form stays
// registered in DlgForms.
void frmNumpad::onHandBack(bool keepChain)
{
    QString value = m_calc.HandBack(keepChain);
    Readout->setText(m_calc.readout);
    common::BaseNotify().Notify(kSource, value);
    if (!keepChain && m_proDispFlag == 0) hide();
}

bool frmNumpad::eventFilter(QObject* watched, QEvent* event)
{
    // The result of onKey is true on every path, so no key press goes on to Qt's own handling:
    // Space does not click the focused button and Tab does not move the focus.
    if (event->type() == QEvent::KeyPress && (watched == this || watched->parent() == this))
        return onKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool frmNumpad::onKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            onHandBack(true);
            return true;
        case Qt::Key_Backspace:
            m_calc.BackSpace();
            Readout->setText(m_calc.readout);
            return true;
        // Escape makes the same call as the "AC" key; taken here, it does not reach QDialog, which
        // would close the window on it.
        case Qt::Key_Escape:
            m_calc.ClearEntry();
            Readout->setText(m_calc.readout);
            return true;
        default:
            break;
    }
    const QString typed = narrowed(key->text());
    // Keys without exactly one character of text, such as Shift or the arrows, are swallowed
    // without effect.
    if (typed.size() != 1) return true;
    const QChar c = typed[0];
    auto press = [this](const QString& name) {
        if (auto* b = findChild<QPushButton*>(name)) b->click();
    };
    // The digit completes the object name: "7" presses number_7. The range test runs on the
    // narrowed text, so a full-width "７" gets there too.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        press(QStringLiteral("number_") + c);
    else if (c == QLatin1Char('/'))
        press(QStringLiteral("Operator_0"));
    else if (c == QLatin1Char('+'))
        press(QStringLiteral("Operator_1"));
    else if (c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X'))
        press(QStringLiteral("Operator_2"));
    else if (c == QLatin1Char('-'))
        press(QStringLiteral("Operator_3"));
    else if (c == QLatin1Char('='))
        press(QStringLiteral("Operator_4"));
    else if (c == QLatin1Char('.'))
        press(QStringLiteral("Decimal"));
    else if (c == QLatin1Char('%'))
        press(QStringLiteral("Percent"));
    else if (c == QLatin1Char('C'))
        press(QStringLiteral("Cancel"));
    return true;
}

// Undoes SubLoad, so the next show loads and registers again. ProDispFlag falls back to 0 and has
// to be set anew by an opener that wants the window kept open; the calculator's own state is not
// cleared here.
void frmNumpad::closeEvent(QCloseEvent* event)
{
    common::basUniChgAnsi::SubSaveFormPos(this, kSection, kakei().SuitouIniPath);
    DlgForms().Remove(kFormName);
    m_proDispFlag = 0;
    m_loaded = false;
    QDialog::closeEvent(event);
}

}  // namespace homeledger::aids
