/*
 * Measures what a running Qt window shows and returns a list of faults: texts that are cut,
 * controls that overlap or lie outside their parent, pictures that differ from their file, views
 * that do not grow. checkShownWindow and checkWindow hand the window to takeShown, which calls
 * inspectWindow to go through stacked pages and graph modes. Each state then gets one pass by
 * inspectShown, whose walk descends the widget tree and adds faults to a shared list. Controls are
 * identified by the text of controlPath, which ties together faults, table entries and later
 * lookups. Faults that the exemption table names are counted, not reported. Events run between the
 * steps and may destroy the window, so QPointer guards are tested after each settle.
 */
#include "platform/uiprobe/LookAndFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScrollArea>
#include <QSet>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/uiprobe/LookAndFitRules.h"

namespace platform::uiprobe {

namespace {

// One row of the table that links a fault kind with its written name. The name is what a table
// file holds in its fourth column.
struct KindName
{
    FitKind kind;
    const char* name;
};
// Read in both directions, by fitKindName and fitKindFromName. A kind without a row here gets an
// empty name in reports, and no table line can exempt it.
constexpr KindName kKinds[] = {
    {FitKind::CutText, "CutText"},     {FitKind::Overlap, "Overlap"},
    {FitKind::Outside, "Outside"},     {FitKind::FixedView, "FixedView"},
    {FitKind::Picture, "Picture"},     {FitKind::Wording, "Wording"},
    {FitKind::Modal, "Modal"},         {FitKind::NotOpened, "NotOpened"},
    {FitKind::StandIn, "StandIn"},     {FitKind::Closed, "Closed"},
    {FitKind::NoCaption, "NoCaption"}, {FitKind::LineBreak, "LineBreak"}};

// Texts as a person reads them: "&" marks a mnemonic, "&&" is one ampersand.
QString shownText(QString text)
{
    // The order matters: "&&" is parked as the control character 1 before single marks are
    // removed, else both its halves would go. "A&&B (&Y)" becomes "A&B (Y)".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width of the longest line in pixels, since line breaks start a new line and do not add to
// the width. An empty text gives 0.
int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// A text line clipped at top and bottom: the font's line is taller than the room by more than
// the part below the base line that few glyphs use.
bool tooLow(const QFontMetrics& fm, int lines, int room)
{
    // Leading stands only between lines, so one is taken off. With ascent 13, descent 3 and
    // leading 1 a line takes 17 px; two lines need 33. A room of 30 passes, as 33 is not more than
    // 30 + 3, and a room of 29 is too low.
    return lines * fm.lineSpacing() - fm.leading() > room + std::max(2, fm.descent());
}

// Widgets whose children are their own parts (the line of a list box, the bars of a scrolled
// view): checked as one control, never looked into.
bool isComposite(const QWidget* w)
{
    // Must come first: a QScrollArea is also a QAbstractScrollArea and would be taken as composite
    // below, though what it holds are controls placed by the window.
    if (qobject_cast<const QScrollArea*>(w)) return false;
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QMenuBar*>(w);
}

// Helpers of the window system and of layouts that are not controls a person places.
bool isHelper(const QWidget* w)
{
    // A child that is a window of its own, such as a dialog, has screen coordinates and would be
    // misjudged against its parent's rectangle. The "qt_" names are those Qt gives its inner
    // widgets, among them the bar and stack of a QTabWidget and the viewport of a QScrollArea,
    // which is why walk reaches into those two by itself.
    return w->isWindow() || qobject_cast<const QSplitterHandle*>(w) ||
           qobject_cast<const QSizeGrip*>(w) || qobject_cast<const QRubberBand*>(w) ||
           w->objectName().startsWith(QLatin1String("qt_"));
}

// The direct children that take part in the check. Widgets without an area are passed over, since
// they paint nothing and can cover nothing.
QList<QWidget*> visibleChildren(QWidget* parent)
{
    QList<QWidget*> out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || isHelper(w) || !w->isVisible()) continue;
        if (w->width() <= 0 || w->height() <= 0) continue;
        out << w;
    }
    return out;
}

// Appends one fault for a control. The size stays empty here and is filled in by takeShown. The
// text is what the "covers" column of a table entry is compared with, so it should hold what tells
// this fault from others of the same control.
void add(QList<FitFault>& out, FitKind kind, const QWidget* w, const QString& detail,
         const QString& text = {})
{
    out.append(FitFault{kind, controlPath(w), detail, QString(), text});
}

// Compares the room a label has for its text with what the text needs. Wrapped text is measured by
// height, unwrapped rich text by width, and plain text first by width and then by height, so a
// label yields at most one fault of its text.
void checkLabel(QList<FitFault>& out, const QLabel* label)
{
    if (label->text().isEmpty()) return;
    if (!label->pixmap().isNull() || label->movie()) return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    // The indent applies to the side the text is aligned to, none for a centred text.
    int indent = label->indent();
    // A negative indent stands for Qt's automatic one: half the width of an "x" if the label has a
    // frame, otherwise none. With a contents width of 100 px, no margin and an "x" of 8 px, a
    // framed left-aligned label has 96 px for its text.
    if (indent < 0)
        indent = label->frameWidth() > 0
                     ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                     : 0;
    if (!(label->alignment() & (Qt::AlignLeft | Qt::AlignRight))) indent = 0;
    const int width = room.width() - indent;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QString text = label->text();
    // A label treats "&" as a mnemonic mark only when it has a buddy. Without one the character is
    // painted and has to be counted in the width.
    if (!rich && label->hasScaledContents() == false && label->buddy()) text = shownText(text);
    if (label->wordWrap() || rich) {
        // The height is asked for the label's present width, as wrapping depends on it. Two pixels
        // are let pass: with a height of 30, a need of 32 is accepted and 33 is a fault.
        if (label->heightForWidth(label->width()) > label->height() + 2 && label->wordWrap()) {
            add(out, FitKind::CutText, label,
                QStringLiteral("label \"%1\" needs %2 px in height, has %3")
                    .arg(text.left(40))
                    .arg(label->heightForWidth(label->width()))
                    .arg(label->height()),
                text);
            return;
        }
        // Tags cannot be measured with font metrics, so the text is laid out in a document with
        // the label's font. The document's margin is set to 0 so that the result is the text
        // alone, without a blank border.
        if (rich && !label->wordWrap()) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            doc.setDocumentMargin(0);
            const int need = int(std::ceil(doc.idealWidth()));
            if (need > width + 1)
                add(out, FitKind::CutText, label,
                    QStringLiteral("label needs %1 px, has %2").arg(need).arg(width), text);
        }
        // Wrapped and rich texts end here: the line counting below holds only for plain text whose
        // breaks are those written in it.
        return;
    }
    const QFontMetrics fm = label->fontMetrics();
    const int need = widestLine(fm, text);
    // Line breaks that end a text written from the top start lines that paint nothing.
    QString drawn = text;
    if (label->alignment() & Qt::AlignTop)
        while (drawn.endsWith(QLatin1Char('\n')) || drawn.endsWith(QLatin1Char('\r')))
            drawn.chop(1);
    // Counted in the shortened text: "a\nb\n\n" aligned to the top has 2 lines, while with another
    // vertical alignment its trailing breaks move the text and all 4 lines count.
    const int lines = int(drawn.count(QLatin1Char('\n'))) + 1;
    if (need > width + 1)
        add(out, FitKind::CutText, label,
            QStringLiteral("label \"%1\" needs %2 px, has %3")
                .arg(text.left(40))
                .arg(need)
                .arg(width),
            text);
    else if (tooLow(fm, lines, room.height()))
        add(out, FitKind::CutText, label,
            QStringLiteral("label \"%1\" needs %2 px in height, has %3")
                .arg(text.left(40))
                .arg(lines * fm.lineSpacing())
                .arg(room.height()),
            text);
}

