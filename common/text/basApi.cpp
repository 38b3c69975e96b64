#include "common/text/basApi.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QSysInfo>
#include <QValidator>
#include <limits>

#include "common/text/ImeReadingTracker.h"
#include "common/text/NumberBox.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"

namespace common::basApi {

namespace {

int pixelMetric(QStyle::PixelMetric metric) { return QApplication::style()->pixelMetric(metric); }

}  // namespace

int32_t FncHScrollHeight()
{
    return platform::ui::pixelsToTwipsY(pixelMetric(QStyle::PM_ScrollBarExtent));
}

int32_t FncCaptionHeight(int16_t kind)
{
    const int32_t caption = platform::ui::pixelsToTwipsY(pixelMetric(QStyle::PM_TitleBarHeight));
    if (kind == 0) return caption;
    if (kind == 1) {
        QMenuBar bar;
        bar.addAction(QStringLiteral("ファイル(&F)"));
        return caption + platform::ui::pixelsToTwipsY(bar.sizeHint().height());
    }
    return 0;
}

int32_t FncFrameWidth(uint8_t /*kind*/)
{
    return platform::ui::pixelsToTwipsX(2 * pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
}

int32_t FncFrameHeight()
{
    return platform::ui::pixelsToTwipsY(2 * pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
}

QString FncGetOSName(QString& version)
{
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = numbers.match(QSysInfo::kernelVersion());
    const auto part = [&match](int n) {
        const QString digits = match.captured(n);
        return digits.isEmpty() ? QStringLiteral("0") : QString::number(digits.toLongLong());
    };
    version = match.hasMatch() ? part(1) + QLatin1Char('.') + part(2) + QLatin1Char('.') + part(3)
                               : QStringLiteral("0.0.0");
    return QStringLiteral("Linux");
}

QString FncShortPath(const QString& path) { return path; }

bool FncFileExists(const QVariant& path)
{
    const QString text = path.toString();
    return !text.isEmpty() && platform::paths::fileExists(text);
}

namespace {

bool takesInputMethod(const QWidget* widget)
{
    return widget != nullptr && widget->testAttribute(Qt::WA_InputMethodEnabled);
}

void setImeOpen(QWidget* widget, bool open)
{
    Qt::InputMethodHints hints = widget->inputMethodHints();
    if (open)
        hints &= ~(Qt::ImhPreferLatin | Qt::ImhLatinOnly);
    else
        hints |= Qt::ImhPreferLatin;
    widget->setInputMethodHints(hints);
}

}  // namespace

void SubImeMode(QWidget* widget, int16_t open)
{
    if (!takesInputMethod(widget)) return;
    ImeReadingTracker::instance();
    setImeOpen(widget, open != 0);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit())
        setImeOpen(combo->lineEdit(), open != 0);
    if (widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()))
        QGuiApplication::inputMethod()->update(Qt::ImHints);
}

QString FncGetImeReading(QWidget* widget)
{
    if (widget == nullptr) return QString();
    bool hasContext = takesInputMethod(widget);
    const auto children = widget->findChildren<QWidget*>();
    for (const QWidget* child : children) hasContext = hasContext || takesInputMethod(child);
    if (!hasContext) return QString();
    const ImeReadingTracker* tracker = ImeReadingTracker::instance();
    if (tracker == nullptr) return QString();
    return platform::text::toHiragana(platform::text::toWide(tracker->lastResultReading(widget)));
}

namespace {

const char* const kNumberBoxProperty = "suiteNumberBox";

// The text cut from its end, one whole character at a time, until `fits` takes it (an empty
// text at the least).
template <typename Fits>
QString keepFitting(QString text, Fits fits)
{
    while (!text.isEmpty() && !fits(text)) {
        qsizetype cut = text.size() - 1;
        if (cut > 0 && text.at(cut).isLowSurrogate() && text.at(cut - 1).isHighSurrogate()) --cut;
        text.truncate(cut);
    }
    return text;
}

// Holds what the user types into a line edit to the limit in CP932 bytes. An input longer
// than what is left (a paste, or one commit of the input method) keeps the part that fits,
// cut at a whole character, never nothing at all. In a box that holds a number, full-width
// digits, signs and separators typed by the user take their ASCII forms first and thousands
// separators go (platform::text::toNumberText). Texts the program sets are left as they are.
// A validator the field had before still has its say.
class Cp932ByteLimitValidator : public QValidator
{
public:
    Cp932ByteLimitValidator(int maxBytes, bool number, const QValidator* previous, QLineEdit* edit)
        : QValidator(edit),
          m_maxBytes(maxBytes),
          m_number(number),
          m_previous(previous),
          m_edit(edit),
          m_last(edit->text())
    {
    }

