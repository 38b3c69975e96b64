/*
 * Edits the current record's memo in a small tool window. The text comes from the shared
 * NikkaState on the first show and goes back there through handBack. Each change is checked
 * against the byte limit: a text that fits becomes the new accepted one and marks the record as
 * changed, a longer one is replaced by the last accepted text. m_filling keeps the window's own
 * fills out of that check.
 */
#include "dailylog/app/frmCardMemo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "platform/text/Cp932.h"

namespace dailylog {
namespace {

const QString kMemoSection = QStringLiteral("CardMemo");
// Counted in CP932, where a full-width character takes two bytes: 400 of them or 800 half-width
// ones fill the memo.
constexpr int kMemoMaxBytes = 800;

}  // namespace

frmCardMemo::frmCardMemo(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmCardMemo"));
    setWindowTitle(QStringLiteral("メモ記入"));
    auto* layout = new QVBoxLayout(this);
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    auto* lbl = new QLabel(QStringLiteral("全角400文字(半角800文字)"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(img);
    layout->addWidget(lbl);
    layout->addWidget(txtMemo);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_filling) return;
        // Input beyond 800 CP932 bytes is refused.
        const QString text = txtMemo->toPlainText();
        if (platform::text::cp932Length(text) > kMemoMaxBytes) {
            // Read before setPlainText, which puts the caret at the start. A character refused at
            // position 10 left the caret at 11, so one step back restores it; the clamp keeps it
            // inside the shorter text.
            const int position = txtMemo->textCursor().position();
            m_filling = true;
            txtMemo->setPlainText(m_accepted);
            QTextCursor cursor = txtMemo->textCursor();
            cursor.setPosition(std::min(position - 1, int(m_accepted.size())) < 0
                                   ? 0
                                   : std::min(position - 1, int(m_accepted.size())));
            txtMemo->setTextCursor(cursor);
            m_filling = false;
            return;
        }
        m_accepted = text;
        // The tens digit marks a changed memo; the other digits stay.
        int16_t& chg = nikka().ChgFlg;
        // A flag of 201 becomes 211: hundreds 2 and units 1 are kept and the tens digit is set to
        // 1.
        const int units = chg % 10;
        const int hundreds = chg / 100 % 10;
        chg = int16_t(hundreds * 100 + 10 + units);
    });
}

frmCardMemo::~frmCardMemo() = default;

void frmCardMemo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing the window again must not load the memo over what the user has typed.
    if (m_loaded) return;
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, kMemoSection, 2250, 2325, 0, 0,
                                          basIniIO::FncIniPath(1));
    NikkaState& s = nikka();
    s.MemoOpen = 1;
    const QString memo = s.MemoText.trimmed();
    if (!memo.isEmpty()) {
        // Loading is not an edit, so ChgFlg must stay untouched. As the handler returns early,
        // m_accepted has to be set by hand; otherwise the first refused input would empty the box.
        m_filling = true;
        txtMemo->setPlainText(memo);
        m_accepted = memo;
        m_filling = false;
    }
    NikkaDialogs().Add(this);
}

void frmCardMemo::handBack()
{
    // Only half-width spaces at the end are cut; line breaks and full-width spaces there stay.
    QString text = txtMemo->toPlainText();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    nikka().MemoText = text;
}

void frmCardMemo::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // This event comes on gaining activation too, hence the isActiveWindow test. m_loaded stops a
    // window not yet filled from overwriting the memo with an empty text.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_loaded &&
        nikka().CardType != 212)
        handBack();
}

void frmCardMemo::closeEvent(QCloseEvent* event)
{
    common::basUniChgAnsi::SubSaveFormPos(this, kMemoSection, basIniIO::FncIniPath(1));
    // Done for kind 212 as well, and ahead of ULoadForm, so a receiver finds the final memo in the
    // state.
    handBack();
    nikka().MemoOpen = 0;
    NikkaDialogs().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

}  // namespace dailylog