// Finds the room beside the icon or the indicator and compares it with the text as painted,
// without mnemonic marks. The width is judged first and a fault there ends the check, so the
// height is looked at only for a text that fits sideways.
void checkButton(QList<FitFault>& out, const QAbstractButton* b)
{
    const QString text = shownText(b->text());
    if (text.isEmpty()) return;
    if (auto* tool = qobject_cast<const QToolButton*>(b)) {
        // A tool button in this style paints its icon alone, so its text cannot be cut. Without an
        // icon the text is still measured.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return;
    }
    const QFontMetrics fm = b->fontMetrics();
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const int textWidth = widestLine(fm, text);
    int room = 0;
    int roomHeight = b->height();
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        // The button's own initStyleOption is protected, so the parts of the option the style
        // needs for its rectangles are filled in from outside.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const bool check = qobject_cast<const QCheckBox*>(b) != nullptr;
        // The style knows how much the indicator and its spacing take. Subtracting a fixed number
        // instead would be wrong as soon as the style changes.
        const QRect contents = b->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        room = contents.width();
        if (!b->icon().isNull()) room -= b->iconSize().width() + 4;
        if (textWidth > room + 1) {
            add(out, FitKind::CutText, b,
                QStringLiteral("%1 \"%2\" needs %3 px for its text, has %4")
                    .arg(check ? QStringLiteral("check box") : QStringLiteral("option box"), text)
                    .arg(textWidth)
                    .arg(room),
                text);
            return;
        }
    } else {
        room = b->width() - 4;
        const auto* tool = qobject_cast<const QToolButton*>(b);
        const bool under = tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        // An icon above the text takes height, one beside it takes width plus a gap of 4 px. An 80
        // px wide button with a 16 px icon beside its text has 80 - 4 - 16 - 4 = 56 px left; with
        // the icon above, it keeps 76 px and loses height instead.
        if (under && !b->icon().isNull())
            roomHeight -= b->iconSize().height();
        else if (!b->icon().isNull())
            room -= b->iconSize().width() + 4;
        if (textWidth > room) {
            add(out, FitKind::CutText, b,
                QStringLiteral("button \"%1\" needs %2 px for its text, has %3")
                    .arg(text)
                    .arg(textWidth)
                    .arg(room),
                text);
            return;
        }
    }
    // For a text under an icon the room was already reduced by the icon's height; otherwise it is
    // the full height of the button.
    if (tooLow(fm, lines, roomHeight))
        add(out, FitKind::CutText, b,
            QStringLiteral("button \"%1\" needs %2 px in height, has %3")
                .arg(text)
                .arg(lines * fm.lineSpacing())
                .arg(roomHeight),
            text);
}

// Checks every visible tab that has a caption. All faults carry the path of the bar, so the
// caption passed as the fault's text is what separates one tab from another, both for the
// exemptions and when takeShown drops repeats.
void checkTabs(QList<FitFault>& out, const QTabBar* bar)
{
    const QFontMetrics fm = bar->fontMetrics();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        const QString text = shownText(bar->tabText(i));
        if (text.isEmpty()) continue;
        const QRect r = bar->tabRect(i);
        const int need = fm.horizontalAdvance(text) +
                         (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4);
        // On a bar at the left or right side the captions run along the height of the tab. A west
        // tab of 24×90 therefore has 90 - 4 = 86 px for its text, not 20.
        const bool vertical =
            bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
            bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        const int room = (vertical ? r.height() : r.width()) - 4;
        if (need > room)
            add(out, FitKind::CutText, bar,
                QStringLiteral("tab %1 \"%2\" needs %3 px, has %4")
                    .arg(i)
                    .arg(text)
                    .arg(need)
                    .arg(room),
                text);
        else if (!bar->rect().contains(r))
            add(out, FitKind::CutText, bar,
                QStringLiteral("tab %1 \"%2\" lies outside the tab bar").arg(i).arg(text), text);
    }
}

