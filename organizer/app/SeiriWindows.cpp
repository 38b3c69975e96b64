/*
 * Gives the card windows their shared behaviour: dressing the tool bar and the memo balloon,
 * running menu and icon commands, and carrying out the steps of a card on the database. Menu
 * actions and tool icons meet in the same methods, which hand the work to the shared card
 * functions. The current card lives in cardState(), while each window passes in what is special to
 * its kind as callbacks. Controls are found by object name, so they must be built and named before
 * dressCardWindow runs; event filters then keep strip and balloon in step.
 */
#include "organizer/app/SeiriWindows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"

namespace organizer {

namespace cc = common::cards;

namespace {

// Keeps a picture in step with a label: the strip is painted again when it is resized, the
// balloon follows its label's showing and hiding.
// The memo icon's picture size.
constexpr QSize kMemoIcon(56, 48);

// Hands three kinds of event on the watched widget to a callback. Being a child of its parent
// object, it goes when that object goes, so a callback may use the parent without a check of its
// own.
class Follower : public QObject
{
public:
    Follower(QObject* parent, std::function<void(QEvent::Type)> onEvent)
        : QObject(parent), m_onEvent(std::move(onEvent))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The two ToParent events arrive when a child is shown or hidden in its own right, even
        // while its window is not on the screen; plain show and hide events would miss that.
        const QEvent::Type type = event->type();
        if (type == QEvent::ShowToParent || type == QEvent::HideToParent || type == QEvent::Resize)
            m_onEvent(type);
        // The base answer is false, so the watched widget still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent::Type)> m_onEvent;
};

// Puts the caret of a one-line box back to the start when its box or combo loses the focus.
class CaretHome : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            QLineEdit* line = qobject_cast<QLineEdit*>(watched);
            // A combo that cannot be edited has no line edit; the null result is caught by the
            // test below.
            if (auto* combo = qobject_cast<QComboBox*>(watched)) line = combo->lineEdit();
            if (line) line->setCursorPosition(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CardWindowBase::caretToStartOnLeaving(const QStringList& names)
{
    // One filter serves the window (the class has no meta-object of its own, so it is found by
    // its name).
    const QString key = QStringLiteral("caretHome");
    auto* home = dynamic_cast<CaretHome*>(findChild<QObject*>(key, Qt::FindDirectChildrenOnly));
    if (!home) {
        home = new CaretHome(this);
        home->setObjectName(key);
    }
    // A name without a control is passed over, since the casts below give null for it. Calling
    // again with the same names does not run the filter twice, because Qt moves a filter that is
    // already installed.
    for (const QString& name : names) {
        QWidget* w = findChild<QWidget*>(name);
        if (qobject_cast<QLineEdit*>(w)) w->installEventFilter(home);
        // An editable combo's focus may reach its box or the box within it.
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->installEventFilter(home);
            if (combo->lineEdit()) combo->lineEdit()->installEventFilter(home);
        }
    }
}

// Call this once, after the icons are placed: every call halves the page-turn icons again and
// closes up those behind them, while strip and balloon are created only if they are missing.
void CardWindowBase::dressCardWindow()
{
    // The page turn takes one slot: back and forward are its two halves, and the icons after
    // it close up.
    auto* back = findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_10"));
    auto* forward = findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_11"));
    bool halves = false;
    if (back && forward && forward->x() > back->x()) {
        // With back at 374 and forward at 430 the step is 56, and an icon at 486 moves to 430. The
        // slot is 52 wide, so back then takes 374 to 399 and forward 400 to 425.
        const int step = forward->x() - back->x();
        const QRect slot = back->geometry();
        for (QAbstractButton* icon : findChildren<QAbstractButton*>()) {
            const QString name = icon->objectName();
            if (icon == back || icon == forward || !name.startsWith(QStringLiteral("imgToolIcon")))
                continue;
            // Forward must still stand in its old place here, as the test measures from it; the
            // two halves are therefore set only after this loop. The greyed twins share the name's
            // beginning and so move along with their icons.
            if (icon->x() > forward->x() - step / 2) icon->move(icon->x() - step, icon->y());
        }
        // Forward gets what is left after the halving, so an odd width loses no pixel: 53 splits
        // into 26 and 27.
        back->setGeometry(slot.x(), slot.y(), slot.width() / 2, slot.height());
        forward->setGeometry(slot.x() + slot.width() / 2, slot.y(), slot.width() - slot.width() / 2,
                             slot.height());
        halves = true;
    }

    // Tool icons, left to right, with their greyed twins.
    int slots = halves ? -1 : 0;
    // -1 stands for no icon found yet, so that the first one sets the value instead of being
    // compared with it.
    int left = -1;
    int top = 0;
    int right = 0;
    for (int index = 0; index <= 12; ++index) {
        auto* icon = findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_%1").arg(index));
        if (!icon) continue;
        // The count starts at -1 when the page turn was halved, so its two icons count as one
        // slot: nine icons found make eight slots.
        ++slots;
        left = left < 0 ? icon->x() : std::min(left, icon->x());
        top = icon->y();
        right = std::max(right, icon->geometry().right());
        const OrbIcons::Kind kind = OrbIcons::cardToolKind(index);
        // The halves are 26 pixels wide with the usual icon size, too narrow for a 32-pixel
        // picture, hence the 22.
        OrbIcons::dress(icon, kind, halves && (index == 10 || index == 11) ? 22 : 32);
        if (auto* twin =
                findChild<QAbstractButton*>(QStringLiteral("imgToolIconF_%1").arg(index))) {
            OrbIcons::dress(twin, kind);
            // Disabling the twin is what brings out the grey drawing: the button then asks its
            // icon for the disabled mode.
            twin->setEnabled(false);
        }
    }
    if (auto* memo = findChild<QAbstractButton*>(QStringLiteral("imgSubToolIcon_0")))
        OrbIcons::dress(memo, OrbIcons::Kind::Memo);
    if (auto* score = findChild<QAbstractButton*>(QStringLiteral("imgSubToolIcon_1")))
        OrbIcons::dress(score, OrbIcons::Kind::Score);

    // The strip behind the icons: the skin's left end, a slot per icon, the fill to the right.
    if (slots > 0 && !findChild<QWidget*>(QStringLiteral("picTool"))) {
        auto* strip = new common::PictureBox(this);
        strip->setObjectName(QStringLiteral("picTool"));
        // The strip reaches the window's right edge and no further, and follows the window's
        // width, so its fill is never cut off nor hidden past the edge.
        const int stripLeft = std::max(0, left - 34);
        // The strip starts 4 pixels above the icons and is 56 high, so an icon of 48 at y 8 has 4
        // pixels of strip above and below it (4 to 60).
        const int stripTop = std::max(0, top - 4);
        const auto fit = [this, strip, stripLeft, stripTop] {
            strip->setGeometry(stripLeft, stripTop, std::max(width() - stripLeft, 1), 48 + 8);
        };
        fit();
        // The strip is created after the icons and would otherwise cover them and take their
        // clicks.
        strip->lower();
        const auto paint = [strip, slots](QEvent::Type) { OrbIcons::paintToolStrip(strip, slots); };
        // Painted once by hand, after fit has given the strip its size, because the filter is not
        // installed yet and a hidden widget gets its resize event only later.
        paint(QEvent::Resize);
        strip->installEventFilter(new Follower(strip, paint));
        // This filter watches the window but belongs to the strip, so it ends with the strip that
        // its callback moves. Resizing the strip here in turn sets off the strip's own filter,
        // which paints it.
        installEventFilter(new Follower(strip, [fit](QEvent::Type type) {
            if (type == QEvent::Resize) fit();
        }));
    }

    // The memo icon is a picture of its own size, where the design's wider image box had it in
    // the middle, so that the balloon can stand close beside it.
    auto* memo = findChild<QAbstractButton*>(QStringLiteral("imgSubToolIcon_0"));
    if (memo && memo->width() > kMemoIcon.width()) {
        // boundedTo only shrinks: an 80 x 48 box becomes 56 x 48 about the same centre, and a box
        // lower than 48 keeps its height.
        QRect icon(QPoint(0, 0), kMemoIcon.boundedTo(memo->size()));
        icon.moveCenter(memo->geometry().center());
        memo->setGeometry(icon);
    }

    // The balloon with the memo's first lines, the label inside it.
    auto* label = findChild<QLabel*>(QStringLiteral("lblHukidasi"));
    if (label && !findChild<QLabel*>(QStringLiteral("imgHukidasi"))) {
        // It stands on the page the memo icon stands on.
        auto* balloon = new QLabel(memo ? memo->parentWidget() : label->parentWidget());
        balloon->setObjectName(QStringLiteral("imgHukidasi"));
        balloon->hide();
        // As a child of the balloon the label moves, shows and hides with it, and its position
        // counts from the balloon's corner.
        label->setParent(balloon);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->hide();
        // Placing is done at each showing and not once here, since which controls are in the way
        // depends on the card then displayed.
        const auto place = [this, balloon, label] { placeBalloon(balloon, label); };
        label->installEventFilter(new Follower(label, [balloon, label, place](QEvent::Type type) {
            // The caption is written after the label is shown: look once it is in place, on
            // the card's controls of its kind.
            if (type == QEvent::ShowToParent)
                QTimer::singleShot(0, balloon, [balloon, label, place] {
                    // The label's visibility is measured against the balloon, which is itself
                    // still hidden at this moment; isVisible() would say no for that reason alone.
                    // A blank memo keeps the balloon away.
                    const bool shown =
                        label->isVisibleTo(balloon) && !label->text().trimmed().isEmpty();
                    if (shown) place();
                    balloon->setVisible(shown);
                });
            // Hiding needs no delay. If the label is hidden before the waiting call runs, that
            // call finds it not shown and leaves the balloon hidden.
            if (type == QEvent::HideToParent) balloon->hide();
        }));
    }
}

// The balloon takes the first of its places beside the memo icon (above it, to its left, below
// it) that covers none of the card's controls: on the software card the address field stands
// where the other kinds leave the space above the icon free. Where every place covers some
// control, the first is taken.
void CardWindowBase::placeBalloon(QLabel* balloon, QLabel* label)
{
    QWidget* page = balloon->parentWidget();
    auto* memo = findChild<QAbstractButton*>(QStringLiteral("imgSubToolIcon_0"));
    if (!page || !memo) return;
    // Brought into the page's coordinates, in which the places and the other controls are measured
    // as well.
    const QRect icon(memo->mapTo(page, QPoint(0, 0)), memo->size());
    // Three lines of ten bytes each: five wide characters or ten digits.
    const QFontMetrics fm(label->font());
    // The wider of the two samples counts: five wide characters of 12 pixels make 60, ten digits
    // of 7 make 70, so the text gets 72. The 2 extra pixels each way keep the last character and
    // line from being cut.
    const QSize text(std::max(fm.horizontalAdvance(QString(5, QChar(0x3042))),
                              fm.horizontalAdvance(QString(10, QLatin1Char('0')))) +
                         2,
                     3 * fm.lineSpacing() + 2);
    constexpr int kSide = 6, kEnd = 4, kTail = 10;
    const QSize body(text.width() + 2 * kSide, text.height() + 2 * kEnd);
    // One candidate: the balloon's rectangle on the page, the side its tail leaves from, and the
    // corner of the text within the balloon.
    struct Place
    {
        QRect rect;
        OrbIcons::Tail tail;
        QPoint text;
    };
    // For a 56 x 48 icon at (500, 400) and a body of 84 x 55, the first place is x 556 - 84 = 472,
    // y 400 - 1 - 55 - 10 = 334. It ends at y 398, one row above the icon, with both right edges
    // at 555. The + 1 terms are there because QRect's right and bottom name the last pixel inside.
    // Below the icon the tail is on top, so the text moves down by kTail.
    const Place places[] = {
        {QRect(icon.right() + 1 - body.width(), icon.top() - 1 - body.height() - kTail,
               body.width(), body.height() + kTail),
         OrbIcons::Tail::Down, QPoint(kSide, kEnd)},
        {QRect(icon.left() - 1 - body.width() - kTail, icon.bottom() + 1 - body.height(),
               body.width() + kTail, body.height()),
         OrbIcons::Tail::Right, QPoint(kSide, kEnd)},
        {QRect(icon.right() + 1 - body.width(), icon.bottom() + 1, body.width(),
               body.height() + kTail),
         OrbIcons::Tail::Up, QPoint(kSide, kEnd + kTail)},
    };
    const auto covers = [&](const QRect& r) {
        // A place that reaches past the page counts as covered, as the balloon would be cut off
        // there.
        if (!page->rect().contains(r)) return true;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // Controls that are hidden on the page do not count, so fields not used by the present
            // card leave their space free. The balloon, its label and the memo icon are no
            // obstacle either.
            if (w == balloon || balloon->isAncestorOf(w) || w == memo || !w->isVisibleTo(page))
                continue;
            const QRect at(w->mapTo(page, QPoint(0, 0)), w->size());
            // A page or background under the whole balloon is what it stands on.
            if (at.contains(r) || !at.intersects(r)) continue;
            return true;
        }
        return false;
    };
    // Set beforehand so that there is a place even if the loop finds none free.
    const Place* chosen = &places[0];
    for (const Place& p : places) {
        if (!covers(p.rect)) {
            chosen = &p;
            break;
        }
    }
    balloon->setGeometry(chosen->rect);
    // The picture is drawn to the chosen rectangle, so it must be made anew whenever the place
    // changes: size and tail differ between the places.
    balloon->setPixmap(
        OrbIcons::balloon(chosen->rect.width(), chosen->rect.height(), chosen->tail));
    label->setGeometry(QRect(chosen->text, text));
    balloon->raise();
}

// Leaves the window alone while the modal flag is 1. Otherwise the card is closed first, and an
// answer of 9 from that step keeps the window on the screen instead of closing it.
void CardWindowBase::SUBFrmUnLoad()
{
    if (common::basModalShow::FncGetModalFlg() == 1) return;
    if (cc::basCard::FncCardClose() == 9) {
        show();
        return;
    }
    close();
}

// Reads the card named in the shared state again from its store. On false a message has been shown
// and memo and photo are untouched. On true they still hold the caller's values if no
// ReadMemoPhoto hook is set, so they should be initialised before the call.
bool CardWindowBase::readStoredCard(const QString& noCard, QString& memo, QString& photo)
{
    const cc::CardState& card = cc::cardState();
    if (card.RecSeqCd == 0) {
        common::basModalShow::FncMsgBox(noCard, common::basModalShow::vbOKOnly);
        return false;
    }
    cc::CardData& data = cc::cards().Data;
    // A missing hook is treated like a failed read, with the same message.
    if (!data.ReadCard || !data.ReadCard(card.CardType, card.RecSeqCd)) {
        common::basModalShow::FncMsgBox(QStringLiteral("レコードの取得に失敗しました"),
                                        common::basModalShow::vbOKOnly);
        return false;
    }
    if (data.ReadMemoPhoto) data.ReadMemoPhoto(card.CardType, card.RecSeqCd, memo, photo);
    return true;
}

// The target and the scale are set before SubPrNew is called. The caller owns the result and
// finishes it with endSheet.
std::unique_ptr<common::clsPrint> CardWindowBase::startSheet()
{
    auto print = std::make_unique<common::clsPrint>();
    print->SubSetObj(common::currentPrintTarget());
    print->SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    print->SubPrNew();
    return print;
}

bool CardWindowBase::sheetCancelled()
{
    // Pending events are run first, or a click on the cancel button could not reach its window
    // while a print loop is busy. Other handlers may run here too, so a caller must not count on
    // the windows' state staying the same across this call.
    QCoreApplication::processEvents();
    return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
}

bool CardWindowBase::endSheet(common::clsPrint& print, bool cancelled)
{
    // EndDoc is called in both cases; a cancelled document is killed before it. The result is true
    // only for a sheet that was not cancelled.
    if (cancelled) print.KillDoc();
    print.EndDoc();
    return !cancelled;
}

// An unknown kind of control, or a null pointer, gives an empty text.
QString CardWindowBase::controlText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    return {};
}