    State validate(QString& input, int& pos) const override
    {
        // The edit keeps its undo steps for what the user did; a text the program sets
        // clears them.
        const bool user = !m_edit.isNull() && m_edit->isUndoAvailable();
        if (!user) {
            m_last = input;  // kept as the program set it, even beyond the limit
            if (platform::text::cp932Length(input) > m_maxBytes) return Invalid;
            return m_previous.isNull() ? Acceptable : m_previous->validate(input, pos);
        }
        fitInserted(input, pos);
        // Still beyond the limit only when the program's text was: an edit that does not
        // make it longer goes through, a longer one is refused.
        if (platform::text::cp932Length(input) > m_maxBytes &&
            platform::text::cp932Length(input) > platform::text::cp932Length(m_last))
            return Invalid;
        const State state = m_previous.isNull() ? Acceptable : m_previous->validate(input, pos);
        if (state != Invalid) m_last = input;
        return state;
    }

    const QValidator* previous() const { return m_previous.data(); }
    bool number() const { return m_number; }

    void fixup(QString& input) const override
    {
        if (!m_previous.isNull()) m_previous->fixup(input);
    }

private:
    // The text the edit inserted (what differs from the last text) converted as a number
    // box converts it, then cut from its end, one whole character at a time, until the whole
    // fits; the cursor goes after what is kept.
    void fitInserted(QString& input, int& pos) const
    {
        if (!m_number && platform::text::cp932Length(input) <= m_maxBytes) return;
        const qsizetype shorter = std::min(input.size(), m_last.size());
        qsizetype prefix = 0;
        while (prefix < shorter && input.at(prefix) == m_last.at(prefix)) ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix &&
               input.at(input.size() - 1 - suffix) == m_last.at(m_last.size() - 1 - suffix))
            ++suffix;
        QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        if (inserted.isEmpty()) return;  // only taken away
        const QString before = input.left(prefix);
        const QString after = input.right(suffix);
        // A number box of the shared reader converts as it holds a number of its kind, keeping
        // what is no thousands separator ("2,0") for the box to refuse, never making it 20.
        if (common::numberbox::FncIsNumberBox(m_edit.data()))
            inserted = platform::text::toNumberInput(
                inserted, common::numberbox::FncNumberBoxKind(m_edit.data()),
                inserted.size() > 1 ? platform::text::InputCame::AtOnce
                                    : platform::text::InputCame::Keyed);
        else if (m_number)
            inserted = platform::text::toNumberText(inserted);
        inserted = keepFitting(inserted, [&](const QString& kept) {
            return platform::text::cp932Length(before + kept + after) <= m_maxBytes;
        });
        input = before + inserted + after;
        pos = int(before.size() + inserted.size());
    }