// Compares each shown heading with the size of its section. Hidden sections and those of size 0
// show no heading and are left out, as is a header that is hidden or has no model to ask.
void checkHeader(QList<FitFault>& out, const QHeaderView* header)
{
    if (!header->isVisible() || !header->model()) return;
    const QFontMetrics fm = header->fontMetrics();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) <= 0) continue;
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        if (text.isEmpty()) continue;
        // The section size is a width in a horizontal header and a height in a vertical one, so
        // the need is taken in the same direction. A heading of 60 px with a margin of 4 needs 68;
        // a section of 67 passes by the 1 px tolerance and one of 66 does not.
        const int need = header->orientation() == Qt::Horizontal ? widestLine(fm, text) + 2 * margin
                                                                 : fm.height();
        if (need > header->sectionSize(i) + 1)
            add(out, FitKind::CutText, header,
                QStringLiteral("header %1 \"%2\" needs %3 px, has %4")
                    .arg(i)
                    .arg(text)
                    .arg(need)
                    .arg(header->sectionSize(i)),
                text);
    }
}

// Takes the grid's own word for which cells it shortened, instead of measuring again. The points
// hold the column in x and the row in y. The grid collects them while painting, so this is valid
// only after the grab in inspectShown.
void checkGrid(QList<FitFault>& out, const flexgrid::FlexGrid* grid)
{
    // Each cell is a fault of its own, so that an exemption covers the one text it names and a
    // new text cut in the same grid is still seen.
    for (const QPoint& c : grid->ShortenedCells()) {
        // A row or column drawn as a line of a pixel or two (a list whose headings another
        // grid above it shows keeps its own heading row so) shows none of its texts: nothing
        // is read in it, so nothing is read shortened.
        if (grid->rowHeight(c.y()) <= 2 || grid->columnWidth(c.x()) <= 2) continue;
        // The whole text goes into the fault behind "row,column ", while the detail shows only 20
        // characters. A cell at row 3, column 2 holding "合計" gets the text "3,2 合計", so an entry
        // may cover it as "3,2 *" by its place or as "* 合計" by its content.
        const QString text = grid->TextMatrix(c.y(), c.x());
        add(out, FitKind::CutText, grid,
            QStringLiteral("grid cell %1,%2 \"%3\" drawn shortened")
                .arg(c.y())
                .arg(c.x())
                .arg(text.simplified().left(20)),
            QStringLiteral("%1,%2 %3").arg(c.y()).arg(c.x()).arg(text));
    }
}

// A picture a label shows at its own size (not scaled to the label) that is larger than the
// label: what the window painted into it (a heading, a legend) is cut at the label's edge.
void checkPictureRoom(QList<FitFault>& out, const QLabel* label)
{
    // A label that scales its picture cannot cut it, so only pictures at their own size are
    // compared.
    const QPixmap pix = label->pixmap();
    if (pix.isNull() || label->hasScaledContents()) return;
    // The pixmap's size is in device pixels and the label's in logical ones. A picture of 400×200
    // with a ratio of 2 needs a room of 200×100.
    const QSize need = (QSizeF(pix.size()) / pix.devicePixelRatio()).toSize();
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const int wide = need.width() - room.width();
    const int high = need.height() - room.height();
    if (wide <= 1 && high <= 1) return;
    // The fixed text lets a table entry name the cut picture without covering other cut texts of
    // the label. If both directions are cut, the detail tells the width only.
    add(out, FitKind::CutText, label,
        QStringLiteral("picture %1×%2 shown in %3×%4: %5 cut")
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height())
            .arg(wide > 1 ? QStringLiteral("%1 px in width").arg(wide)
                          : QStringLiteral("%1 px in height").arg(high)),
        QStringLiteral("(picture)"));
}

// Texts of one control.
void checkText(QList<FitFault>& out, QWidget* w)
{
    // Both checks can be called for every label: the first returns when there is no text, the
    // second when there is no picture.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        checkLabel(out, label);
        checkPictureRoom(out, label);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) checkButton(out, button);
    if (auto* bar = qobject_cast<QTabBar*>(w)) checkTabs(out, bar);
    if (auto* view = qobject_cast<QTableView*>(w)) {
        if (auto* grid = qobject_cast<flexgrid::FlexGrid*>(w)) checkGrid(out, grid);
        checkHeader(out, view->horizontalHeader());
    } else if (auto* tree = qobject_cast<QTreeView*>(w)) {
        checkHeader(out, tree->header());
    }
}

