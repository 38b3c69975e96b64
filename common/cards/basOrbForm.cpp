/*
 * Carries card data between cardState(), the pick-list table and the widgets of a card window. The
 * date handlers gather the box texts, leave the reckoning to basOrb functions that know no
 * widgets, and write back texts only where they differ; the check before storing and the typed-key
 * filter read the boxes themselves. Other functions fill combos, ask the fixed questions and
 * switch the tool icons by StoredFlg. SubCardGlobalInit and SubCardGlobalTerm reset the shared
 * state at the two ends of a card window's life.
 */
#include "common/cards/basOrbForm.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/db/clsDBIO.h"
#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace common::cards::basOrb {

namespace ms = common::basModalShow;

namespace {
void setBox(QLineEdit* box, const QString& text)
{
    // An equal text is not set again, because setText would move the cursor to the end and drop
    // the selection even when nothing changed.
    if (box && box->text() != text) box->setText(text);
}
}  // namespace

void SubSetGengoCombo(QComboBox* combo)
{
    if (!combo) return;
    combo->clear();
    combo->addItems(basFixed::GengoNames());
    combo->setCurrentIndex(0);
}

// The boxes are copied into a DateBoxes, the overload without widgets converts that copy, and the
// result is written back. With one widget absent nothing is converted.
void SubRekiChange(QLineEdit* year, QLineEdit* month, QLineEdit* day, QComboBox* era,
                   const QString& eraBefore)
{
    if (!year || !month || !day || !era) return;
    DateBoxes boxes{year->text(), month->text(), day->text(), era->currentIndex(),
                    common::numberbox::FncNumberBoxLength(year)};
    SubRekiChange(boxes, eraBefore);
    if (era->currentIndex() != boxes.eraIndex) era->setCurrentIndex(boxes.eraIndex);
    // The new length is set before the text, so that a year longer than the old length allowed
    // finds room.
    common::numberbox::SubNumberBoxLength(year, boxes.yearMaxLength);
    setBox(year, boxes.year);
    setBox(month, boxes.month);
    setBox(day, boxes.day);
}

void SubChkMonthInput(QLineEdit* month)
{
    if (month) setBox(month, FncChkMonthInput(month->text()));
}

void SubChkDayInput(int eraIndex, const QString& year, const QString& month, QLineEdit* day)
{
    if (day) setBox(day, FncChkDayInput(eraIndex, year, month, day->text()));
}

void SubOnTypedKey(QLineEdit* box, const std::function<void(const QString&)>& check)
{
    if (!box) return;
    // The text before the edit, whichever of the edit's two signals comes first.
    auto last = std::make_shared<QString>(box->text());
    // Both strings are shared by the two handlers below and live as long as their connections to
    // the box.
    auto before = std::make_shared<QString>(box->text());
    // This signal also comes when code sets the text, so the record stays right after a check has
    // rewritten the box.
    QObject::connect(box, &QLineEdit::textChanged, box, [last, before](const QString& text) {
        *before = *last;
        *last = text;
    });
    QObject::connect(box, &QLineEdit::textEdited, box, [last, before, check](const QString& text) {
        // Typing 3 after "1" gives "13". If textChanged came first, last is already "13" and the
        // earlier "1" is in before; otherwise last still holds "1". Either way 2 = 1 + 1 and the
        // check runs. Deleting a character, or typing one over two selected ones, does not pass
        // the test.
        const QString& was = *last == text ? *before : *last;
        if (text.size() == was.size() + 1) check(text);
    });
}