void CardWindowBase::setControlText(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    // Takes effect only on an editable combo; the selection list itself is not changed.
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
}

// Builds the menus on a bar that stays hidden and has no height. Save takes 0 to add and 1 to
// overwrite, page moves take 0 for back and 1 for forward, the same values that runCardIcon uses.
// The window's own menus, if given, go in between the page and option menus.
QMenuBar* CardWindowBase::buildCardMenus(const CardCommands& c)
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setGeometry(0, 0, width(), 0);
    bar->hide();
    QMenu* data = bar->addMenu(QStringLiteral("カード"));
    data->setObjectName(QStringLiteral("mnuData"));
    data->addAction(QStringLiteral("新規"), this, &CardWindowBase::SubMenuNew);
    data->addAction(QStringLiteral("追加保存"), this, [this] { SubMenuSave(0); });
    data->addAction(QStringLiteral("上書保存"), this, [this] { SubMenuSave(1); });
    data->addAction(QStringLiteral("削除"), this, &CardWindowBase::SubMenuDelete);
    data->addSeparator();
    data->addAction(QStringLiteral("印刷"), this, c.print);
    data->addSeparator();
    data->addAction(QStringLiteral("閉じる"), this, &CardWindowBase::SubMenuClose);
    QMenu* page = bar->addMenu(QStringLiteral("ページ送り"));
    page->setObjectName(QStringLiteral("mnuPage"));
    page->addAction(QStringLiteral("前データ表示"), this, [this] { SubPageMove(0); });
    page->addAction(QStringLiteral("次データ表示"), this, [this] { SubPageMove(1); });
    if (c.ownMenus) c.ownMenus(bar);
    QMenu* option = bar->addMenu(QStringLiteral("オプション"));
    option->setObjectName(QStringLiteral("mnuOption"));
    option->addAction(QStringLiteral("一覧表表示"), this, c.list);
    return bar;
}