// The faults of the controls under parent, and of parent's own texts.
void walk(QList<FitFault>& out, QWidget* parent)
{
    // The tab bar and the stack of a tab control are skipped by visibleChildren because of their
    // "qt_" names, so they are reached here. Only the page in front is entered; inspectWindow
    // turns to the others.
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        checkTabs(out, tabs->tabBar());
        if (QWidget* page = tabs->currentWidget()) walk(out, page);
        return;
    }
    const QList<QWidget*> kids = visibleChildren(parent);
    const QRect room = parent->rect();
    for (qsizetype i = 0; i < kids.size(); ++i) {
        QWidget* a = kids[i];
        const QRect ra = a->geometry();
        // A child may stand over the edge by 1 px. For a control of 100×20 at 190,0 in a parent of
        // 200×50, the visible part is 10×20, so 2000 - 200 = 1800 px are told as hidden. The fault
        // has no text, and a table entry meets it with "*" in its covers column.
        if (!room.adjusted(-1, -1, 1, 1).contains(ra)) {
            const QRect inside = ra.intersected(room);
            add(out, FitKind::Outside, a,
                QStringLiteral("at %1,%2 %3×%4 in %5×%6, %7 px hidden")
                    .arg(ra.x())
                    .arg(ra.y())
                    .arg(ra.width())
                    .arg(ra.height())
                    .arg(room.width())
                    .arg(room.height())
                    .arg(ra.width() * ra.height() -
                         (inside.isValid() ? inside.width() * inside.height() : 0)));
        }
        // Starting at i + 1 reports each pair once, under the child that comes first. The other's
        // path is the fault's text, so an exemption for one pair does not hide a third control
        // lying on the same one. A common strip of 2 px or less either way is accepted.
        for (qsizetype j = i + 1; j < kids.size(); ++j) {
            QWidget* b = kids[j];
            const QRect both = ra.intersected(b->geometry());
            if (both.width() > 2 && both.height() > 2)
                add(out, FitKind::Overlap, a,
                    QStringLiteral("overlaps %1 by %2×%3 px")
                        .arg(controlPath(b))
                        .arg(both.width())
                        .arg(both.height()),
                    controlPath(b));
        }
        checkText(out, a);
        if (rules::paintsItself(a)) rules::checkPainted(out, a);
        rules::checkCombo(out, a);
        // The content is walked directly and measured against its own rectangle, not the
        // viewport's. A control that is merely scrolled out of sight is thus not a fault.
        if (auto* scroll = qobject_cast<QScrollArea*>(a)) {
            if (QWidget* inner = scroll->widget(); inner && inner->isVisible()) walk(out, inner);
        } else if (auto* stack = qobject_cast<QStackedWidget*>(a)) {
            // Only the page in front is entered here, as the hidden ones have not necessarily been
            // laid out; inspectWindow shows them in turn.
            if (QWidget* page = stack->currentWidget()) walk(out, page);
        } else if (auto* mdi = qobject_cast<QMdiArea*>(a)) {
            // A window inside the frame is looked at as a window of its own, inside the frame's
            // visible area.
            for (QMdiSubWindow* sub : mdi->subWindowList()) {
                if (!sub->isVisible() || !sub->widget()) continue;
                // Measured against the viewport, the part of the frame where inner windows are
                // seen. The fault is put on the inner widget, whose path is the one a table would
                // name.
                const QRect area = mdi->viewport()->rect();
                if (!area.adjusted(-1, -1, 1, 1).contains(sub->geometry()))
                    add(out, FitKind::Outside, sub->widget(),
                        QStringLiteral("window at %1,%2 %3×%4 in a frame of %5×%6")
                            .arg(sub->x())
                            .arg(sub->y())
                            .arg(sub->width())
                            .arg(sub->height())
                            .arg(area.width())
                            .arg(area.height()));
                // The frame window's own view and any view opened inside it in its place.
                walk(out, sub);
            }
        } else if (!isComposite(a)) {
            // Any other widget is a plain container, and its children are judged against its own
            // rectangle in the same way. Composite controls end the descent.
            walk(out, a);
        }
    }
}

// Views a person expects to fill the window: grids, lists, calendars and graphs that take a
// fair part of it.
bool isView(const QWidget* w)
{
    // Says which widgets checkWindow expects to grow with the window. The tests go from known Qt
    // types to class names, so a graph drawn on a plain widget is found by its name alone.
    if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QCalendarWidget*>(w))
        return true;
    // Scrolled widgets count, except text editors, recognised by Qt's class names. className gives
    // the nearest class that has Q_OBJECT, so a subclass without that macro is judged by its
    // base's name.
    if (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) {
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        return !cls.startsWith(QLatin1String("QText")) &&
               !cls.startsWith(QLatin1String("QPlainText"));
    }
    // The comparison is case-sensitive: "MonthCal" counts as a view while "ScaleBar" does not.
    // Naming a new widget class with one of these parts makes it subject to the growth check.
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls.contains(QLatin1String("Cal")) || cls.contains(QLatin1String("Graph")) ||
           cls.contains(QLatin1String("Chart"));
}

// Notes the size of each large view under its path. Paths are kept instead of pointers because the
// window is resized and events run before checkWindow uses them, and a view may be replaced in
// between.
void collectViews(QWidget* parent, const QSize& window, QHash<QString, QSize>& out)
{
    for (QWidget* w : visibleChildren(parent)) {
        if (isView(w)) {
            // At least a sixth of the window's area: in a window of 800×600 a view of 400×200 just
            // counts, since 80000 × 6 = 480000, and one of 400×199 does not.
            if (w->width() * w->height() * 6 >= window.width() * window.height())
                out.insert(controlPath(w), w->size());
            continue;
        }
        if (auto* mdi = qobject_cast<QMdiArea*>(w)) {
            for (QMdiSubWindow* sub : mdi->subWindowList())
                if (sub->isVisible()) collectViews(sub, window, out);
        } else if (!isComposite(w) || qobject_cast<QScrollArea*>(w)) {
            collectViews(w, window, out);
        }
    }
}

// The mean difference per colour channel, from 0 for equal pictures to 255. If every pixel differs
// by 12 in red alone, the result is 12 / 3 = 4. Pictures of different sizes cannot be compared by
// pixel and give 255.
double pictureDifference(const QImage& shown, const QImage& reference)
{
    if (shown.size() != reference.size()) return 255;
    // Both are brought to the same format of 32 bits a pixel, which the reading of scan lines as
    // QRgb below relies on. Alpha plays no part.
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x])) +
                   std::abs(qBlue(pa[x]) - qBlue(pb[x]));
        }
    }
    return sum / (3.0 * a.width() * std::max(1, a.height()));
}

// Declared ahead because the definition needs findByPath, which comes further down.
QWidget* findShown(QWidget* window, const QString& path);

