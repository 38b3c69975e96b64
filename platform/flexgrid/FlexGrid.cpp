/*
 * Shows a table of texts as a Qt table view with the interface of a Visual Basic grid: numbered
 * rows and columns, fixed ones that stay in place, a current cell with a selection, sorting and
 * editing in the cell. Texts and row records live in the model, while Private holds the current
 * cell, the edit state and the settings that grid and delegate share. An edit passes from edit()
 * with BeforeEdit to createEditor, then through the key events and ValidateEdit to setModelData
 * and AfterEdit. Changes of shape or width mark the merges stale and call resizeEvent with a null
 * event, which its code must therefore accept.
 */
#include "platform/flexgrid/FlexGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/flexgrid/FlexGridParts.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace platform::flexgrid {

using namespace FlexGrid_parts;

// Works on a copy of the option, so the changes to text, font and state last for this one cell.
// The grid and the views over it share this delegate, and all of them record their shortened cells
// in the same set.
void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // A line break written as CR LF is one break.
    opt.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The base delegate turns a line feed into the Unicode line separator when it makes the
    // display text, so a CR LF of the model arrives here as CR and that separator.
    opt.text.replace(QString(QChar(u'\r')) + QChar::LineSeparator, QString(QChar::LineSeparator));
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const std::pair<int, int> cell(index.row(), index.column());
    // A fixed cell the grid draws itself looks as the views over it draw it: never current or
    // under the pointer.
    if (widget == m_grid && m_grid->d->model->isFixed(index.row(), index.column()))
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    bool cut = false;
    if (!opt.text.isEmpty()) {
        // A cell one line high shows the lines of a text with line breaks side by side, parted
        // by a blank, as a list row shows a card's several names.
        if (opt.rect.height() < 2 * opt.fontMetrics.lineSpacing()) {
            // With a line spacing of 15 pixels, a cell less than 30 high counts as one line. Both
            // forms of break have to go, or the style would still lay out a second line.
            opt.text.replace(u'\n', u' ');
            opt.text.replace(QChar::LineSeparator, u' ');
        }
        // The style's item painter takes this rectangle less a margin on each side. A text too
        // wide for its cell (the fonts here run wider than the ones the sizes were made for) is
        // drawn up to a quarter smaller before it is shortened with "…".
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        // This is the margin Qt's styles leave beside an item's text; with another value the fit
        // tested here would not be the fit drawn.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        if (!fitsCell(opt.text, opt.font, room, margin)) {
            // A font sized in pixels reports -1 as its point size, so 9 points stand in for it.
            const qreal full = opt.font.pointSizeF() > 0 ? opt.font.pointSizeF() : 9;
            QFont smaller = opt.font;
            bool fitted = false;
            // From 9 points the tries are 8.5, 8, 7.5 and 7; the next, 6.5, is below the limit of
            // 6.75. The first size that fits ends the loop, so the text shrinks no more than it
            // must.
            for (qreal size = full - 0.5; size >= full * 0.75 && !fitted; size -= 0.5) {
                smaller.setPointSizeF(size);
                fitted = fitsCell(opt.text, smaller, room, margin);
            }
            if (fitted) {
                opt.font = smaller;
                // The option carries the metrics apart from the font, and the style measures with
                // them. Left at the old size, they could shorten a text that now fits.
                opt.fontMetrics = QFontMetrics(smaller);
            } else {
                cut = true;
            }
        }
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    // The entry is renewed at each painting, so a cell whose text or width has changed drops out
    // when it is next drawn in full. The key is the position, not the record, and a cell not
    // painted yet has no entry.
    if (cut)
        m_grid->d->shortened.insert(cell);
    else
        m_grid->d->shortened.remove(cell);
}

namespace {

// The grid's edit mask in the input mask of a line editor: every place optional, blanks for
// the places not typed yet.
QString qtInputMask(const QString& mask)
{
    QString out;
    for (QChar ch : mask) {
        switch (ch.unicode()) {
            case '9':
            case '0':
            case '#':
                // Qt's 0 is a digit that may be left out, where its 9 would demand one. The #
                // place takes digits alone here, though Qt's own # would also take a sign.
                out += QLatin1Char('0');
                break;
            case 'A':
            case 'a':
                out += QLatin1Char('n');
                break;
            case '?':
                out += QLatin1Char('a');
                break;
            case '&':
            case 'C':
                out += QLatin1Char('x');
                break;
            case '>':
            case '<':
            case '!':
            case '[':
            case ']':
            case '{':
            case '}':
            case ';':
            case '\\':
            case 'N':
            case 'n':
            case 'X':
            case 'x':
            case 'H':
            case 'h':
            case 'B':
            case 'b':
            case 'D':
            case 'd':
                // These mean something to Qt's mask but have no case of their own above, so a
                // backslash makes them plain characters: X9 becomes \X0. Without it, an X in the
                // mask would become a place to type in.
                out += QLatin1Char('\\');
                out += ch;
                break;
            default:
                out += ch;
                break;
        }
    }
    // What follows the semicolon is the character Qt shows in an empty place, here a blank: 99/99
    // becomes 00/00 with that ending.
    return out + QStringLiteral("; ");
}

}  // namespace