    int m_maxBytes;
    bool m_number;
    QPointer<const QValidator> m_previous;
    QPointer<QLineEdit> m_edit;
    mutable QString m_last;
};

void limitLineEdit(QLineEdit* edit, int32_t maxBytes, bool number)
{
    edit->setMaxLength(32767);  // no character limit of its own: bytes decide
    const QValidator* previous = edit->validator();
    if (const auto* own = dynamic_cast<const Cp932ByteLimitValidator*>(previous)) {
        previous = own->previous();  // a second call replaces the limit, not stacks it
        number = number || own->number();
        const_cast<Cp932ByteLimitValidator*>(own)->deleteLater();
    }
    if (number) edit->setProperty(kNumberBoxProperty, true);
    edit->setValidator(new Cp932ByteLimitValidator(maxBytes, number, previous, edit));
}

// A multi-line box has no validator: typed keys that would take it past the limit are refused,
// and a commit of the input method, a paste (its keys or the box's menu) or a drop from
// elsewhere keeps the whole characters that fit (a line break counts as CR LF, two bytes or
// two characters). The limit counts CP932 bytes, or characters for a box's own length limit.
class PlainTextByteLimit : public QObject
{
public:
    PlainTextByteLimit(int32_t maxBytes, bool characters, QPlainTextEdit* edit)
        : QObject(edit), m_maxBytes(maxBytes), m_characters(characters), m_edit(edit)
    {
        edit->installEventFilter(this);
        // The mouse's menu and drops come to the box's viewport.
        edit->viewport()->installEventFilter(this);
    }
    void setLimit(int32_t maxBytes, bool characters)
    {
        m_maxBytes = maxBytes;
        m_characters = characters;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QPlainTextEdit* edit = m_edit;
        if (!edit || edit->isReadOnly()) return false;
        if (watched == edit->viewport()) {
            if (event->type() == QEvent::ContextMenu)
                return showMenu(static_cast<QContextMenuEvent*>(event));
            if (event->type() == QEvent::Drop) return dropFitting(static_cast<QDropEvent*>(event));
            return false;
        }
        if (watched != edit) return false;
        if (event->type() == QEvent::ContextMenu)
            return showMenu(static_cast<QContextMenuEvent*>(event));
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                pasteFitting();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                typed = QStringLiteral("\r\n");
            else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 0x20 &&
                     key->text().at(0).unicode() != 0x7f)
                typed = key->text();
        } else if (event->type() == QEvent::InputMethod) {
            typed = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (typed.isEmpty()) return false;
        const int room = roomFor(edit->textCursor());
        if (event->type() == QEvent::InputMethod) {
            // One commit keeps the whole characters that fit, never nothing at all.
            if (length(typed) <= room) return false;
            const QString kept =
                keepFitting(typed, [&](const QString& t) { return length(t) <= room; });
            auto* ime = static_cast<QInputMethodEvent*>(event);
            ime->setCommitString(kept, ime->replacementStart(), ime->replacementLength());
            return false;
        }
        // A typed key's text: a line break comes as CR LF, two bytes or two characters.
        const int needs = m_characters ? int(typed.size()) : platform::text::cp932Length(typed);
        return needs > room;
    }

private:
    int length(const QString& t) const
    {
        return (m_characters ? int(t.size()) : platform::text::cp932Length(t)) +
               int(t.count(QLatin1Char('\n'))) + int(t.count(QChar(0x2029)));
    }
    // What is left of the limit once the cursor's selection is replaced.
    int roomFor(const QTextCursor& cursor) const
    {
        return m_maxBytes - (length(m_edit->toPlainText()) - length(cursor.selectedText()));
    }
    // The text of what is pasted or dropped, as the box takes it: its line breaks one each,
    // and only the whole characters that fit in place of the cursor's selection.
    QString fitting(const QMimeData* source, const QTextCursor& cursor) const
    {
        if (!source || !source->hasText()) return {};
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const int room = roomFor(cursor);
        return keepFitting(text, [&](const QString& t) { return length(t) <= room; });
    }
    void insertAt(QTextCursor cursor, const QString& text)
    {
        if (text.isEmpty()) return;
        cursor.insertText(text);
        m_edit->setTextCursor(cursor);
        m_edit->ensureCursorVisible();
    }
    void pasteFitting()
    {
        const QTextCursor cursor = m_edit->textCursor();
        insertAt(cursor, fitting(QGuiApplication::clipboard()->mimeData(), cursor));
    }
    // The box's own menu, its paste held to the limit as the keys are.
    bool showMenu(QContextMenuEvent* event)
    {
        QMenu* menu = m_edit->createStandardContextMenu(
            m_edit->viewport()->mapFromGlobal(event->globalPos()));
        if (!menu) return false;
        for (QAction* a : menu->actions()) {
            if (a->objectName() != QLatin1String("edit-paste")) continue;
            a->disconnect();
            connect(a, &QAction::triggered, this, &PlainTextByteLimit::pasteFitting);
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }
    // A drop from elsewhere keeps what fits; text moved within the box takes no more room.
    bool dropFitting(QDropEvent* event)
    {
        if (event->source() == m_edit || event->source() == m_edit->viewport()) return false;
        if (!event->mimeData() || !event->mimeData()->hasText()) return false;
        QTextCursor at = m_edit->cursorForPosition(event->position().toPoint());
        const QString kept = fitting(event->mimeData(), at);
        QString whole = event->mimeData()->text();
        whole.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (kept == whole) return false;
        insertAt(at, kept);
        event->acceptProposedAction();
        return true;
    }

    int32_t m_maxBytes;
    bool m_characters;
    QPointer<QPlainTextEdit> m_edit;
};

}  // namespace

namespace {

void limitPlainText(QPlainTextEdit* plain, int32_t limit, bool characters)
{
    // A second call replaces the limit, not stacks it.
    for (QObject* child : plain->children()) {
        if (auto* own = dynamic_cast<PlainTextByteLimit*>(child)) {
            own->setLimit(limit, characters);
            return;
        }
    }
    new PlainTextByteLimit(limit, characters, plain);
}

void limitText(QWidget* control, int32_t maxBytes, bool number)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        limitLineEdit(edit, maxBytes, number);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->lineEdit() != nullptr) {
            if (number) combo->setProperty(kNumberBoxProperty, true);
            limitLineEdit(combo->lineEdit(), maxBytes, number);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        limitPlainText(plain, maxBytes, false);
    }
}

}  // namespace

void SubLimitText(QWidget* control, int32_t maxBytes) { limitText(control, maxBytes, false); }

void SubLimitNumber(QWidget* control, int32_t maxBytes) { limitText(control, maxBytes, true); }

void SubLimitChars(QWidget* control, int32_t maxChars)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setMaxLength(maxChars);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        limitPlainText(plain, maxChars, true);
}

void SubSetWindowStyle(QWidget* form, uint8_t noSizing, uint8_t noMaximise, uint8_t noMinimise)
{
    if (!form) return;
    // An open window is told through the window it has, so it keeps its place and size.
    platform::ui::setWindowHint(form, Qt::CustomizeWindowHint, true);
    if (noMaximise == 1) platform::ui::setWindowHint(form, Qt::WindowMaximizeButtonHint, false);
    if (noMinimise == 1) platform::ui::setWindowHint(form, Qt::WindowMinimizeButtonHint, false);
    if (noSizing == 1) form->setFixedSize(form->size());
}

}  // namespace common::basApi