// Runs one step of the card job by number: 1 clears, 2 shows, 3 adds, 4 updates, 5 deletes, 6
// checks; other numbers do nothing and succeed. The window's callbacks run only if steps.mine is
// set, while memo and picture are handled for steps 1 to 5 either way.
bool CardWindowBase::runCardStep(int16_t shori, cc::LeadImage* image, const CardSteps& steps)
{
    const cc::CardState& card = cc::cardState();
    const int16_t kind = card.CardType;
    // Built before any insert, so it names the record that was current on entry, for example
    // RecSeqCd=12; update and delete work on that one.
    const QString condition = QStringLiteral("RecSeqCd=") + QString::number(card.RecSeqCd);
    switch (shori) {
        case 1:
            if (steps.mine) steps.clear();
            cc::basLeadControl::SubLeadPicClear(image);
            return true;
        case 2:
            if (steps.mine) steps.show();
            showMemoAndPicture(image);
            return true;
        case 3:
        case 4: {
            bool ok = true;
            if (steps.mine) {
                // The fields must be read into the record before it is written.
                steps.read();
                const bool asNew = shori == 3;
                ok = asNew ? steps.insert(kind) : steps.update(kind, condition);
                // A new record's number goes into the shared state at once, because the memo and
                // picture are saved under it below and storeMore may need it as well.
                if (ok && asNew)
                    cc::cardState().RecSeqCd =
                        int32_t(steps.number(kind, QStringLiteral("RecSeqCd")));
                if (ok && steps.storeMore) ok = steps.storeMore(kind, asNew);
            }
            // Nothing is saved for memo and picture if the record itself failed, so they are not
            // filed under a card that was not written.
            return ok && basMDBIoOrb::FncCardMemoPhotoSave(kind, cc::cardState().RecSeqCd);
        }
        case 5: {
            bool ok = true;
            if (steps.mine) {
                ok = steps.remove(kind, condition);
                if (ok && steps.removeMore) ok = steps.removeMore(kind, condition);
            }
            return ok && basMDBIoOrb::FncCardMemoPhotoDelete(kind, card.RecSeqCd);
        }
        case 6:
            if (steps.mine) steps.check();
            return true;
        default:
            return true;
    }
}