// Makes a list when ComboList has items and a line editor otherwise, reading the settings as they
// are at this moment. The editor's pointer is stored before StartEdit goes out, so a handler can
// already reach it through EditWindow or EditText. The parent widget owns the editor.
QWidget* FlexGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    m_grid->d->editRow = index.row();
    m_grid->d->editCol = index.column();
    // Cleared for each new edit, or a check passed in an earlier one would let this one through
    // unasked.
    m_grid->d->validated = false;
    if (!m_grid->d->comboList.isEmpty()) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("flexCombo"));
        combo->addItems(m_grid->d->comboList.split(QLatin1Char('|')));
        // A text that is not in the list gives -1, and the list then opens with nothing chosen.
        combo->setCurrentIndex(combo->findText(index.data().toString()));
        m_grid->d->comboEditor = combo;
        // Choosing an item ends the edit with it.
        auto* self = const_cast<FlexGridDelegate*>(this);
        // This signal comes from the user's choice and not from setCurrentIndex, so the setting
        // just above does not end the edit.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            // Escape and a finished edit both clear this pointer, and a choice that arrives after
            // that is dropped.
            if (!self->m_grid->d->comboEditor) return;
            bool cancel = false;
            Q_EMIT self->m_grid->ValidateEdit(self->m_grid->d->editRow, self->m_grid->d->editCol,
                                              cancel);
            if (cancel) return;
            // commitData leads to setModelData, which would otherwise emit ValidateEdit a second
            // time for the same text.
            self->m_grid->d->validated = true;
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        Q_EMIT m_grid->StartEdit(index.row(), index.column());
        return combo;
    }
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    line->setObjectName(QStringLiteral("flexEditor"));
    // A length of zero or less means no limit, and the editor keeps Qt's own.
    if (m_grid->d->editMaxLength > 0) line->setMaxLength(m_grid->d->editMaxLength);
    // The alignment can depend on the text as well as on the cell. Only its horizontal part is
    // passed on.
    line->setAlignment(qtAlignment(m_grid->d->model->alignmentOf(index.row(), index.column()),
                                   index.data().toString()) &
                       Qt::AlignHorizontal_Mask);
    if (!m_grid->d->editMask.isEmpty()) {
        line->setInputMask(qtInputMask(m_grid->d->editMask));
        line->setText(index.data().toString());
        line->setCursorPosition(0);
    }
    m_grid->d->editor = line;
    Q_EMIT m_grid->StartEdit(index.row(), index.column());
    return line;
}

// Takes the text from the editor to the model. It is reached by the commits made in this delegate,
// where the text has been validated, and by Qt itself, for instance when the editor loses the
// focus; in that case ValidateEdit is asked here.
void FlexGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!line && !combo) return;
    if (!m_grid->d->validated) {
        bool cancel = false;
        Q_EMIT m_grid->ValidateEdit(index.row(), index.column(), cancel);
        if (cancel) return;  // the editor is closing anyway: the old text stays
    }
    m_grid->d->validated = false;
    // With a mask, text() leaves out the places not filled while displayText() keeps them as
    // blanks, so each character stays in its column: 12 typed into 99/99 is stored as 12, a slash
    // and two blanks.
    const QString text = combo                         ? combo->currentText()
                         : line->inputMask().isEmpty() ? line->text()
                                                       : line->displayText();
    m_grid->d->model->setText(index.row(), index.column(), text);
    // The pointers are cleared after the text is stored and before AfterEdit, so its handler finds
    // the new text in the cell and isEditing() false, and may start another edit.
    m_grid->d->editor = nullptr;
    m_grid->d->comboEditor = nullptr;
    Q_EMIT m_grid->AfterEdit(index.row(), index.column());
}

