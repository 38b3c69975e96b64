#include "common/text/NumberBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "common/ui/basModalShow.h"

namespace common::numberbox {

namespace {

const char* const kNameProperty = "suiteNumberBoxName";
const char* const kKindProperty = "suiteNumberBoxKind";
// The box's own validator, found also when a limit set later wraps it.
const char* const kValidatorProperty = "suiteNumberBoxValidator";

// Converts what the user put into the box and refuses what can no longer become a number,
// telling the family which box took nothing. The message comes after the edit has finished
// with the input (a box cannot be shown from inside the edit's own handling of a key).
class NumberBoxValidator : public QValidator
{
public:
    NumberBoxValidator(NumberKind kind, int maxChars, const QValidator* previous, QLineEdit* edit)
        : QValidator(edit), m_kind(kind), m_maxChars(maxChars), m_previous(previous), m_edit(edit)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        // The edit keeps its undo steps for what the user did; a text the program sets clears
        // them, and is left as it was set (a formatted amount keeps its separators).
        const bool user = !m_edit.isNull() && m_edit->isUndoAvailable();
        if (!user) {
            m_holdsNumber = true;
            return m_previous.isNull() ? Acceptable : m_previous->validate(input, pos);
        }
        const QString converted = platform::text::toNumberInput(input, m_kind);
        if (converted != input) {
            pos = int(platform::text::toNumberInput(input.left(pos), m_kind).size());
            input = converted;
        }
        // What can no longer become a number stays in the box whole as it was put there, told
        // once as it turns so: dropping a typed key would let the keys after it make another
        // figure ("1e3" typed would hold 13), and cutting it to the box's length would hide
        // what was wrong. Until it is corrected the box reads as no number.
        if (!platform::text::isNumberOnTheWay(converted, m_kind)) {
            if (m_holdsNumber) tell();
            m_holdsNumber = false;
            return Intermediate;
        }
        // Longer than the box takes: nothing of it goes in (a cut number is another number).
        if (converted.size() > m_maxChars) return Invalid;
        const State state = m_previous.isNull() ? Acceptable : m_previous->validate(input, pos);
        if (state != Invalid) m_holdsNumber = true;
        return state;
    }
    void fixup(QString& input) const override
    {
        if (!m_previous.isNull()) m_previous->fixup(input);
    }
    const QValidator* previous() const { return m_previous.data(); }
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars) { m_maxChars = maxChars; }

private:
    void tell() const
    {
        if (m_telling || m_edit.isNull()) return;
        m_telling = true;
        QPointer<QLineEdit> edit = m_edit;
        const QPointer<const NumberBoxValidator> self = this;
        QTimer::singleShot(0, m_edit.data(), [edit, self] {
            if (edit.isNull()) return;
            const QString name = edit->property(kNameProperty).toString();
            if (!self.isNull()) self->m_telling = false;
            common::basModalShow::FncMsgBox(FncNotANumberMessage(name),
                                            common::basModalShow::vbExclamation,
                                            edit->window()->windowTitle());
        });
    }

    NumberKind m_kind;
    int m_maxChars;
    QPointer<const QValidator> m_previous;
    QPointer<QLineEdit> m_edit;
    mutable bool m_telling = false;
    mutable bool m_holdsNumber = true;  // what the box held when last looked at
};

}  // namespace

void SubNumberBox(QLineEdit* edit, const QString& name, NumberKind kind)
{
    if (edit == nullptr) return;
    edit->setProperty(kNameProperty, name);
    edit->setProperty(kKindProperty, int(kind));
    const QValidator* previous = edit->validator();
    // The edit's own length limit would cut a paste or a commit before it is converted ("3,000"
    // into four places, a second line): the box keeps the limit for the converted text.
    int maxChars = edit->maxLength();
    if (const auto* own = dynamic_cast<const NumberBoxValidator*>(previous)) {
        previous = own->previous();  // a second call replaces, not stacks
        maxChars = own->maxChars();
        const_cast<NumberBoxValidator*>(own)->deleteLater();
    }
    edit->setMaxLength(32767);
    auto* own = new NumberBoxValidator(kind, maxChars, previous, edit);
    edit->setValidator(own);
    edit->setProperty(kValidatorProperty, QVariant::fromValue(static_cast<QObject*>(own)));
}