// Puts off loading the background until the window is shown, so a window that stays hidden costs
// nothing. If it is already visible no show event will follow, hence the direct load.
void CardWindowBase::setPageBack(QLabel* back, const QString& subFolder, const QString& fileName)
{
    m_pageBack = back;
    m_pageBackFolder = subFolder;
    m_pageBackFile = fileName;
    if (isVisible()) loadPageBack();
}

void CardWindowBase::loadPageBack()
{
    if (!m_pageBack) return;
    common::basLoadPic::SubLoadPic(m_pageBack, m_pageBackFolder, m_pageBackFile);
    // Clearing the pointer marks the load as done, so later show events do not repeat it.
    m_pageBack = nullptr;
}

void CardWindowBase::showEvent(QShowEvent* event)
{
    loadPageBack();
    QWidget::showEvent(event);
    m_visibleMode = 1;
}

void CardWindowBase::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_visibleMode = 0;
}

// Without a database for the kind the count starts at 1.
int32_t CardWindowBase::nextCardCode(int16_t kind)
{
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    return db ? cc::basMDBIoOrb::FncNextCode(*db, basMDBIoOrb::FncMainTableName(kind), QString(),
                                             QString())
              : 1;
}

// Turns a clicked tab into a kind number by the code stored for that tab. With areaBase 300, codes
// 1 to 6 give 301 to 306 and 11 to 14 give 307 to 310, so code 12 is 300 + 7 + 1 = 308. Any other
// code gives the first kind.
int16_t CardWindowBase::kindOfCardTab(int16_t tab, int16_t areaBase)
{
    // The list window counts only the tabs the household shows, in their order: a hidden or
    // moved kind must not shift every card window's kind away from the tab that was clicked.
    const SeiriState& s = seiri();
    // Without a stored tab the position itself is used, held to ten kinds: with areaBase 300, tab
    // -1 gives 301 and tab 12 gives 310.
    if (tab < 0 || tab >= s.gCardSetCount)
        return int16_t(areaBase + 1 + std::clamp<int>(tab, 0, 9));
    const int16_t code = s.gCardSetTab[size_t(tab)].KoumokuCd;
    if (code >= 1 && code <= 6) return int16_t(areaBase + code);
    if (code >= 11 && code <= 14) return int16_t(areaBase + 7 + code - 11);
    return int16_t(areaBase + 1);
}