// Sees the editor's events before the editor does; true means the event ends here. A key goes to
// KeyDownEdit first, then to the paste or, when it types a character, to KeyPressEdit, and last to
// the keys that end the edit. Text from the input method, the menu and a drop goes through typeIn,
// so it meets the same key handlers as typing.
bool FlexGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The list is no line editor, so the event runs on to the base filter at the end, which closes
    // the editor. The cleared pointer makes the handler of activated ignore it.
    if (event->type() == QEvent::KeyPress && object == m_grid->d->comboEditor &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_grid->d->comboEditor = nullptr;  // the list closes without a choice
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int r = m_grid->d->editRow;
        const int c = m_grid->d->editCol;
        int code = vbKeyCode(key);
        Q_EMIT m_grid->KeyDownEdit(r, c, code, vbShift(key->modifiers()));
        // The handler gets the code by reference, and setting it to 0 swallows the key before it
        // can paste, type or end the edit.
        if (code == 0) return true;
        if (key->matches(QKeySequence::Paste)) {
            typeIn(line, QGuiApplication::clipboard()->text());
            return true;
        }
        const QString text = key->text();
        // Enter, Tab, Backspace and Escape give control characters or no text, so KeyPressEdit is
        // not asked about them.
        if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0) != QChar(0x7F)) {
            const int ascii = offerKey(text.at(0).unicode());
            if (ascii == 0) return true;
            // The handler put another character in place of the key, for instance a capital for a
            // small letter. That one is inserted, and the event is stopped so that the original is
            // not typed as well.
            if (ascii != text.at(0).unicode()) {
                line->insert(QString(QChar(ascii)));
                return true;
            }
        }
        // Tab ends the edit just as Enter does. NoHint tells the view not to open an editor in a
        // neighbouring cell.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Tab) {
            bool cancel = false;
            Q_EMIT m_grid->ValidateEdit(r, c, cancel);
            if (cancel) return true;  // the editor stays open
            m_grid->d->validated = true;
            Q_EMIT commitData(line);
            Q_EMIT closeEditor(line, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // Cleared before the editor closes, so whatever runs during the closing finds no edit
            // going on. The model has not been touched and keeps the old text.
            m_grid->d->editor = nullptr;
            m_grid->d->comboEditor = nullptr;
            Q_EMIT closeEditor(line, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
    }
    if (line && event->type() == QEvent::InputMethod && !line->isReadOnly()) {
        auto* ime = static_cast<QInputMethodEvent*>(event);
        // An event without committed text only changes the composition on show, and the editor
        // handles it itself.
        if (ime->commitString().isEmpty()) return QStyledItemDelegate::eventFilter(object, event);
        // The composition ends as the input method says; what it commits is typed in.
        const QString committed = ime->commitString();
        // A copy of the event without its committed text goes to the editor, to end the
        // composition and remove the range being replaced. It passes this filter again, and its
        // empty commit string takes it out at the check above, so there is no endless loop.
        QInputMethodEvent rest(ime->preeditString(), ime->attributes());
        rest.setCommitString(QString(), ime->replacementStart(), ime->replacementLength());
        QApplication::sendEvent(line, &rest);
        typeIn(line, committed);
        return true;
    }
    if (line && event->type() == QEvent::ContextMenu && !line->isReadOnly())
        return showMenu(line, static_cast<QContextMenuEvent*>(event));
    if (line && event->type() == QEvent::Drop && !line->isReadOnly()) {
        auto* drop = static_cast<QDropEvent*>(event);
        // Text dragged within the editor is a move, and the editor must also take it away from its
        // old place; that is left to Qt.
        if (drop->source() == line || !drop->mimeData() || !drop->mimeData()->hasText())
            return QStyledItemDelegate::eventFilter(object, event);
        // typeIn deletes a selection first. A drop goes in where the pointer is and must not
        // replace text selected elsewhere.
        line->deselect();
        line->setCursorPosition(line->cursorPositionAt(drop->position().toPoint()));
        typeIn(line, drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// Asks KeyPressEdit whether a character may be typed and returns the one to insert, or 0 for none.
// A character beyond ASCII that is refused is offered once more in its narrow form, so the handler
// can be called twice for one key.
int FlexGridDelegate::offerKey(int key) const
{
    const int r = m_grid->d->editRow;
    const int c = m_grid->d->editCol;
    int ascii = key;
    Q_EMIT m_grid->KeyPressEdit(r, c, ascii);
    // A handler that keeps its keys in 16 bits hands a character above 0x7FFF back negative:
    // the same key, left as it was.
    if (ascii != 0 && (ascii & 0xFFFF) == (key & 0xFFFF)) return key;
    // Settled here: a character the handler put in, a refused ASCII key, and a character above 16
    // bits, which a single QChar cannot hold.
    if (ascii != 0 || key < 0x80 || key > 0xFFFF) return ascii;
    const QString narrow = platform::text::toNarrow(QString(QChar(key)));
    // The second offer is made only for one printable ASCII character. Anything else the narrowing
    // gives, several characters or one outside ASCII, leaves the key refused.
    if (narrow.size() != 1 || narrow.at(0).unicode() < 0x20 || narrow.at(0).unicode() >= 0x7F)
        return 0;
    ascii = narrow.at(0).unicode();
    Q_EMIT m_grid->KeyPressEdit(r, c, ascii);
    return ascii;
}

// Types a text into the editor as if it came from the keyboard. Without a validator, or with a
// mask, it goes in character by character and refused ones are left out; an editor with a
// validator and no mask takes all of it or nothing.
void FlexGridDelegate::typeIn(QLineEdit* line, const QString& text) const
{
    if (line->validator() != nullptr && line->inputMask().isEmpty()) {
        typeInWhole(line, text);
        return;
    }
    QPointer<QLineEdit> guard(line);
    // What is selected goes first, as a typed key replaces it.
    if (line->hasSelectedText()) line->del();
    // Counted in whole code points, so a character stored as a surrogate pair is offered once and
    // not as two halves.
    for (const char32_t u : text.toUcs4()) {
        if (!guard || m_grid->d->editor != line) return;  // a handler ended the edit
        if (u < 0x20 || u == 0x7F) continue;  // line breaks and tabs are no keys of a cell
        const int ascii = offerKey(int(u));
        if (ascii <= 0) continue;
        const char32_t kept = char32_t(ascii);
        line->insert(QString::fromUcs4(&kept, 1));
    }
}

// Offers every character to the key handlers without changing the editor, and inserts the result
// in one step if none was refused. Meanwhile EditText gives the text as it would stand by then:
// with 12 in the cell and 345 pasted at its end, the handlers see 12, 123 and 1234.
void FlexGridDelegate::typeInWhole(QLineEdit* line, const QString& text) const
{
    QPointer<QLineEdit> guard(line);
    const QString before = line->text();
    // What is selected is replaced, as a typed key replaces it; the editor keeps it until the
    // text goes in.
    int start = line->cursorPosition();
    // Without a selection both ends are the cursor, and the new text is set between the two halves
    // of the old one.
    int end = start;
    if (line->hasSelectedText()) {
        start = line->selectionStart();
        end = line->selectionEnd();
    }
    QString kept;
    bool dropped = false;
    // -2 means nothing refused, -1 a character that is no digit, and zero or more the number of
    // digits held when a digit was first refused.
    int places = -2;  // none refused yet
    // Turns EditText over to offeredText. It has to be turned back on each way out of the loop,
    // which is why a handler ending the edit leaves the loop by break and not by return.
    m_grid->d->offeringWhole = true;
    for (const char32_t u : text.toUcs4()) {
        if (!guard || m_grid->d->editor != line) break;  // a handler ended the edit
        if (u < 0x20 || u == 0x7F) continue;  // line breaks and tabs are no keys of a cell
        // The editor shows a number's characters in their ASCII forms (a full-width digit is
        // one byte there): a key filter counting what it holds sees them so, as for typing.
        m_grid->d->offeredText =
            before.left(start) + platform::text::toNumberText(kept) + before.mid(end);
        const int ascii = offerKey(int(u));
        if (ascii <= 0) {
            dropped = true;
            // Why the text stays out: a digit refused is one past the cell's places (the digits
            // the cell would hold by then), anything else is no number.
            const bool digit = u <= 0xFFFF && QChar(char16_t(u)).isDigit();
            // A refused character that is no digit outweighs refused digits, before or after it.
            // If 3 is refused with 12 in the cell, places is 2, and an x refused later makes it
            // -1; a digit refused after that changes nothing.
            if (!digit)
                places = -1;
            else if (places == -2)
                places = int(std::count_if(
                    m_grid->d->offeredText.cbegin(), m_grid->d->offeredText.cend(),
                    [](QChar ch) { return ch.unicode() >= '0' && ch.unicode() <= '9'; }));
            continue;
        }
        const char32_t taken = char32_t(ascii);
        kept += QString::fromUcs4(&taken, 1);
    }
    m_grid->d->offeringWhole = false;
    m_grid->d->offeredText.clear();
    // The edit ended under way, so there is nothing to insert into and no refusal to report.
    if (!guard || m_grid->d->editor != line) return;
    if (dropped) {
        // Nothing of it goes in, and the family is told why, never left to wonder where the
        // paste went.
        Q_EMIT m_grid->EditTextRefused(m_grid->d->editRow, m_grid->d->editCol, text, places);
        return;
    }
    // The text held nothing but control characters. Leaving here keeps the selection, which an
    // insertion would delete.
    if (kept.isEmpty()) return;
    // One insertion: the validator sees the whole text and refuses it whole or takes it.
    line->insert(kept);
}

bool FlexGridDelegate::showMenu(QLineEdit* line, QContextMenuEvent* event) const
{
    // The editor's own menu, its paste typed in as the keys' paste is.
    QMenu* menu = line->createStandardContextMenu();
    if (!menu) return false;
    // Qt names no action of this menu: the paste is the one that shows the paste keys.
    const QString keys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste") && !a->text().endsWith(keys)) continue;
        a->setObjectName(QStringLiteral("edit-paste"));
        // Cuts the action off from Qt's own paste, which would put the clipboard in without asking
        // the key handlers.
        a->disconnect();
        // popup() returns at once and the menu stays open on its own, so the editor may be gone by
        // the time the action is chosen.
        QPointer<QLineEdit> guard(line);
        connect(a, &QAction::triggered, this, [this, guard] {
            if (guard) typeIn(guard, QGuiApplication::clipboard()->text());
        });
    }
    // Nothing else holds the menu after this function returns, so it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
    return true;
}

// Sets up model, delegate, headers and scrolling first, then the connections, and only then the
// two rows and two columns a new grid starts with. The views over the fixed cells are not made
// here, so code that uses them has to check for null.
FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), d(std::make_unique<Private>())
{
    d->model = new FlexGridModel;
    d->model->setParent(this);
    d->delegate = new FlexGridDelegate(this);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(d->model);
    setItemDelegate(d->delegate);
    // Qt's styles set a larger least size, which would stop rows from being made very low; columns
    // may go down to nothing.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(0);
    // 240 twips are a sixth of an inch, 16 pixels at 96 dots an inch, and 2 are added: 18 in all.
    d->defaultRowPx = platform::ui::twipsToPixelsY(240) + 2;
    verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
    horizontalHeader()->setDefaultSectionSize(platform::ui::twipsToPixelsX(960));
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // No editing until setEditable chooses the triggers.
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setSelectionMode(flexSelectionFree);

    // The views over the fixed cells have headers of their own, so each new width has to be copied
    // to them, or their columns would no longer line up with the grid's.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
        for (QTableView* v : {d->top, d->left, d->corner})
            if (v) v->setColumnWidth(c, size);
        d->spansDirty = true;
        resizeEvent(nullptr);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int size) {
        for (QTableView* v : {d->top, d->left, d->corner})
            if (v) v->setRowHeight(r, size);
        resizeEvent(nullptr);
    });
    // The first scroll across makes the views of the fixed columns and of the corner.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Unscrolled, these views are not needed yet. On a hidden grid they are not made from here
        // either.
        if (value != 0 && (!d->left || !d->corner) && isVisible()) resizeEvent(nullptr);
    });
    // A changed text can change which cells merge, so the merges are marked for a new computation
    // and not redone for each text set.
    connect(d->model, &QAbstractItemModel::dataChanged, this, [this] { d->spansDirty = true; });
    connect(d->model, &QAbstractItemModel::layoutChanged, this, [this] { d->spansDirty = true; });

    setRows(2);
    setCols(2);
}

