/*
 * Shows a layout's paper size and orientation as plain labels and lets the user edit its comment.
 * The caller fills the fields through setInfo and reads the text back with comment(); nothing here
 * touches a document, so OK and Cancel differ only in the dialog's result. The constructor
 * connects a handler to the edit field that keeps the byte limit on each text change, and the
 * event filter switches the input method as the field gains and loses the focus.
 */
#include "postcardprint/app/CFileInfoDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"
#include "postcardprint/dialogs/ImeStatus.h"

namespace postcardprint {

CFileInfoDialog::CFileInfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CFileInfoDialog"));
    setWindowTitle(QString::fromUtf8("ファイルの情報"));
    auto* box = new QGroupBox(QString::fromUtf8("ファイルの情報"), this);
    box->setObjectName(QStringLiteral("fraInfo"));
    m_paper = new QLabel(box);
    m_paper->setObjectName(QStringLiteral("lblPaper"));
    m_orientation = new QLabel(box);
    m_orientation->setObjectName(QStringLiteral("lblOrientation"));
    m_comment = new QPlainTextEdit(box);
    m_comment->setObjectName(QStringLiteral("txtComment"));
    // Tab leaves the field instead of entering a tab character, so the keyboard can still reach
    // the buttons.
    m_comment->setTabChangesFocus(true);
    // The comment is Japanese text: the input method opens while it has the focus.
    m_comment->installEventFilter(this);
    m_comment->setFixedHeight(m_comment->fontMetrics().lineSpacing() * 3 + 12);
    m_comment->setMinimumWidth(m_comment->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 30);
    // The comment keeps at most 80 bytes, a double-byte character counting two: what is typed
    // past them is cut at a character boundary.
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        // The limit is measured in Shift-JIS bytes, not characters: 41 double-byte characters make
        // 82 bytes and are cut to 40, while 80 plain letters just fit.
        const QString text = m_comment->toPlainText();
        if (platform::text::toCp932(text).size() <= 80) return;
        const QString cut = platform::text::cutCp932(text, 80);
        // Without the blocker, setPlainText would emit textChanged and enter this handler again.
        const QSignalBlocker quiet(m_comment);
        m_comment->setPlainText(cut);
        // setPlainText leaves the cursor at the start, so it is moved to the end for typing to go
        // on there.
        m_comment->moveCursor(QTextCursor::End);
    });
    auto* grid = new QGridLayout(box);
    const auto caption = [box](const char* text, const char* name) {
        auto* label = new QLabel(QString::fromUtf8(text), box);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    grid->addWidget(caption("用紙サイズ", "lblPaperCaption"), 0, 0);
    grid->addWidget(m_paper, 0, 1);
    grid->addWidget(caption("用紙の向き", "lblOrientationCaption"), 1, 0);
    grid->addWidget(m_orientation, 1, 1);
    grid->addWidget(caption("コメント", "lblCommentCaption"), 2, 0, Qt::AlignTop);
    grid->addWidget(caption("80バイトまで入力可", "lblCommentHint"), 3, 0, Qt::AlignTop);
    // The field spans rows 2 and 3, beside both its caption and the byte hint.
    grid->addWidget(m_comment, 2, 1, 2, 1);
    grid->setColumnStretch(1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(row);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_comment);
    // The dialog opens on its first tab stop, the OK button.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Setting the comment also emits textChanged, so a longer text passed in is cut to 80 bytes just
// as typed text is.
void CFileInfoDialog::setInfo(const QString& paper, const QString& orientation,
                              const QString& comment)
{
    m_paper->setText(paper);
    m_orientation->setText(orientation);
    m_comment->setPlainText(comment);
}

bool CFileInfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Focus events are only observed: each goes on to the base class, so the field still handles
    // its own focus.
    if (watched == m_comment && event->type() == QEvent::FocusIn)
        SetImeOpenStatus(m_comment, true);
    else if (watched == m_comment && event->type() == QEvent::FocusOut)
        SetImeOpenStatus(m_comment, false);
    return QDialog::eventFilter(watched, event);
}

QString CFileInfoDialog::comment() const { return m_comment->toPlainText(); }

}  // namespace postcardprint