namespace {

NumberBoxValidator* ownValidator(const QLineEdit* edit)
{
    if (edit == nullptr) return nullptr;
    return dynamic_cast<NumberBoxValidator*>(edit->property(kValidatorProperty).value<QObject*>());
}

}  // namespace

void SubNumberBoxLength(QLineEdit* edit, int maxChars)
{
    if (edit == nullptr) return;
    NumberBoxValidator* own = ownValidator(edit);
    if (own == nullptr) {
        edit->setMaxLength(maxChars);
        return;
    }
    own->setMaxChars(maxChars);
    if (edit->text().size() > maxChars) edit->setText(edit->text().left(maxChars));
}

void SubNumberBoxName(QLineEdit* edit, const QString& name)
{
    if (FncIsNumberBox(edit)) edit->setProperty(kNameProperty, name);
}

int FncNumberBoxLength(const QLineEdit* edit)
{
    if (edit == nullptr) return 0;
    if (const NumberBoxValidator* own = ownValidator(edit)) return own->maxChars();
    return edit->maxLength();
}

bool FncIsNumberBox(const QObject* widget)
{
    return widget != nullptr && widget->property(kKindProperty).isValid();
}

NumberKind FncNumberBoxKind(const QObject* widget)
{
    return FncIsNumberBox(widget) ? NumberKind(widget->property(kKindProperty).toInt())
                                  : NumberKind::Whole;
}

QString FncNotANumberMessage(const QString& name)
{
    return platform::text::notANumberMessage(name);
}

namespace {

platform::text::NumberReading readingOf(const QLineEdit* edit)
{
    return platform::text::readNumber(edit->text(), FncNumberBoxKind(edit));
}

}  // namespace

double FncBoxNumber(const QLineEdit* edit)
{
    if (edit == nullptr) return 0;
    const platform::text::NumberReading r = readingOf(edit);
    return r.status == platform::text::NumberReading::Number ? r.value : 0;
}

Read FncReadBox(const QLineEdit* edit, double& value, const QString& title)
{
    if (edit == nullptr) return Read::Empty;
    const platform::text::NumberReading r = readingOf(edit);
    if (r.status == platform::text::NumberReading::Empty) return Read::Empty;
    if (r.status == platform::text::NumberReading::Number) {
        value = r.value;
        return Read::Number;
    }
    QString name = edit->property(kNameProperty).toString();
    if (name.isEmpty()) name = edit->objectName();
    common::basModalShow::FncMsgBox(FncNotANumberMessage(name), common::basModalShow::vbExclamation,
                                    title.isEmpty() ? edit->window()->windowTitle() : title);
    return Read::Refused;
}

void SubNumberEditor(QWidget* editor, const QString& name, NumberKind kind)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) SubNumberBox(line, name, kind);
}

bool FncEditorRefused(QWidget* editor)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr || !FncIsNumberBox(line)) return false;
    if (line->text().trimmed() == QLatin1String("-")) return false;
    double unused = 0;
    return FncReadBox(line, unused) == Read::Refused;
}

bool FncCheckNumberBoxes(const QWidget* window, const QString& title)
{
    if (window == nullptr) return true;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!FncIsNumberBox(edit)) continue;
        if (readingOf(edit).status != platform::text::NumberReading::NotANumber) continue;
        double unused = 0;
        FncReadBox(edit, unused, title);
        if (edit->isVisible()) {
            edit->setFocus();
            edit->selectAll();
        }
        return false;
    }
    return true;
}

}  // namespace common::numberbox