// Defined here, where Private is a complete type, as unique_ptr needs it to be for the deletion.
FlexGrid::~FlexGrid() = default;

// The fixed rows and columns are drawn by views over the same model that do not scroll with the
// cells: across the top, down the left, and their corner. One is made when it is first needed,
// with the sizes, hidden rows and columns, merges and palette the grid has by then.
QTableView* FlexGrid::makeOverlay(const char* name)
{
    auto* v = new QTableView(this);
    v->setObjectName(QString::fromLatin1(name));
    // Hidden before the model comes, the headers never measure their sections' captions.
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setModel(d->model);
    v->setItemDelegate(d->delegate);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
    v->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(NoEditTriggers);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(ScrollPerPixel);
    v->setVerticalScrollMode(ScrollPerPixel);
    v->setWordWrap(false);
    // Clicks on a fixed cell pass through to the grid beneath, which handles the mouse for all of
    // them.
    v->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Until the highlight changes the palette for the first time, the view inherits the grid's as
    // its child.
    if (d->overlayPalette) v->setPalette(palette());
    for (int c = 0; c < Cols(); ++c) {
        // Sizes that already agree are left alone, since most columns and rows may have the
        // default and each setting costs the header some work.
        if (columnWidth(c) != v->columnWidth(c)) v->setColumnWidth(c, columnWidth(c));
        if (isColumnHidden(c)) v->setColumnHidden(c, true);
    }
    for (int r = 0; r < Rows(); ++r) {
        if (rowHeight(r) != v->rowHeight(r)) v->setRowHeight(r, rowHeight(r));
        if (isRowHidden(r)) v->setRowHidden(r, true);
    }
    computeMerges(*d->model, d->mergeMode,
                  [v](int r, int c, int rs, int cs) { v->setSpan(r, c, rs, cs); });
    return v;
}

