#include "common/text/NumberBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"

namespace common::numberbox {

namespace {

const char* const kNameProperty = "suiteNumberBoxName";
const char* const kKindProperty = "suiteNumberBoxKind";
// The box's own validator, found also when a limit set later wraps it.
const char* const kValidatorProperty = "suiteNumberBoxValidator";
// A box whose figure cannot be below zero (an amount, a count): a minus is refused naming it.
const char* const kNoMinusProperty = "suiteNumberBoxNoMinus";
// The kind of a box whose reader is set aside while its window shows it as a text.
const char* const kAsideProperty = "suiteNumberBoxAside";
// A grid's cell editor whose grid tells the pastes its key filter keeps out.
const char* const kGridTellerProperty = "suiteNumberBoxGridTeller";

// Whether a text put into the box holds a minus the box does not take.
bool minusRefused(const QLineEdit* edit, const QString& converted)
{
    return edit != nullptr && edit->property(kNoMinusProperty).toBool() &&
           converted.trimmed().startsWith(u'-');
}

// Converts what the user put into the box and refuses what can no longer become a number,
// telling the family which box took nothing. The message comes after the edit has finished
// with the input (a box cannot be shown from inside the edit's own handling of a key).
class NumberBoxValidator : public QValidator
{
public:
    NumberBoxValidator(NumberKind kind, int maxChars, const QValidator* previous, QLineEdit* edit)
        : QValidator(edit), m_kind(kind), m_maxChars(maxChars), m_previous(previous), m_edit(edit)
    {
        if (edit != nullptr) m_last = edit->text();
    }

    State validate(QString& input, int& pos) const override
    {
        // The edit keeps its undo steps for what the user did; a text the program sets clears
        // them, and is left as it was set (a formatted amount keeps its separators).
        const bool user = !m_edit.isNull() && m_edit->isUndoAvailable();
        if (!user) {
            m_holdsNumber = true;
            m_last = input;
            return m_previous.isNull() ? Acceptable : m_previous->validate(input, pos);
        }
        // A key puts in one character; a commit, a paste or a drop puts in more at once, and
        // its thousands separators are judged as a whole figure's: "2,0" pasted is no number,
        // "2,0" typed may still become "2,000".
        const platform::text::InputCame came = insertedLength(input) > 1
                                                   ? platform::text::InputCame::AtOnce
                                                   : platform::text::InputCame::Keyed;
        const QString converted = platform::text::toNumberInput(input, m_kind, came, &pos);
        if (converted != input) input = converted;
        // What can no longer become a number stays in the box whole as it was put there, told
        // once as it turns so: dropping a typed key would let the keys after it make another
        // figure ("1e3" typed would hold 13), and cutting it to the box's length would hide
        // what was wrong. Until it is corrected the box reads as no number.
        const bool badSeparator =
            came == platform::text::InputCame::AtOnce && converted.contains(u',');
        if (badSeparator || !platform::text::isNumberOnTheWay(converted, m_kind)) {
            if (m_holdsNumber) tell(Told::NotANumber);
            m_holdsNumber = false;
            m_last = converted;
            return Intermediate;
        }
        // A box that cannot hold a figure below zero tells a minus at once, as it comes, and
        // keeps it for correcting, as it keeps what is no number.
        if (minusRefused(m_edit.data(), converted)) {
            if (m_holdsNumber) tell(Told::Minus);
            m_holdsNumber = false;
            m_last = converted;
            return Intermediate;
        }
        // Longer than the box takes: nothing of it goes in (a cut number is another number),
        // and the box keeps what it held. Put in at once (a paste, a commit), the family is told
        // the box's places, as the figure would otherwise vanish without a word; a key past the
        // places is only not taken, as a full box takes no more keys. A separator on its way
        // ("2," of "2,000") takes no place: the box's places are its figure's.
        if (converted.size() - converted.count(u',') > m_maxChars) {
            if (came == platform::text::InputCame::AtOnce) tell(Told::TooLong);
            return Invalid;
        }
        const State state = m_previous.isNull() ? Acceptable : m_previous->validate(input, pos);
        if (state != Invalid) {
            m_holdsNumber = true;
            m_last = input;
        }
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
    // How many characters the text put in adds to what the box held when last looked at.
    qsizetype insertedLength(const QString& input) const
    {
        qsizetype head = 0;
        const qsizetype shorter = std::min(input.size(), m_last.size());
        while (head < shorter && input.at(head) == m_last.at(head)) ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               input.at(input.size() - 1 - tail) == m_last.at(m_last.size() - 1 - tail))
            ++tail;
        return input.size() - head - tail;
    }