// Compares each listed picture box with its file. A box that is missing, hidden or empty is a
// fault too, so a spot that can no longer be found does not pass in silence.
void checkPictures(QList<FitFault>& out, QWidget* window, const QList<PictureSpot>& pictures)
{
    for (const PictureSpot& spot : pictures) {
        QWidget* w = findShown(window, spot.control);
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || !label->isVisible()) {
            out.append(
                {FitKind::Picture, spot.control, QStringLiteral("no picture box shown"), {}, {}});
            continue;
        }
        const QPixmap pix = label->pixmap();
        if (pix.isNull()) {
            out.append({FitKind::Picture,
                        spot.control,
                        QStringLiteral("shows nothing for %1").arg(QFileInfo(spot.file).fileName()),
                        {},
                        {}});
            continue;
        }
        const QImage shown = pix.toImage();
        // A file that cannot be loaded gives a null image here. Its size then matches nothing, the
        // difference stays at 255, and the spot is reported.
        const QImage loaded = QImage(spot.file).convertToFormat(QImage::Format_ARGB32);
        double best = 255;
        // A window may stretch a picture or keep its proportions, and either is accepted. A file
        // of 400×300 shown at 200×200 is compared only as stretched, since the proportional copy
        // is 200×150 and its different size gives 255.
        for (Qt::AspectRatioMode mode : {Qt::IgnoreAspectRatio, Qt::KeepAspectRatio}) {
            const QImage ref = loaded.scaled(shown.size(), mode, Qt::SmoothTransformation);
            best = std::min(best, pictureDifference(shown, ref));
        }
        // Some difference is normal, as the window may scale by another method than the smooth one
        // used here. A mean of up to 16 is accepted.
        if (best > 16)
            out.append({FitKind::Picture,
                        spot.control,
                        QStringLiteral(
                            "differs from %1 as Qt loads and scales it (mean difference %2 of 255)")
                            .arg(QFileInfo(spot.file).fileName())
                            .arg(best, 0, 'f', 1),
                        {},
                        {}});
    }
}

// Without a table nothing is exempted.
bool exempt(const FitFault& f, const QString& program, const QString& window,
            const QList<FitExemption>* table)
{
    return table && matches(f, program, window, *table);
}

// One exempted fault, counted once over the calls of one check.
QString exemptKey(const FitFault& f)
{
    // The detail and the size are left out of the key, because their numbers change between the
    // default and the grown window while the fault stays the same.
    return fitKindName(f.kind) + QLatin1Char(' ') + f.control + QLatin1Char(' ') + f.text;
}

}  // namespace