// ---- shape -------------------------------------------------------------------------------

int FlexGrid::Rows() const { return d->model->rows.size(); }
int FlexGrid::Cols() const { return d->model->cols.size(); }
int FlexGrid::FixedRows() const { return d->model->fixedRows; }
int FlexGrid::FixedCols() const { return d->model->fixedCols; }

// Rows added at the end get the least height, if one is set; when the grid shrinks, that loop does
// not run. A current row past the end moves to the last one: with row 4 current, going down to
// three rows makes it 2, and with no rows it becomes -1, for none.
void FlexGrid::setRows(int rows)
{
    const int old = Rows();
    d->model->resizeRows(rows);
    for (int r = old; r < Rows(); ++r) {
        if (d->rowHeightMin > 0) setRowHeight(r, d->rowHeightMin);
    }
    if (d->row >= Rows()) d->row = Rows() - 1;
    if (d->rowSel >= Rows()) d->rowSel = Rows() - 1;
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::setCols(int cols)
{
    d->model->resizeCols(cols);
    if (d->col >= Cols()) d->col = Cols() - 1;
    if (d->colSel >= Cols()) d->colSel = Cols() - 1;
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::setFixedRows(int rows)
{
    // Kept between none and all of the rows there are now, so the number of rows has to be set
    // first.
    d->model->fixedRows = std::clamp(rows, 0, std::max(0, Rows()));
    d->spansDirty = true;
    viewport()->update();
    resizeEvent(nullptr);
}

void FlexGrid::setFixedCols(int cols)
{
    d->model->fixedCols = std::clamp(cols, 0, std::max(0, Cols()));
    d->spansDirty = true;
    viewport()->update();
    resizeEvent(nullptr);
}

// ---- texts -------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    // A cell outside the grid gives an empty text and no error, so Text() also works while there
    // is no current cell.
    return d->model->valid(row, col) ? d->model->rows.at(row).texts.at(col) : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    d->model->setText(row, col, text);
}

QString FlexGrid::Text() const { return TextMatrix(d->row, d->col); }
void FlexGrid::setText(const QString& text) { setTextMatrix(d->row, d->col, text); }

QVariant FlexGrid::RowData(int row) const
{
    return row >= 0 && row < Rows() ? d->model->rows.at(row).data : QVariant();
}

void FlexGrid::setRowData(int row, const QVariant& value)
{
    // A row outside the grid is ignored. The value sits in the row's record and so moves with the
    // row in a sort.
    if (row >= 0 && row < Rows()) d->model->rows[row].data = value;
}

QVariant FlexGrid::ColData(int col) const
{
    return col >= 0 && col < Cols() ? d->model->cols.at(col).data : QVariant();
}

void FlexGrid::setColData(int col, const QVariant& value)
{
    if (col >= 0 && col < Cols()) d->model->cols[col].data = value;
}

double FlexGrid::ValueMatrix(int row, int col) const { return numberOf(TextMatrix(row, col)); }

// Splits the text at its tabs into a new row. Parts beyond the last column are dropped and columns
// without a part stay empty: in three columns, a tab b fills the first two.
void FlexGrid::AddItem(const QString& tabbedTexts, int index)
{
    RowRec rec;
    rec.texts.resize(Cols());
    const QStringList parts = tabbedTexts.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < Cols(); ++c) rec.texts[c] = parts.at(c);
    // A negative index, or one past the end, puts the row last. An index equal to Rows() does the
    // same.
    const int at = index < 0 || index > Rows() ? Rows() : index;
    d->model->insertRowAt(at, rec);
    if (d->rowHeightMin > 0) setRowHeight(at, d->rowHeightMin);
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::RemoveItem(int row)
{
    if (row < 0 || row >= Rows()) return;
    d->model->removeRowAt(row);
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::Clear() { d->model->clearTexts(); }

// ---- current cell and selection ---------------------------------------------------------------

int FlexGrid::Row() const { return d->row; }
int FlexGrid::Col() const { return d->col; }
int FlexGrid::RowSel() const { return d->rowSel; }
int FlexGrid::ColSel() const { return d->colSel; }

// With no current column yet, the first one that is not fixed is taken; setCol does likewise for
// the row.
void FlexGrid::setRow(int row) { Select(row, d->col < 0 ? FixedCols() : d->col); }
void FlexGrid::setCol(int col) { Select(d->row < 0 ? FixedRows() : d->row, col); }
// Moves the far end of the selection and leaves the current cell where it is.
void FlexGrid::setRowSel(int row) { Select(d->row, d->col, row, d->colSel); }
void FlexGrid::setColSel(int col) { Select(d->row, d->col, d->rowSel, col); }

// Makes a cell current and selects from it to the far end given; a negative far end means the
// cell's own row or column. An invalid cell changes nothing, while a far end outside the grid is
// brought back to its edge.
void FlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    if (!d->model->valid(row, col)) return;
    if (rowSel < 0) rowSel = row;
    if (colSel < 0) colSel = col;
    rowSel = std::clamp(rowSel, 0, Rows() - 1);
    colSel = std::clamp(colSel, 0, Cols() - 1);
    d->selecting = true;
    // NoUpdate moves the current cell without touching the selection, so the old selection is
    // still whole if the move is refused.
    selectionModel()->setCurrentIndex(d->model->index(row, col), QItemSelectionModel::NoUpdate);
    d->selecting = false;
    if (d->row != row || d->col != col) return;  // refused by BeforeRowColChange
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    // In these modes the selection is widened to whole rows, whatever columns were given.
    if (d->selectionMode == flexSelectionByRow || d->selectionMode == flexSelectionListBox)
        flags |= QItemSelectionModel::Rows;
    if (d->selectionMode == flexSelectionByColumn) flags |= QItemSelectionModel::Columns;
    // The far end may lie above or to the left of the current cell, and a range needs its top left
    // corner first: from row 5 to row 2, it covers 2 to 5.
    const QItemSelection range(d->model->index(std::min(row, rowSel), std::min(col, colSel)),
                               d->model->index(std::max(row, rowSel), std::max(col, colSel)));
    selectionModel()->select(range, flags);
    // Kept as given and not in order, so RowSel still tells in which direction the selection was
    // made.
    d->rowSel = rowSel;
    d->colSel = colSel;
}

int FlexGrid::SelectionMode() const { return d->selectionMode; }

void FlexGrid::setSelectionMode(int mode)
{
    d->selectionMode = mode;
    switch (mode) {
        case flexSelectionByRow:
            // The class name is needed: this class has its own setSelectionMode taking an int, and
            // Qt's value would convert to one and call this function again without end.
            QTableView::setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectRows);
            break;
        case flexSelectionByColumn:
            QTableView::setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectColumns);
            break;
        case flexSelectionListBox:
            // Unlike the other modes, this one lets the user pick rows that are not next to each
            // other.
            QTableView::setSelectionMode(ExtendedSelection);
            setSelectionBehavior(SelectRows);
            break;
        default:
            QTableView::setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectItems);
            break;
    }
}