void CardWindowBase::clearDateRow(QComboBox* reki, QLineEdit* nen, QLineEdit* tuki, QLineEdit* hi,
                                  QString& eraBefore)
{
    reki->setCurrentIndex(0);
    // Taken after the combo is set, so that the remembered era and the displayed one agree.
    eraBefore = reki->currentText();
    nen->clear();
    // A Western year takes four places. Set as the number box's own limit: a plain length limit
    // would cut a pasted "2,003" or a committed "２　００３" before the box reads it.
    common::numberbox::SubNumberBoxLength(nen, 4);
    tuki->clear();
    hi->clear();
}

void CardWindowBase::showDateRow(uint8_t flag, int16_t y, int16_t m, int16_t d, QComboBox* reki,
                                 QLineEdit* nen, QLineEdit* tuki, QLineEdit* hi, QString& eraBefore)
{
    cc::basOrb::SubSetDateBox(flag, y, m, d, reki, nen, tuki, hi);
    eraBefore = reki->currentText();
}

void CardWindowBase::buildToolIcons(std::span<const ToolIcon> icons,
                                    std::function<void(int)> ownIcon, bool focusFirst)
{
    constexpr int kTwips = 15;  // twips of one pixel
    // 1410 / 15 = 94 pixels. Each button is 52 wide and the next starts 56 further on, which
    // leaves a gap of 4.
    int left = 1410 / kTwips;
    for (const ToolIcon& icon : icons) {
        const int index = icon.index;
        auto* button = new QPushButton(QString::fromUtf8(icon.caption), this);
        button->setObjectName(QStringLiteral("imgToolIcon_%1").arg(index));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, 8, 52, 48);
        // Only overwrite (2) and delete (3) get a greyed twin. It lies exactly over its icon and
        // starts hidden.
        if (index == 2 || index == 3) {
            auto* twin = new QPushButton(QString::fromUtf8(icon.caption), this);
            twin->setObjectName(QStringLiteral("imgToolIconF_%1").arg(index));
            twin->setEnabled(false);
            twin->setGeometry(button->geometry());
            twin->hide();
        }
        left += 56;
        // The index is captured by value, since the span's entries need not live as long as the
        // button.
        connect(button, &QPushButton::clicked, this, [this, index, ownIcon, focusFirst] {
            // The buttons take no focus, so a click leaves the caret in the field being edited.
            // Moving the focus to the window makes that field lose it before the command runs.
            if (focusFirst) setFocus();
            if (runCardIcon(index)) return;
            if (ownIcon) ownIcon(index);
        });
    }
}

