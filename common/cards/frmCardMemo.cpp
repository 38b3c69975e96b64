/*
 * A small window beside the card window for editing the memo held in cardState(). The constructor
 * fills the box before it connects the change handler, and from then on an edit marks the card as
 * changed through ChgFlg. The text goes back to the state when the window loses activation, closes
 * or is destroyed, and from there to the card window. m_unloaded keeps the closing work from being
 * done twice.
 */
#include "common/cards/frmCardMemo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basOrb.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common::cards {

namespace {
// Loading and saving the window position both use this section name, so a saved position is found
// again.
const QString kSection = QStringLiteral("CardMemo");

// The small picture at the window's top left: a memo pad with a pencil.
QPixmap memoPadPicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 110), 1));
    p.setBrush(QColor(255, 252, 220));
    // The half-pixel offsets put one-pixel lines on pixel centres, where antialiasing keeps them
    // sharp.
    p.drawRect(QRectF(4.5, 5.5, 20, 24));
    p.fillRect(QRectF(5, 6, 20, 4), QColor(230, 120, 90));
    p.setPen(QPen(QColor(170, 170, 190), 1));
    for (int y = 14; y <= 26; y += 4) p.drawLine(QPointF(7, y + 0.5), QPointF(22, y + 0.5));
    p.setPen(QPen(QColor(200, 150, 40), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(29, 8), QPointF(17, 24));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawLine(QPointF(17.5, 23.5), QPointF(16, 26));
    return pm;
}
}  // namespace

frmCardMemo::frmCardMemo(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCardMemo"));
    setWindowTitle(QStringLiteral("メモ記入"));
    setModal(false);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setPixmap(memoPadPicture());
    auto* note = new QLabel(QStringLiteral("全角400文字(半角800文字)"), this);
    note->setObjectName(QStringLiteral("lbl"));
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMemo->installEventFilter(this);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(img);
    top->addWidget(note, 1);
    layout->addLayout(top);
    layout->addWidget(txtMemo);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    // A fixed dialog border: the window keeps its designed size.
    setFixedSize(420, 300);

    basUniChgAnsi::SubLoadFormPos(this, kSection, 2250, 2325, 0, 0, basOrb::FncIniPath(1));
    CardState& card = cardState();
    card.MemoOpen = 1;
    const QString memo = platform::vb::Trim(card.MemoText);
    if (!memo.isEmpty()) {
        // Filling the box is no change by the family, so ChgFlg gets back the value it had.
        const int16_t kept = card.ChgFlg;
        txtMemo->setPlainText(memo);
        card.ChgFlg = kept;
    }
    // Both ways out take the window off this list by its object name, so the name is set before
    // this point and must not change later.
    cardForms().Dialogs.Add(this);
    // What the family types, pastes or commits keeps the whole characters that fit where it
    // goes; the text already there stays.
    basApi::SubLimitText(txtMemo, kMaxBytes);
    // Connected only now, so putting in the stored memo does not run onTextChanged.
    connect(txtMemo, &QPlainTextEdit::textChanged, this, &frmCardMemo::onTextChanged);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    m_loading = false;
}

// Covers a window destroyed without being closed, for instance along with its parent. The box can
// still be read here, because child widgets are deleted only after this body has run. The window
// position is not saved on this way out.
frmCardMemo::~frmCardMemo()
{
    if (!m_unloaded) {
        storeMemo();
        cardState().MemoOpen = 0;
        cardForms().Dialogs.Remove(objectName());
    }
}

void frmCardMemo::onTextChanged()
{
    // The box takes at most 800 CP932 bytes: a text set beyond them (a stored memo) is cut.
    const QString text = txtMemo->toPlainText();
    if (platform::text::cp932Length(text) > kMaxBytes) {
        // Without the blocker, setting the cut text would call this handler again from within
        // itself.
        const QSignalBlocker block(txtMemo);
        txtMemo->setPlainText(platform::text::cutCp932(text, kMaxBytes));
        // setPlainText puts the cursor at the start, so it is moved to the end for typing to go on
        // there.
        txtMemo->moveCursor(QTextCursor::End);
    }
    if (m_loading) return;
    cardState().ChgFlg = CardState::withMemoDigit(cardState().ChgFlg);
}

void frmCardMemo::storeMemo()
{
    CardState& card = cardState();
    // Blanks at the start of the memo are kept in the state; the text handed to SubSetHukidasi is
    // trimmed at both ends. Kind 212 gets the state only.
    card.MemoText = platform::vb::RTrim(txtMemo->toPlainText());
    if (card.CardType != 212)
        basCard::SubSetHukidasi(platform::vb::Trim(txtMemo->toPlainText()), cardForms().CardForm);
}

void frmCardMemo::changeEvent(QEvent* event)
{
    // Storing on deactivation lets the card window work with the current memo while this one stays
    // open. For kind 212 the memo waits until the window closes or is destroyed. After closing, a
    // late deactivation must not store again.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !m_unloaded &&
        cardState().CardType != 212)
        storeMemo();
    QDialog::changeEvent(event);
}

bool frmCardMemo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMemo) {
        if (event->type() == QEvent::FocusIn) basApi::SubImeMode(txtMemo, 1);
        // With the cursor back at the start, the box shows the memo from its first line while the
        // family works elsewhere.
        if (event->type() == QEvent::FocusOut) txtMemo->moveCursor(QTextCursor::Start);
    }
    // The event is only watched, so the text box still handles it itself.
    return QDialog::eventFilter(watched, event);
}

void frmCardMemo::closeEvent(QCloseEvent* event)
{
    basUniChgAnsi::SubSaveFormPos(this, kSection, basOrb::FncIniPath(1));
    storeMemo();
    cardState().MemoOpen = 0;
    cardForms().Dialogs.Remove(objectName());
    // From here on neither changeEvent nor the destructor writes the memo again, which could
    // otherwise overwrite the text of a card opened in the meantime.
    m_unloaded = true;
    event->accept();
    // The window is still inside its own event handler, so deletion waits for the event loop; a
    // pointer to it must not be used after that.
    deleteLater();
}

}  // namespace common::cards