// One selected cell outside the fixed columns is enough. A grid whose columns are all fixed
// therefore has no selected row.
bool FlexGrid::IsSelected(int row) const
{
    if (row < 0 || row >= Rows()) return false;
    for (int c = FixedCols(); c < Cols(); ++c) {
        if (selectionModel()->isSelected(d->model->index(row, c))) return true;
    }
    return false;
}

// Adds the row to the selection or takes it out and leaves the other rows alone. Fixed rows are
// refused.
void FlexGrid::setIsSelected(int row, bool selected)
{
    if (row < FixedRows() || row >= Rows() || Cols() == 0) return;
    const QItemSelection range(d->model->index(row, 0), d->model->index(row, Cols() - 1));
    selectionModel()->select(
        range, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void FlexGrid::setColKeepingRows(int col)
{
    // setCol goes through Select, which clears the selection, so the selected rows are noted
    // before it and added again after it.
    std::vector<int> picked;
    for (int r = FixedRows(); r < Rows(); ++r)
        if (IsSelected(r)) picked.push_back(r);
    setCol(col);
    for (int r : picked) setIsSelected(r, true);
}

int FlexGrid::SelectedRows() const
{
    int n = 0;
    for (int r = FixedRows(); r < Rows(); ++r) n += IsSelected(r) ? 1 : 0;
    return n;
}

int FlexGrid::SelectedRow(int index) const
{
    for (int r = FixedRows(); r < Rows(); ++r) {
        // The index counts selected rows from 0 and goes down only at a selected one: with rows 3,
        // 5 and 8 selected, index 1 gives 5. Too large or negative an index gives -1.
        if (IsSelected(r) && index-- == 0) return r;
    }
    return -1;
}

int FlexGrid::TopRow() const
{
    // The fixed rows lie over the top of the viewport, so the first row that can be seen scrolling
    // is the one just below them.
    const int fixedPx = fixedExtent(verticalHeader(), FixedRows());
    const int r = rowAt(fixedPx + 1);
    return r < 0 ? FixedRows() : std::max(r, FixedRows());
}

void FlexGrid::setTopRow(int row)
{
    if (row < FixedRows() || row >= Rows()) return;
    const int fixedPx = fixedExtent(verticalHeader(), FixedRows());
    // The section's position does not depend on the scrolling. A row at 100 under fixed rows 20
    // high needs the value 80 to stand directly beneath them.
    verticalScrollBar()->setValue(verticalHeader()->sectionPosition(row) - fixedPx);
}

void FlexGrid::setTopRowNow(int row)
{
    // The scroll bar cuts a value to its range, and Qt may put off working out that range after
    // rows were added or resized. Doing it now lets the row be reached at once.
    updateGeometries();
    setTopRow(row);
}

int FlexGrid::BottomRow() const
{
    const int r = rowAt(viewport()->height() - 1);
    // The row may show only in part. When the rows end above the lower edge, none is found there
    // and the last one is given.
    return r < 0 ? Rows() - 1 : r;
}

int FlexGrid::LeftCol() const
{
    const int fixedPx = fixedExtent(horizontalHeader(), FixedCols());
    const int c = columnAt(fixedPx + 1);
    return c < 0 ? FixedCols() : std::max(c, FixedCols());
}

void FlexGrid::setLeftCol(int col)
{
    if (col < FixedCols() || col >= Cols()) return;
    const int fixedPx = fixedExtent(horizontalHeader(), FixedCols());
    updateGeometries();  // widths set just before count in the scroll range
    horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(col) - fixedPx);
}

int FlexGrid::RightCol() const
{
    const int c = columnAt(viewport()->width() - 1);
    return c < 0 ? Cols() - 1 : c;
}

int FlexGrid::HighLight() const { return d->highLight; }

void FlexGrid::setHighLight(int mode)
{
    if (mode < flexHighlightNever || mode > flexHighlightWithFocus) return;
    if (mode == d->highLight) return;
    d->highLight = mode;
    applyHighLight();
}

// Selected cells are painted with the highlight colours of the palette; while they should not
// look selected, those colours are the plain ones.
void FlexGrid::applyHighLight()
{
    const bool on = d->highLight == flexHighlightAlways ||
                    (d->highLight == flexHighlightWithFocus && hasFocus());
    // Besides saving work, this keeps a second call from storing the plain colours as the ones to
    // go back to.
    if (on == d->highLightShown) return;
    // Saved just before the highlight colours are replaced, and put back when the highlight is
    // shown again.
    if (!on) d->paletteWithHighLight = palette();
    QPalette p = d->paletteWithHighLight;
    if (!on) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setBrush(g, QPalette::Highlight, p.brush(g, QPalette::Base));
            p.setBrush(g, QPalette::HighlightedText, p.brush(g, QPalette::Text));
        }
    }
    d->highLightShown = on;
    setPalette(p);
    // Tells makeOverlay that views made later need this palette set on them too.
    d->overlayPalette = true;
    for (QTableView* v : {d->top, d->left, d->corner})
        if (v) v->setPalette(p);
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // The other modes do not depend on the focus. applyHighLight asks hasFocus(), which has its
    // new value by now.
    if (d->highLight == flexHighlightWithFocus) applyHighLight();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (d->highLight == flexHighlightWithFocus) applyHighLight();
}