// The answer tells whether the index was a shared command. On false (4, 5, 8, 9 and 12 among them)
// the click goes on to the window's own handler.
bool CardWindowBase::runCardIcon(int index)
{
    switch (index) {
        case 0:
            SubMenuNew();
            return true;
        case 1:
            SubMenuSave(0);
            return true;
        case 2:
            SubMenuSave(1);
            return true;
        case 3:
            SubMenuDelete();
            return true;
        case 6:
            cc::basStart::SubShowHelp(this);
            return true;
        case 7:
            SubMenuClose();
            return true;
        case 10:
            SubPageMove(0);
            return true;
        case 11:
            SubPageMove(1);
            return true;
        default:
            return false;
    }
}

void CardWindowBase::SubMenuNew()
{
    cc::basCard::FncCardClose();
    SubFirstFocus();
}

void CardWindowBase::SubMenuSave(int16_t mode)
{
    // Overwriting needs a stored card; with StoredFlg 0 the command adds a new record even in mode
    // 1.
    if (mode == 0 || cc::cardState().StoredFlg == 0)
        cc::basCard::SubCardAddSave();
    else
        cc::basCard::SubCardUpdSave();
    SubFirstFocus();
}

void CardWindowBase::SubMenuDelete()
{
    cc::basCard::SubCardDeleteMenu();
    SubFirstFocus();
}