namespace {

// A wildcard pattern (* and ?) over a whole name; "*" also spans the "/" of a control path.
bool wildcardMatch(const QString& pattern, const QString& text)
{
    // "(window)" names the window itself: a fault of its size, place, title or wording.
    if (pattern == QLatin1String("(window)")) return text.isEmpty();
    QString re;
    for (QChar ch : pattern) {
        if (ch == QLatin1Char('*'))
            re += QStringLiteral(".*");
        else if (ch == QLatin1Char('?'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(ch));
    }
    // The pattern has to cover the whole text, without regard to case. The dot must match line
    // breaks as well, else "*" would stop at the first break of a label or heading with several
    // lines.
    return QRegularExpression(QRegularExpression::anchoredPattern(re),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

}  // namespace

// True when one entry agrees in kind, program, window, control and covered text. The program is
// compared whole and without wildcards; the others may hold them. An entry for "lblSum" covering
// "合計" spares that text only: should the label later show another text that is cut, it is reported
// again.
bool matches(const FitFault& f, const QString& program, const QString& window,
             const QList<FitExemption>& table)
{
    for (const FitExemption& e : table) {
        if (e.kind != f.kind) continue;
        if (e.program.compare(program, Qt::CaseInsensitive) != 0) continue;
        // A window name may stand for a window at each of its states ("frmSeiri*").
        if (!wildcardMatch(e.window, window)) continue;
        if (!wildcardMatch(e.control, f.control)) continue;
        // What it covers: the text or cell it names, never every text of the control unless
        // it says so.
        if (e.covers == QLatin1String("*") || wildcardMatch(e.covers, f.text)) return true;
    }
    return false;
}

namespace {

// Lets the window finish what a step began. Handling one event, such as showing or resizing, can
// post others for layout and painting, so several rounds are run. Callers must expect widgets to
// be gone afterwards.
void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // processEvents can leave objects given to deleteLater alive. Delivering their deletion here
    // makes the QPointer guards tell the truth right after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Gives an empty string for a kind that has no row in the table.
QString fitKindName(FitKind kind)
{
    for (const KindName& k : kKinds)
        if (k.kind == kind) return QString::fromLatin1(k.name);
    return {};
}

// The name has to match exactly, including case. On failure the target is left as it was.
bool fitKindFromName(const QString& name, FitKind* kind)
{
    for (const KindName& k : kKinds) {
        if (name == QLatin1String(k.name)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

// Reads lines of six tab-separated columns: program, window, control, kind, covers, reason. Blank
// lines and those starting with "#" are skipped. A bad line is noted in errors and the rest is
// still read, so a caller that wants a whole table must look at errors; the list alone does not
// show that something was dropped. errors may be null.
QList<FitExemption> readFitExemptions(const QString& path, QStringList* errors)
{
    QList<FitExemption> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (errors) *errors << QStringLiteral("%1: cannot be read").arg(path);
        return out;
    }
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counts skipped lines too, so that the number in an error is the one an editor shows.
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        FitExemption e;
        // The number of columns is tested first, since the later tests index up to the sixth. No
        // column may be empty: an exemption must say what it covers and why.
        if (f.size() != 6 || !fitKindFromName(f[3].trimmed(), &e.kind) ||
            f[5].trimmed().isEmpty() || f[4].trimmed().isEmpty() || f[0].trimmed().isEmpty() ||
            f[1].trimmed().isEmpty() || f[2].trimmed().isEmpty()) {
            if (errors) *errors << QStringLiteral("line %1: \"%2\"").arg(number).arg(line);
            continue;
        }
        // Blanks around each column are dropped, so columns may be padded. A control's text that
        // itself begins or ends with a blank can therefore be met only with a wildcard at that
        // end.
        e.program = f[0].trimmed();
        e.window = f[1].trimmed();
        e.control = f[2].trimmed();
        e.covers = f[4].trimmed();
        e.reason = f[5].trimmed();
        out.append(e);
    }
    return out;
}

// Names a control by its object name and those of its parents, up to but without the window; the
// window itself has an empty path. Tables store these paths, so changing their form would leave
// existing entries without effect.
QString controlPath(const QWidget* control)
{
    QStringList parts;
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        QString part = w->objectName();
        // An unnamed widget gets its class and its index among the unnamed siblings of exactly
        // that class: the third such label in "fraTop" is "fraTop/QLabel#2". Hidden siblings count
        // as well. Adding, naming or removing an earlier one shifts the index, and entries that
        // used it then point elsewhere.
        if (part.isEmpty()) {
            int index = 0;
            if (const QObject* p = w->parent()) {
                for (const QObject* sibling : p->children()) {
                    if (sibling == w) break;
                    if (sibling->metaObject() == w->metaObject() && sibling->objectName().isEmpty())
                        ++index;
                }
            }
            part = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// The first control with exactly this path, or null. It may be hidden, so callers test that
// themselves.
QWidget* findByPath(QWidget* window, const QString& path)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also returns the controls of child dialogs, whose paths start anew at their
        // own window. Without the first test a control of another window could be returned.
        if (w->window() == window && controlPath(w) == path) return w;
    }
    return nullptr;
}

namespace {

// A control by its full path, or by the end of its path among the visible controls.
QWidget* findShown(QWidget* window, const QString& path)
{
    if (QWidget* w = findByPath(window, path)) return w;
    // The leading "/" keeps the match at whole names: "Sum" is found as "fraTop/Sum" but not as
    // "fraTop/lblSum". This search takes visible controls only, while a hit by full path above may
    // be hidden.
    const QString tail = QLatin1Char('/') + path;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && w->isVisible() && controlPath(w).endsWith(tail)) return w;
    }
    return nullptr;
}

}  // namespace

namespace {

// One pass over the window in its present state, without turning pages or modes. inspectWindow
// repeats it for each state, so a check added here runs on all of them.
QList<FitFault> inspectShown(QWidget* window, const QList<PictureSpot>& pictures, bool titled,
                             const QList<PaintHook>& hooks)
{
    QList<FitFault> out;
    // Grids tell what they shortened when they paint: paint everything once, now.
    window->grab();
    walk(out, window);
    checkPictures(out, window, pictures);
    rules::checkWording(out, window, titled);
    rules::checkEdges(out, window);
    rules::checkCaptions(out, window);
    rules::checkLineBreaks(out, window);
    rules::checkPictureDrawings(out, window);
    // A graph drawn into a picture is measured where it shows, on the page that shows it.
    for (const PaintHook& hook : hooks) {
        // A hook whose control is not in view now is passed over without a fault, since the pass
        // for its own page will measure it.
        QWidget* control = findShown(window, hook.control);
        if (control && control->isVisible()) rules::checkDrawing(out, control, hook.draw);
    }
    return out;
}

// A page shown as a person shows it: through the tab of its tab control, else by the stack.
// False when it did not turn, or the stack went while events were processed.
bool showPage(const QPointer<QStackedWidget>& stack, int index)
{
    if (!stack) return false;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
        // A person cannot reach a hidden or disabled tab, so its page is not checked.
        if (!tabs->isTabVisible(index) || !tabs->isTabEnabled(index)) return false;
        tabs->setCurrentIndex(index);
    } else {
        stack->setCurrentIndex(index);
    }
    settle();
    // The guard is read again because settle may have destroyed the stack, and the index because
    // the window may have turned back or refused the page.
    return stack && stack->currentIndex() == index;
}

}  // namespace

// Inspects the window as it stands, then on each other page of its stacks, then in each mode.
// Every state gets a full pass, so a fault outside the changing part comes back several times with
// another ending in its detail; takeShown removes such repeats by kind, control and text. Pages
// and options are put back afterwards.
QList<FitFault> inspectWindow(QWidget* window, const QList<PictureSpot>& pictures, bool titled,
                              const QList<PaintHook>& hooks, const QStringList& modes)
{
    // Turning a page processes events, and a window may close itself then: nothing it owns is
    // held over that without a guard.
    const QPointer<QWidget> held = window;
    QList<FitFault> out = inspectShown(window, pictures, titled, hooks);
    QList<QPointer<QStackedWidget>> stacks;
    // Takes stacks that are in view now and have another page to turn to; the inner stack of a tab
    // control is found this way as well. They are turned one at a time, not in combination: two
    // stacks of 3 pages give 1 + 2 + 2 = 5 passes, not 9.
    for (QStackedWidget* s : window->findChildren<QStackedWidget*>())
        if (s->window() == window && s->isVisible() && s->count() > 1) stacks << s;
    for (const QPointer<QStackedWidget>& stack : stacks) {
        if (!held) break;
        if (!stack || !stack->isVisible()) continue;
        const int first = stack->currentIndex();
        for (int i = 0; stack && i < stack->count(); ++i) {
            // The first page was covered by the pass above. After turning, the window is tested
            // too, since its stack may outlive it for a moment or go with it.
            if (i == first || !showPage(stack, i) || !held) continue;
            QString page = QString::number(i);
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                page = QStringLiteral("\"%1\"").arg(tabs->tabText(i));
            const QString where = controlPath(stack);
            for (FitFault f : inspectShown(held, pictures, titled, hooks)) {
                f.detail += QStringLiteral(" (on page %1 of %2)").arg(page, where);
                out << f;
            }
        }
        // The next stack and the modes have to start from the state the window was given in. If
        // the stack has gone, this does nothing.
        showPage(stack, first);
    }
    // Every mode of a graph, as a person clicks its options; the options checked first are
    // clicked again at the end.
    QList<QPointer<QAbstractButton>> buttons;
    QList<QPointer<QAbstractButton>> checkedFirst;
    // All buttons are found and their state noted before the first click, because a click unchecks
    // the other options of its group and may change what is in view.
    for (const QString& path : modes) {
        if (!held) break;
        auto* b = qobject_cast<QAbstractButton*>(findShown(held, path));
        if (!b) {
            // The path is also the fault's text, so an exemption can name the one mode it means.
            out << FitFault{FitKind::NotOpened, path,
                            QStringLiteral("the mode's button is not shown"), QString(), path};
            continue;
        }
        buttons << b;
        if (b->isCheckable() && b->isChecked()) checkedFirst << b;
    }
    for (const QPointer<QAbstractButton>& b : buttons) {
        // A checked option is the mode already in view and was inspected before. With A checked
        // among A, B and C, passes are made for B and C, and A is clicked again at the end.
        if (!held || !b || (b->isCheckable() && b->isChecked())) continue;
        if (!b->isVisible() || !b->isEnabled()) {
            out << FitFault{FitKind::NotOpened, controlPath(b),
                            QStringLiteral("the mode's button cannot be clicked"), QString(),
                            controlPath(b)};
            continue;
        }
        // click emits the same signals as a press by a person, which setChecked would not do in
        // full, so the window's handlers redraw the graph.
        b->click();
        settle();
        if (!held) break;
        // Names the mode by the clicked button and every other option checked with it, as a graph
        // may depend on several groups. The clicked one is listed even if it cannot be checked.
        QStringList mode;
        for (const QPointer<QAbstractButton>& o : buttons)
            if (o && (o == b || (o->isCheckable() && o->isChecked()))) mode << shownText(o->text());
        mode.removeDuplicates();
        for (FitFault f : inspectShown(held, pictures, titled, hooks)) {
            f.detail +=
                QStringLiteral(" (in the mode \"%1\")").arg(mode.join(QStringLiteral(", ")));
            out << f;
        }
    }
    for (const QPointer<QAbstractButton>& b : checkedFirst) {
        // Only options that lost their mark are clicked: a check box that is still checked would
        // be turned off by another click.
        if (!held || !b || b->isChecked()) continue;
        b->click();
        settle();
    }
    return out;
}

namespace {

// The faults of the window as it stands, after the exemptions, into all: what it draws (each
// once by kind and control over the calls of one check), and with placed, where it stands.
void takeShown(QWidget* window, const QString& name, const FitOptions& options, const QString& size,
               bool placed, QList<FitFault>& all, QSet<QString>& exempted)
{
    // inspectWindow processes events, so the raw pointer may be used below only after this guard
    // has been tested.
    const QPointer<QWidget> held = window;
    QList<FitFault> found = inspectWindow(window, options.pictures, !options.embedded,
                                          options.paintHooks, options.modes);
    for (FitFault& f : found) {
        f.size = size;
        if (exempt(f, options.program, name, options.exemptions)) {
            exempted.insert(exemptKey(f));
            continue;
        }
        // Reported once: a fault seen at both sizes is a fault of the window.
        const bool seen = std::any_of(all.begin(), all.end(), [&](const FitFault& g) {
            // The detail is not compared, as it holds pixel numbers and the page or mode, which
            // differ between passes for the same fault.
            return g.kind == f.kind && g.control == f.control && g.text == f.text;
        });
        if (!seen) all.append(f);
    }
    // Placement, whole texts and sideways scrolling are judged only at the size the window has by
    // itself. checkWindow passes false after growing it, since that size is the check's own
    // choice.
    if (!placed || !held) return;
    // Where the window stands, and what its data and grids show at this size: each told.
    QList<FitFault> shown;
    // An embedded page has no place on the screen of its own, so only its content is checked.
    if (!options.embedded) rules::checkPlacement(shown, window, options.screen, options.main);
    rules::checkWholeTexts(shown, window, options.wholeTexts);
    rules::checkSideways(shown, window);
    for (FitFault& f : shown) {
        f.size = size;
        if (exempt(f, options.program, name, options.exemptions))
            exempted.insert(exemptKey(f));
        else
            all.append(f);
    }
}

}  // namespace

// Checks a window that is already on screen, at its present size, and neither resizes nor hides
// it. Because it is not grown, no fault of the kind FixedView can arise and largeSize is not set.
// Pages and modes are still turned and put back. The window must not be null.
FitResult checkShownWindow(QWidget* window, const QString& name, const FitOptions& options)
{
    FitResult result;
    result.window = name;
    result.defaultSize = window->size();
    QSet<QString> exempted;
    const QPointer<QWidget> held = window;
    takeShown(window, name, options, QStringLiteral("shown"), true, result.faults, exempted);
    // What was found before the window went is kept, and the closing is added as one more fault.
    if (!held) {
        result.closed = true;
        result.faults << FitFault{FitKind::Closed, QString(),
                                  QStringLiteral("the window closed itself while it was checked"),
                                  QStringLiteral("shown"), QString()};
    }
    result.exempted = int(exempted.size());
    return result;
}

// Shows the window, checks it at its default size, grows it, checks it again and compares the
// large views. At the end the window has its old size and is hidden; it is not deleted here. If it
// goes on the way, the result so far is returned with closed set.
FitResult checkWindow(QWidget* window, const QString& name, const FitOptions& options)
{
    FitResult result;
    result.window = name;
    // Events are processed between the steps (showing, turning pages, growing), and a window may
    // close itself then, or its owner close it: it is held by a guard and looked for after each.
    const QPointer<QWidget> held = window;
    QList<FitFault> all;
    QSet<QString> exempted;
    // Fills in the result completely when the window has gone, so the caller can return at once.
    // It must follow every step that processes events and precede the next use of window. The
    // closing can be exempted like other faults, but closed is set either way.
    const auto gone = [&](const QString& when) {
        if (held) return false;
        result.closed = true;
        FitFault f{FitKind::Closed, QString(),
                   QStringLiteral("the window closed itself while it was checked (%1)").arg(when),
                   QStringLiteral("default"), QString()};
        if (exempt(f, options.program, name, options.exemptions))
            exempted.insert(exemptKey(f));
        else
            all.append(f);
        result.faults = all;
        result.exempted = int(exempted.size());
        return true;
    };
    window->show();
    settle();
    if (gone(QStringLiteral("as it was shown"))) return result;
    result.defaultSize = window->size();

    // Writes a picture of the window named program-window-size.png, making the folder if needed.
    // With no folder given, nothing is written.
    const auto save = [&](const QString& size) {
        if (options.pngFolder.isEmpty()) return;
        QDir().mkpath(options.pngFolder);
        window->grab().save(
            QDir(options.pngFolder)
                .filePath(QStringLiteral("%1-%2-%3.png").arg(options.program, name, size)),
            "PNG");
    };

    takeShown(window, name, options, QStringLiteral("default"), true, all, exempted);
    if (gone(QStringLiteral("at its default size"))) return result;
    QHash<QString, QSize> before;
    // Has to be taken before the window is resized, as these sizes are what the grown views are
    // compared with.
    collectViews(window, window->size(), before);
    save(QStringLiteral("default"));

    // Two fifths more, but at least 200 px in width and 150 px in height, so small windows grow
    // enough to tell. 800×600 becomes 1120×840, and 300×200 becomes 500×350.
    const QSize grown(std::max(window->width() + 200, window->width() * 7 / 5),
                      std::max(window->height() + 150, window->height() * 7 / 5));
    window->resize(grown);
    settle();
    if (gone(QStringLiteral("as it was grown"))) return result;
    // Read back from the window, as a maximum or fixed size can keep it from taking the size asked
    // for.
    result.largeSize = window->size();
    takeShown(window, name, options, QStringLiteral("large"), false, all, exempted);
    if (gone(QStringLiteral("grown"))) return result;
    const int dw = result.largeSize.width() - result.defaultSize.width();
    const int dh = result.largeSize.height() - result.defaultSize.height();
    if (dw >= 100 || dh >= 100) {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // Looked up anew by path, because the views noted earlier may have been replaced or
            // hidden as the window grew.
            QWidget* view = findByPath(window, it.key());
            if (!view || !view->isVisible()) continue;
            const QSize now = view->size();
            // A view is at fault only if it stays in both directions. More than 2 px of growth
            // either way is enough to pass: 400×300 becoming 403×300 is accepted, 402×302 is not.
            // A direction in which the window gained less than 100 px counts as followed.
            const bool followsWidth = dw < 100 || now.width() > it.value().width() + 2;
            const bool followsHeight = dh < 100 || now.height() > it.value().height() + 2;
            if (followsWidth || followsHeight) continue;
            FitFault f{FitKind::FixedView, it.key(),
                       QStringLiteral("stays %1×%2 px while the window grows from %3×%4 to %5×%6")
                           .arg(now.width())
                           .arg(now.height())
                           .arg(result.defaultSize.width())
                           .arg(result.defaultSize.height())
                           .arg(result.largeSize.width())
                           .arg(result.largeSize.height()),
                       QStringLiteral("large"), QString()};
            if (exempt(f, options.program, name, options.exemptions))
                exempted.insert(exemptKey(f));
            else
                all.append(f);
        }
    }
    save(QStringLiteral("large"));
    // The old size is put back before hiding, so that the window shows at it should the caller
    // show it again.
    window->resize(result.defaultSize);
    window->hide();
    // Checked whole: a window that goes when hidden is the caller's to see.
    settle();
    result.faults = all;
    result.exempted = int(exempted.size());
    return result;
}

// Tells whether measured text widths can be relied on: the fonts must be installed, and Japanese
// text in the application's font must really be drawn with one of them. On failure the reason goes
// to why, which may be null.
bool japaneseFontsPresent(QString* why)
{
    const QStringList families = QFontDatabase::families();
    QStringList missing;
    for (const char* f : {"IPAexGothic", "IPAexMincho", "IPAGothic", "IPAMincho"}) {
        if (!families.contains(QString::fromLatin1(f), Qt::CaseInsensitive))
            missing << QString::fromLatin1(f);
    }
    if (!missing.isEmpty()) {
        if (why)
            *why = QStringLiteral(
                       "fonts not installed: %1 (Debian packages fonts-ipafont and "
                       "fonts-ipaexfont)")
                       .arg(missing.join(QStringLiteral(", ")));
        return false;
    }
    // Japanese text in the application's font must be drawn with one of them, not a stand-in.
    QTextLayout layout(QStringLiteral("日本語の家計簿"), QApplication::font());
    // The layout must be given a line before it has any glyphs to report.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // There is a run for each font used, with the font that supplies the glyphs after any
    // substitution, which the name in QFont would not show. One run in a font outside the IPA
    // family is enough to fail.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!family.startsWith(QLatin1String("IPA"), Qt::CaseInsensitive)) {
            if (why) *why = QStringLiteral("Japanese text is drawn with %1").arg(family);
            return false;
        }
    }
    return true;
}

}  // namespace platform::uiprobe