bool FncCardDateCheck(int eraIndex, QLineEdit* year, QLineEdit* month, QLineEdit* day,
                      const QString& name)
{
    if (!year) return true;
    // A part as the card stores it: nothing for an empty box or no box, its figure, or no say
    // for a text that is no number (the number boxes refuse it naming the part).
    auto part = [](const QLineEdit* box, int& value) {
        if (!box) return false;
        const platform::text::NumberReading r =
            platform::text::readNumber(box->text(), platform::text::NumberKind::Whole);
        if (r.status != platform::text::NumberReading::Number) return false;
        // A figure outside five digits becomes -1, which keeps the cast in range and still fails
        // the month and day tests: a month of 100000 is refused as -1.
        value = r.value < -99999 || r.value > 99999 ? -1 : int(r.value);
        return true;
    };
    int y = 0, m = 0, d = 0;
    // A year of 0 or below counts as not given: it is not held against the era's limit, and
    // February may then have 29 days.
    const bool hasYear = part(year, y) && y > 0;
    const bool hasMonth = part(month, m);
    const bool hasDay = part(day, d);
    QLineEdit* wrong = nullptr;
    const int eraLimit = basFixed::FncEraYearLimit(eraIndex);
    // The limit is the first year refused, not the last one allowed; a limit of 0 or below means
    // there is none to test.
    if (hasYear && eraLimit > 0 && y >= eraLimit) {
        wrong = year;
    } else if (hasMonth && (m < 1 || m > 12)) {
        wrong = month;
    } else if (hasDay) {
        int most = 31;
        // With a year the calendar decides: western 2023 and month 2 give 28, so day 29 is
        // refused, while 2024 gives 29. The month is already known to lie between 1 and 12 here,
        // or to be absent, in which case 31 stays.
        if (hasMonth && hasYear && eraIndex >= 0 && eraIndex < basFixed::kGengoCount) {
            // Index 0 is the western calendar, whose year needs no offset.
            const int western = eraIndex == 0 ? y : y + basFixed::FncEraOffset(eraIndex);
            most = QDate(western, m, 1).isValid() ? QDate(western, m, 1).daysInMonth() : 31;
        } else if (hasMonth) {
            // Only February changes its length from year to year, so 2001 serves for the other
            // months and February gets its longest.
            most = m == 2 ? 29 : QDate(2001, m, 1).daysInMonth();
        }
        if (d < 1 || d > most) wrong = day;
    }
    if (!wrong) return true;
    ms::FncMsgBox(msg::badDate(name), ms::vbExclamation, wrong->window()->windowTitle());
    // The message comes before the focus moves, and a box that is not in view is only told about,
    // not focused.
    if (wrong->isVisible()) {
        wrong->setFocus();
        wrong->selectAll();
    }
    return false;
}

void SubSetDateBox(uint8_t eraFlg, int16_t year, int16_t month, int16_t day, QComboBox* era,
                   QLineEdit* yearBox, QLineEdit* monthBox, QLineEdit* dayBox)
{
    DateBoxes boxes;
    SubSetDateBox(eraFlg, year, month, day, boxes);
    // Card windows handle the combo's activation by the user, so this selection converts nothing.
    if (era) era->setCurrentIndex(boxes.eraIndex);
    if (yearBox) {
        // The box may still have the short length of the date shown before, so it is opened to
        // four characters for the new year and then given the length that belongs to the new era.
        common::numberbox::SubNumberBoxLength(yearBox, 4);
        setBox(yearBox, boxes.year);
        common::numberbox::SubNumberBoxLength(yearBox, boxes.yearMaxLength);
    }
    setBox(monthBox, boxes.month);
    setBox(dayBox, boxes.day);
}

void SubToolIconState()
{
    QWidget* form = cardForms().CardForm;
    if (!form) return;
    const int16_t stored = cardState().StoredFlg;
    // Any other value leaves all these controls as they are, btn_cls included.
    if (stored != 0 && stored != 1) return;
    auto child = [form](const char* name) {
        return form->findChild<QWidget*>(QString::fromLatin1(name));
    };
    for (const char* name : {"imgToolIcon_2", "imgToolIcon_3"})
        if (QWidget* w = child(name)) w->setVisible(stored == 1);
    for (const char* name : {"imgToolIconF_2", "imgToolIconF_3"})
        if (QWidget* w = child(name)) w->setVisible(stored == 0);
    for (const char* name : {"btn_del", "btn_insart_1"})
        if (QWidget* w = child(name)) w->setEnabled(stored == 1);
    if (QWidget* w = child("btn_cls")) w->setEnabled(true);
}

int16_t FncConfirmMsg(int16_t question)
{
    const int32_t icon = ms::vbQuestion;
    switch (question) {
        case 3:
            return ms::FncMsgBox(msg::kSaveQuestion, ms::vbYesNoCancel + icon, msg::kQuestionTitle);
        case 4:
            return ms::FncMsgBox(msg::kOverwriteQuestion, ms::vbYesNoCancel + icon,
                                 msg::kQuestionTitle);
        case 5:
            return ms::FncMsgBox(msg::kDeleteQuestion, ms::vbYesNo + icon, msg::kQuestionTitle);
        case 6:
            return ms::FncMsgBox(msg::kPrinterQuestion, ms::vbOKCancel + icon, msg::kQuestionTitle);
        default:
            return 0;
    }
}