void FlexGrid::ShowCell(int row, int col)
{
    if (d->model->valid(row, col)) scrollTo(d->model->index(row, col));
}

int FlexGrid::MouseRow() const { return d->mouseRow; }
int FlexGrid::MouseCol() const { return d->mouseCol; }

// rowAt and columnAt know only the scrolled cells, also where a fixed one lies over them. The
// extent of the fixed part goes along so that a point in it can be given its fixed row or column.
void FlexGrid::CellAt(const QPoint& viewportPos, int& row, int& col) const
{
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    row = sectionAt(verticalHeader(), FixedRows(), fixedH, viewportPos.y(), rowAt(viewportPos.y()));
    col = sectionAt(horizontalHeader(), FixedCols(), fixedW, viewportPos.x(),
                    columnAt(viewportPos.x()));
}

// ---- sorting and redraw ---------------------------------------------------------------------

void FlexGrid::setSort(int order)
{
    // The keys are the columns from the current one to the far end of the selection, from left to
    // right: Col 4 and ColSel 2 give 2, 3, 4. With no current column the list is empty and nothing
    // is sorted.
    const int c1 = std::max(0, std::min(d->col, d->colSel));
    const int c2 = std::max(d->col, d->colSel);
    QList<int> keys;
    for (int c = c1; c <= c2 && c < Cols(); ++c) keys << c;
    if (keys.isEmpty()) return;
    d->model->sortRows(keys, order);
    reapplyRowLayout();
}