void CardWindowBase::SubPageMove(int16_t direction)
{
    if (cc::basCard::FncCardPageMove(direction)) {
        cc::CardState& card = cc::cardState();
        // After a successful move the shared number is read back from the record now shown, so
        // later steps work on that card. A failed move leaves it alone.
        card.RecSeqCd = int32_t(recordNumber(card.CardType, QStringLiteral("RecSeqCd")));
    }
    SubFirstFocus();
}

// Returns the dialog prepared but not shown, or null if it could not be created. It deletes itself
// on closing, so the pointer must not be used after that.
cc::frmPrint* CardWindowBase::makePrintDialog(const QString& kindTitle)
{
    auto* dialog = common::WindowRegistry::CreateAs<cc::frmPrint>(QStringLiteral("frmPrint"), this);
    if (!dialog) return nullptr;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ProTitle(QStringLiteral("表示中の") + kindTitle + QStringLiteral("カードを印刷します"));
    dialog->ProPrintMukiFlg(1);
    return dialog;
}

void CardWindowBase::showListWindow(QWidget* list)
{
    if (!list) return;
    // showNormal also brings back a minimised window, which raise alone would not do.
    list->showNormal();
    list->raise();
}

void CardWindowBase::SubMenuClose()
{
    // Closes the main form held in the shared forms, which need not be this window; without one
    // nothing happens.
    if (QWidget* main = cc::cardForms().MainForm) main->close();
}