int16_t FncSelectedCount(const platform::flexgrid::FlexGrid& grid, int first, int last)
{
    int16_t count = 0;
    // Both ends count, so 2 to 4 looks at three rows; a last row below the first gives 0.
    for (int row = first; row <= last; ++row)
        if (grid.IsSelected(row)) ++count;
    return count;
}

void SubSetKubunCombo(clsDBIO* db, uint8_t category, QComboBox* combo, uint8_t withEdit,
                      uint8_t keepText)
{
    if (!combo) return;
    // The text must be taken before clear(), which empties an editable combo too.
    const QString kept = keepText == 1 ? combo->currentText() : QString();
    combo->clear();
    if (withEdit == 1) combo->addItem(QString());
    if (db) {
        int16_t handle = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 選択入力項目"),
                                    QStringLiteral("WHERE KubunCd=%1").arg(category));
        // The row is read before the first RCNext, so an open handle is taken to stand on its
        // first row already. The handle is closed once the rows run out.
        if (handle > 0) {
            do {
                const QString name = platform::vb::Trim(
                    db->GetData(handle, QStringLiteral("Name"), QString()).toString());
                if (!name.isEmpty()) combo->addItem(name);
            } while (db->RCNext(handle));
            db->RcClose(handle);
        }
    }
    if (withEdit == 1) {
        combo->addItem(QStringLiteral("<<編集>>"));
        // The social book's own entries: the occasions of its address book, and for the gifts
        // the family as givers and takers with a pick from the address book.
        const int16_t kind = cardState().CardType;
        if (kind == 101 && category == 5) {
            // Item 0 is the blank one added above, so 1 and 2 put these entries ahead of the names
            // from the table.
            combo->insertItem(1, QStringLiteral("誕生日"));
            combo->insertItem(2, QStringLiteral("法事"));
        } else if ((kind == 102 || kind == 103) && (category == 2 || category == 3)) {
            const CardsData& data = cardsData();
            int at = 1;
            // Both the count and the size of the list bound the loop, so a count larger than the
            // list reads nothing past its end.
            for (int i = 0; i < data.gKazokuCount && size_t(i) < data.gKazoku.size(); ++i)
                combo->insertItem(at++, data.gKazoku[size_t(i)].KazokuNm);
            combo->addItem(QStringLiteral("<<住所録の名前>>"));
        }
    }
    // Selecting no item also clears the edit text, so the kept text goes back only after this.
    combo->setCurrentIndex(-1);
    if (keepText == 1 && combo->isEditable()) combo->setEditText(kept);
}

void SubSetPersonCombo(QComboBox* combo, uint8_t withEdit, const QStringList& family)
{
    if (!combo) return;
    combo->clear();
    // The blank item is added whatever withEdit says, unlike in SubSetKubunCombo.
    combo->addItem(QString());
    combo->addItems(family);
    if (withEdit == 1) combo->addItem(QStringLiteral("<<編集>>"));
    combo->setCurrentIndex(-1);
}

void SubCardGlobalInit()
{
    CardState& card = cardState();
    card.ChgFlg = 0;
    card.StoredFlg = 0;
    card.RecSeqCd = 0;
    // A negative tab count is taken as 0; turned into size_t as it stands it would ask for an
    // enormous list.
    cards().ListState.assign(size_t(std::max<int16_t>(cards().CardTabCount, 0)), 1);
    card.PhotoNm.clear();
}

void SubCardGlobalTerm()
{
    CardState& card = cardState();
    card.ChgFlg = 0;
    card.StoredFlg = 0;
    card.RecSeqCd = 0;
    // StoredFlg is already 0 here, so the window's icons and buttons go to the state of a new
    // card.
    SubToolIconState();
    // The database is closed by its kind, so this must run before CardType is set to 0. Kind 0 has
    // nothing to close, and CloseDb may be unset.
    if (card.CardType != 0 && cards().Data.CloseDb) cards().Data.CloseDb(card.CardType);
    card.MemoText.clear();
    card.CardType = 0;
    card.PhotoNm.clear();
}

}  // namespace common::cards::basOrb