    enum class Told { NotANumber, TooLong, Minus };
    void tell(Told what) const
    {
        if (m_telling || m_edit.isNull()) return;
        m_telling = true;
        QPointer<QLineEdit> edit = m_edit;
        const QPointer<const NumberBoxValidator> self = this;
        const int places = m_maxChars;
        QTimer::singleShot(0, m_edit.data(), [edit, self, what, places] {
            if (edit.isNull()) return;
            const QString name = edit->property(kNameProperty).toString();
            if (!self.isNull()) self->m_telling = false;
            common::basModalShow::FncMsgBox(what == Told::TooLong ? FncTooLongMessage(name, places)
                                            : what == Told::Minus ? FncBelowZeroMessage(name)
                                                                  : FncNotANumberMessage(name),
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
    mutable QString m_last;             // the text the box held when last looked at
};

// A number cell's editor takes a paste, a commit or a drop whole or not at all; when the
// window's key filter refuses a character of it, nothing goes in and the family is told why, as
// the box tells what it refuses itself: a figure past the cell's places with them, anything else
// as no number. A cell that takes no figure at all (its filter refuses every digit) takes a
// paste as it takes keys, without a word.
void tellGridRefusals(QLineEdit* edit)
{
    if (edit->property(kGridTellerProperty).toBool()) return;
    platform::flexgrid::FlexGrid* grid = nullptr;
    for (QObject* o = edit->parent(); o != nullptr && grid == nullptr; o = o->parent())
        grid = qobject_cast<platform::flexgrid::FlexGrid*>(o);
    if (grid == nullptr) return;
    edit->setProperty(kGridTellerProperty, true);
    QObject::connect(grid, &platform::flexgrid::FlexGrid::EditTextRefused, edit,
                     [edit, grid](int, int, const QString&, int places) {
                         if (grid->EditWindow() != edit || !FncIsNumberBox(edit) || places == 0)
                             return;
                         const QString name = edit->property(kNameProperty).toString();
                         const QString message = places > 0 ? FncTooLongMessage(name, places)
                                                            : FncNotANumberMessage(name);
                         const QString title = edit->window()->windowTitle();
                         // Told once the editor has finished with the input.
                         QTimer::singleShot(0, grid, [message, title] {
                             common::basModalShow::FncMsgBox(
                                 message, common::basModalShow::vbExclamation, title);
                         });
                     });
}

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
    tellGridRefusals(edit);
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

void SubNumberBoxNoMinus(QLineEdit* edit)
{
    if (FncIsNumberBox(edit)) edit->setProperty(kNoMinusProperty, true);
}

void SubNumberBoxInUse(QLineEdit* edit, bool inUse)
{
    NumberBoxValidator* own = ownValidator(edit);
    if (own == nullptr) return;
    const bool inUseNow = FncIsNumberBox(edit);
    if (inUse == inUseNow) return;
    if (!inUse) {
        edit->setProperty(kAsideProperty, edit->property(kKindProperty));
        edit->setProperty(kKindProperty, QVariant());
        if (edit->validator() == own) edit->setValidator(nullptr);
        return;
    }
    edit->setProperty(kKindProperty, edit->property(kAsideProperty));
    edit->setProperty(kAsideProperty, QVariant());
    // A limit the text put on the box goes with it: the reader keeps the box's places.
    const QValidator* before = edit->validator();
    edit->setMaxLength(32767);
    edit->setValidator(own);
    if (before != nullptr && before != own) const_cast<QValidator*>(before)->deleteLater();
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

QString FncNumberBoxName(const QObject* widget)
{
    return widget != nullptr ? widget->property(kNameProperty).toString() : QString();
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

QString FncBelowZeroMessage(const QString& name) { return platform::text::belowZeroMessage(name); }

QString FncTooLongMessage(const QString& name, int places)
{
    return name + QStringLiteral("は%1桁以内の数値で入力してください。").arg(places);
}

namespace {

platform::text::NumberReading readingOf(const QLineEdit* edit)
{
    return platform::text::readNumber(edit->text(), FncNumberBoxKind(edit));
}

// Whether the box holds a minus it does not take (its text as the box converts it).
bool holdsRefusedMinus(const QLineEdit* edit)
{
    return minusRefused(edit, platform::text::toNumberInput(edit->text(), FncNumberBoxKind(edit)));
}

}  // namespace

double FncBoxNumber(const QLineEdit* edit)
{
    if (edit == nullptr || holdsRefusedMinus(edit)) return 0;
    const platform::text::NumberReading r = readingOf(edit);
    return r.status == platform::text::NumberReading::Number ? r.value : 0;
}

Read FncReadBox(const QLineEdit* edit, double& value, const QString& title)
{
    if (edit == nullptr) return Read::Empty;
    const platform::text::NumberReading r = readingOf(edit);
    if (r.status == platform::text::NumberReading::Empty) return Read::Empty;
    const bool minus = holdsRefusedMinus(edit);
    if (r.status == platform::text::NumberReading::Number && !minus) {
        value = r.value;
        return Read::Number;
    }
    QString name = edit->property(kNameProperty).toString();
    if (name.isEmpty()) name = edit->objectName();
    // A minus alone is told as the minus it is, as it was told when it was put in.
    const bool belowZero =
        minus && (r.status == platform::text::NumberReading::Number ||
                  platform::text::toNumberInput(edit->text(), FncNumberBoxKind(edit)).trimmed() ==
                      QLatin1String("-"));
    common::basModalShow::FncMsgBox(
        belowZero ? FncBelowZeroMessage(name) : FncNotANumberMessage(name),
        common::basModalShow::vbExclamation,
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
    // A lone minus is left to the window, which empties the cell, unless the box takes no
    // minus at all: there it was told and stays for correcting.
    if (line->text().trimmed() == QLatin1String("-") && !line->property(kNoMinusProperty).toBool())
        return false;
    double unused = 0;
    return FncReadBox(line, unused) == Read::Refused;
}

bool FncCheckNumberBoxes(const QWidget* window, const QString& title)
{
    if (window == nullptr) return true;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!FncIsNumberBox(edit)) continue;
        if (readingOf(edit).status != platform::text::NumberReading::NotANumber &&
            !(readingOf(edit).status == platform::text::NumberReading::Number &&
              holdsRefusedMinus(edit)))
            continue;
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
