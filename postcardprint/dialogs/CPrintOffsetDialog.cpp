/*
 * Lets the user shift a print by tenths of a millimetre and shows the shift on a miniature card.
 * The two public offsets are both input and output: showing the dialog writes them into the edits,
 * and leaving an edit reads its text back into the matching offset. Typing moves the card at once
 * but leaves the offsets alone until the edit loses the focus. The offsets have to be set before
 * the dialog is shown, because that is when the edits are filled.
 */
#include "postcardprint/dialogs/CPrintOffsetDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <utility>

namespace postcardprint {

CPrintOffsetPreview::CPrintOffsetPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preview239"));
    setFixedSize(256, 256);
}

void CPrintOffsetPreview::setShift(int right, int down)
{
    m_right = right;
    m_down = down;
    update();
}

void CPrintOffsetPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xE8, 0xE8, 0xE8));
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(73, 73, 48, 70);  // where the card lies without a shift
    // Filled after the grey outline, so the moved card covers the part of its old place that it
    // overlaps.
    const QRect card(73 + m_right, 73 + m_down, 48, 70);
    p.fillRect(card, Qt::white);
    p.setPen(QColor(0xD0, 0x20, 0x20));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the red edge
    // is pulled in to stay on the white card.
    p.drawRect(card.adjusted(0, 0, -1, -1));
}

CPrintOffsetDialog::CPrintOffsetDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPrintOffsetDialog"));
    setWindowTitle(QStringLiteral("印刷位置の微調整"));
    setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    m_right = new QLineEdit(this);
    m_right->setObjectName(QStringLiteral("edit252"));
    m_down = new QLineEdit(this);
    m_down->setObjectName(QStringLiteral("edit251"));
    m_preview = new CPrintOffsetPreview(this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("IDOK"));
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("IDCANCEL"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    // The preview lies in a frame of its own.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("framePreview"));
    frame->setFrameShape(QFrame::Box);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(2, 2, 2, 2);
    framed->addWidget(m_preview);
    grid->addWidget(frame, 0, 0, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("右に移動"), this), 0, 1);
    grid->addWidget(m_right, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("㎜"), this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("下に移動"), this), 1, 1);
    grid->addWidget(m_down, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("㎜"), this), 1, 3);
    // Two texts of the form that always read "0.0".
    for (const auto& [name, row] : {std::pair{"static253", 0}, std::pair{"static254", 1}}) {
        auto* zero = new QLabel(QStringLiteral("0.0"), this);
        zero->setObjectName(QString::fromLatin1(name));
        grid->addWidget(zero, row, 4);
    }
    auto* hint = new QLabel(
        QStringLiteral(
            "左、上に移動する場合は、マイナスの値を入力してください。0.1㎜単位で調節できます。"),
        this);
    hint->setWordWrap(true);
    grid->addWidget(hint, 2, 1, 1, 3);
    grid->addWidget(buttons, 3, 1, 1, 3);
    for (QLineEdit* e : {m_right, m_down}) {
        e->installEventFilter(this);
        // textChanged also fires for setText, so texts set by the program move the card as typed
        // ones do.
        connect(e, &QLineEdit::textChanged, this, &CPrintOffsetDialog::updatePreview);
    }
}

void CPrintOffsetDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OnInitDialog();
}

void CPrintOffsetDialog::OnInitDialog()
{
    // Tenths become millimetres here: 125 shows as "12.5" and -5 as "-0.5". The leaveEdit calls
    // below then bring offsets outside ±3000 into range and store them back.
    m_right->setText(QString::asprintf("%.1f", horizontalOffset / 10.0));
    m_down->setText(QString::asprintf("%.1f", verticalOffset / 10.0));
    leaveEdit(m_right);
    leaveEdit(m_down);
}

bool CPrintOffsetDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_right || watched == m_down))
        leaveEdit(static_cast<QLineEdit*>(watched));
    // The event is passed on, so the edit still does its own work on losing the focus.
    return QDialog::eventFilter(watched, event);
}

void CPrintOffsetDialog::leaveEdit(QLineEdit* edit)
{
    bool ok = false;
    double value = edit->text().trimmed().toDouble(&ok);
    // Empty or unreadable text counts as no shift, and the edit then shows "0.0".
    if (!ok) value = 0.0;
    value = std::clamp(value, -300.0, 300.0);
    edit->setText(QString::asprintf("%.1f", value));
    const int tenths = static_cast<int>(value * 10);  // truncated toward zero
    // The offset changes here, before OK is pressed, and Cancel does not put it back; the caller
    // has to look at the dialog's result before using it.
    if (edit == m_right)
        horizontalOffset = tenths;
    else
        verticalOffset = tenths;
    updatePreview();
}

void CPrintOffsetDialog::updatePreview()
{
    const double right = m_right->text().toDouble();
    const double down = m_down->text().toDouble();
    // The miniature uses 2.4 pixels per millimetre, so 10 mm moves the card 24 pixels. 300 mm
    // would give 720 and is cut to 300, which already lies outside the 256-pixel widget.
    // Half-typed text such as "-" reads as 0.
    m_preview->setShift(std::min(300, static_cast<int>(right * 24 / 10)),
                        std::min(300, static_cast<int>(down * 24 / 10)));
}

}  // namespace postcardprint