void CardWindowBase::openCardMemo()
{
    // Keeps to one memo window: while a dialog of that name is registered, a further request is
    // ignored.
    if (cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"))) return;
    QWidget* dialog = common::WindowRegistry::Create(QStringLiteral("frmCardMemo"), this);
    if (dialog) dialog->show();
}

// Returns at once with the dialog open; the outcome comes through onUnload. The dialog deletes
// itself on closing, so the returned pointer must not be kept beyond that.
cc::frmPhoto* CardWindowBase::openPictureDialog(const QString& photoNm,
                                                std::function<void(bool, const QString&)> onUnload)
{
    auto* photo = common::WindowRegistry::CreateAs<cc::frmPhoto>(QStringLiteral("frmPhoto"), this);
    if (!photo) return nullptr;
    photo->setAttribute(Qt::WA_DeleteOnClose);
    photo->ProDispMode(0);
    photo->ProDispTYpe(QStringLiteral("0"));
    photo->ProPhotoNm(photoNm);
    connect(photo, &cc::frmPhoto::PhotoUnload, this, std::move(onUnload));
    const QString ini = cc::basOrb::FncIniPath(1);
    // The default size is given in twips, 15 to a pixel: a height of 400 pixels is passed as 6000.
    common::basUniChgAnsi::SubLoadFormPos(photo, QStringLiteral("DozuzarozPhoto"), 1400, 0,
                                          photo->height() * 15, photo->width() * 15, ini);
    connect(photo, &cc::frmPhoto::ULoadForm, this, [photo, ini] {
        common::basUniChgAnsi::SubSaveFormPos(photo, QStringLiteral("DozuzarozPhoto"), ini);
    });
    // Must be set before show, because Qt does not apply a change of modality to a window that is
    // already visible.
    photo->setWindowModality(Qt::ApplicationModal);
    photo->show();
    return photo;
}

void CardWindowBase::takePicture(cc::LeadImage* image, bool changed, const QString& path)
{
    if (!changed) return;
    cc::CardState& card = cc::cardState();
    // The comparison needs the old name, so it stands before the assignment below. Choosing the
    // same picture again reloads it but does not mark the card as changed.
    if (path.trimmed() != card.PhotoNm) card.ChgFlg = cc::CardState::withPhotoDigit(card.ChgFlg);
    card.PhotoNm = path;
    cc::basLeadControl::SubLeadPicLoad(image, path);
}

void CardWindowBase::showMemoAndPicture(cc::LeadImage* image)
{
    const cc::CardState& card = cc::cardState();
    cc::basCard::SubSetHukidasi(card.MemoText, this);
    // A card without a picture clears the image, or the previous card's picture would stay on the
    // page.
    if (card.PhotoNm.trimmed().isEmpty())
        cc::basLeadControl::SubLeadPicClear(image);
    else
        cc::basLeadControl::SubLeadPicLoad(image, card.PhotoNm);
}

}  // namespace organizer