void FlexGrid::Sort(int col, int order)
{
    if (col < 0 || col >= Cols()) return;
    d->model->sortRows({col}, order);
    reapplyRowLayout();
}

void FlexGrid::reapplyRowLayout()
{
    // Heights and hidden rows live in the view by position; after a sort they follow their rows.
    for (int r = 0; r < Rows(); ++r) {
        const RowRec& rec = d->model->rows.at(r);
        // A negative height in the record means that none was set for the row.
        QTableView::setRowHeight(r, rec.heightPx < 0 ? d->defaultRowPx : rec.heightPx);
        QTableView::setRowHidden(r, rec.hidden);
        // A new height reaches these views through sectionResized, connected in the constructor.
        // Hidden rows are passed on here.
        for (QTableView* v : {d->top, d->left, d->corner})
            if (v) v->setRowHidden(r, rec.hidden);
    }
    viewport()->update();
}

bool FlexGrid::Redraw() const { return d->redraw; }

void FlexGrid::setRedraw(bool redraw)
{
    d->redraw = redraw;
    setUpdatesEnabled(redraw);
    // Turned on again, the grid lays out its views and repaints once for all that changed while it
    // was off.
    if (redraw) {
        resizeEvent(nullptr);
        viewport()->update();
    }
}

// ---- editing -----------------------------------------------------------------------------

int FlexGrid::Editable() const { return d->editable; }

// The modes build on one another: from flexEDKbd on, keys start an edit, and from flexEDKbdMouse
// on, a double click does too.
void FlexGrid::setEditable(int mode)
{
    d->editable = mode;
    EditTriggers triggers = NoEditTriggers;
    if (mode >= flexEDKbd) triggers |= EditKeyPressed | AnyKeyPressed;
    if (mode >= flexEDKbdMouse) triggers |= DoubleClicked;
    setEditTriggers(triggers);
}

// Asks with AllEditTriggers, which edit() lets through even when Editable is flexEDNone, so a
// program can open an editor the user cannot. Fixed cells and BeforeEdit can still refuse it.
void FlexGrid::EditCell()
{
    if (d->model->valid(d->row, d->col))
        edit(d->model->index(d->row, d->col), AllEditTriggers, nullptr);
}

QWidget* FlexGrid::EditWindow() const
{
    if (d->comboEditor) return d->comboEditor;
    return d->editor;
}

bool FlexGrid::isEditing() const { return d->editor != nullptr || d->comboEditor != nullptr; }
QString FlexGrid::EditText() const
{
    if (d->comboEditor) return d->comboEditor->currentText();
    // While a paste is being offered, the editor still holds the old text. Key handlers get the
    // text as it would stand by then.
    if (d->editor && d->offeringWhole) return d->offeredText;
    return d->editor ? d->editor->text() : QString();
}

void FlexGrid::setEditText(const QString& text)
{
    // Reaches the line editor alone; an open list keeps its choice.
    if (d->editor) d->editor->setText(text);
}

int FlexGrid::EditMaxLength() const { return d->editMaxLength; }
// This, the list and the mask are read when an editor is made, so a change counts from the next
// edit on.
void FlexGrid::setEditMaxLength(int length) { d->editMaxLength = length; }
QString FlexGrid::ComboList() const { return d->comboList; }
void FlexGrid::setComboList(const QString& list) { d->comboList = list; }
QString FlexGrid::EditMask() const { return d->editMask; }
void FlexGrid::setEditMask(const QString& mask) { d->editMask = mask; }

// Qt calls this for many events that start no edit, such as a change of the current cell. Those go
// straight to the base class, so BeforeEdit is emitted only for a real request.
bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool asked = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!asked || !index.isValid()) return QTableView::edit(index, trigger, event);
    if (d->editable == flexEDNone && trigger != AllEditTriggers) return false;
    // A second edit is refused while one is open, as the row, column and editor pointers hold just
    // one.
    if (d->model->isFixed(index.row(), index.column()) || isEditing()) return false;
    bool cancel = false;
    // Comes before the editor is made, so a handler can still set ComboList, EditMask or
    // EditMaxLength for this very cell.
    Q_EMIT BeforeEdit(index.row(), index.column(), cancel);
    if (cancel) return false;
    // A typed key is handed on to the new editor, which then holds that key alone.
    const bool opened =
        QTableView::edit(index, trigger == AllEditTriggers ? AllEditTriggers : trigger, event);
    return opened;
}

}  // namespace platform::flexgrid
