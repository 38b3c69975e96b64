#include "common/text/KeyAsciiFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "common/text/NumberBox.h"
#include "platform/text/Cp932.h"

namespace common {

KeyAsciiFilter* KeyAsciiFilter::install(QWidget* widget, Filter filter, Kind kind)
{
    if (widget == nullptr) return nullptr;
    auto* keyFilter = new KeyAsciiFilter(widget, std::move(filter), kind);
    widget->installEventFilter(keyFilter);
    return keyFilter;
}

KeyAsciiFilter::KeyAsciiFilter(QWidget* widget, Filter filter, Kind kind)
    : QObject(widget), m_filter(std::move(filter)), m_kind(kind)
{
}

int16_t KeyAsciiFilter::keyAsciiOf(QChar character)
{
    const QByteArray bytes = platform::text::toCp932(QString(character));
    if (bytes.size() == 1) return static_cast<int16_t>(static_cast<uint8_t>(bytes.at(0)));
    if (bytes.size() == 2) {
        const auto code = static_cast<uint16_t>((static_cast<uint8_t>(bytes.at(0)) << 8) |
                                                static_cast<uint8_t>(bytes.at(1)));
        return static_cast<int16_t>(code);
    }
    return '?';
}

int16_t KeyAsciiFilter::keyCodeOf(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<int16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

bool KeyAsciiFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int16_t code = 0;
        if (m_kind == Kind::KeyDown) {
            code = keyCodeOf(key->key());
        } else if (!key->text().isEmpty() && key->text().at(0) != QChar(0x7F) &&
                   (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            code = keyAsciiOf(key->text().at(0));
        }
        if (code == 0) return false;
        m_filter(code);
        return code == 0;
    }
    if (event->type() == QEvent::InputMethod && m_kind == Kind::KeyPress) {
        auto* ime = static_cast<QInputMethodEvent*>(event);
        QString committed = ime->commitString();
        if (committed.isEmpty()) return false;
        // A box that holds a number (basApi::SubLimitNumber) takes the full-width digits an
        // input method types as digits; a number box of the shared reader (NumberBox.h)
        // converts them as it holds them (a decimal box's comma is its point).
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool numberBox = numberbox::FncIsNumberBox(widget);
        if (widget != nullptr && (numberBox || widget->property("suiteNumberBox").toBool())) {
            const QString converted =
                numberBox
                    ? platform::text::toNumberInput(committed, numberbox::FncNumberBoxKind(widget))
                    : platform::text::toNumberText(committed);
            if (converted != committed) {
                ime->setCommitString(converted, ime->replacementStart(), ime->replacementLength());
                committed = converted;
            }
        }
        QString kept;
        for (const QChar c : committed) {
            int16_t code = keyAsciiOf(c);
            m_filter(code);
            if (code != 0) kept += c;
        }
        if (kept != committed)
            ime->setCommitString(kept, ime->replacementStart(), ime->replacementLength());
        return false;
    }
    return false;
}

}  // namespace common
