#include "platform/uiprobe/LookAndFitRules.h"

#include <cxxabi.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/text/LineBreak.h"
#include "platform/ui/LineInBox.h"
#include "platform/ui/SystemFrame.h"
#include "platform/uiprobe/PaintedText.h"

namespace platform::uiprobe::rules {

namespace {

QString shortText(const QString& text) { return text.simplified().left(40); }

// Where in control a text sits: the cell of a grid, else nothing.
QString placeOf(QWidget* control, const QRectF& box)
{
    QWidget* view = control->parentWidget();
    auto* items = qobject_cast<QAbstractItemView*>(view);
    if (!items || items->viewport() != control) return {};
    const QModelIndex at = items->indexAt(box.center().toPoint());
    if (!at.isValid()) return {};
    return QStringLiteral(" in cell %1,%2").arg(at.row()).arg(at.column());
}

// The control whose path a fault names: the view, not its viewport.
QWidget* named(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent);
        area && area->viewport() == control)
        return parent;
    return control;
}

// The box of a caption text as its control draws it, in the control's parent.
QRectF captionBox(QWidget* w, const QString& text)
{
    const QFontMetrics fm = w->fontMetrics();
    const QRect r = w->geometry();
    const int width = std::min(r.width(), fm.horizontalAdvance(text));
    const int height = std::min(r.height(), fm.height());
    Qt::Alignment align = Qt::AlignCenter;
    if (auto* label = qobject_cast<QLabel*>(w)) align = label->alignment();
    qreal x = r.left();
    if (align & Qt::AlignHCenter)
        x = r.left() + (r.width() - width) / 2.0;
    else if (align & Qt::AlignRight)
        x = r.right() - width;
    qreal y = r.top() + (r.height() - height) / 2.0;
    if (align & Qt::AlignTop)
        y = r.top();
    else if (align & Qt::AlignBottom)
        y = r.bottom() - height;
    // The line box's top and bottom are mostly empty: only the glyphs' core counts.
    return QRectF(x + 1, y + height * 0.2, width - 2, height * 0.6);
}

bool crosses(const QLineF& line, const QRectF& box)
{
    if (line.x1() == line.x2()) {
        const qreal top = std::min(line.y1(), line.y2()), bottom = std::max(line.y1(), line.y2());
        return line.x1() > box.left() && line.x1() < box.right() && top < box.bottom() &&
               bottom > box.top();
    }
    if (line.y1() == line.y2()) {
        const qreal left = std::min(line.x1(), line.x2()), right = std::max(line.x1(), line.x2());
        return line.y1() > box.top() && line.y1() < box.bottom() && left < box.right() &&
               right > box.left();
    }
    return false;
}

void add(QList<FitFault>& out, FitKind kind, const QWidget* w, const QString& detail,
         const QString& text = {})
{
    out.append(FitFault{kind, w ? controlPath(w) : QString(), detail, QString(), text});
}

// The cell of a grid a text sits in, with the cell's whole text ("3,4 クリスマス・イブ"), else
// nothing: what an exemption of a grid's cut text names.
QString cellOf(QWidget* control, const QRectF& box)
{
    auto* items = qobject_cast<QAbstractItemView*>(control->parentWidget());
    if (!items || items->viewport() != control || !items->model()) return {};
    const QModelIndex at = items->indexAt(box.center().toPoint());
    if (!at.isValid()) return {};
    return QStringLiteral("%1,%2 %3")
        .arg(at.row())
        .arg(at.column())
        .arg(items->model()->data(at).toString());
}

}  // namespace

bool paintsItself(const QWidget* w)
{
    if (qobject_cast<const QAbstractItemView*>(w)) return true;
    // By the object's own type: a class of the suite without a meta-object of its own names
    // its Qt base there.
    const char* mangled = typeid(*w).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const bool qt = status == 0 && name && name[0] == 'Q';
    std::free(name);
    return !qt;
}

namespace {

// The texts of picture, painted on a control of size whole, that its room cuts or that were
// shortened with "…". A scrolled view's own edges hide what its scroll bars bring into view; a
// text wholly outside its room counts only where nothing scrolls it in (outside).
void checkTexts(QList<FitFault>& out, const PaintedPicture& picture, QWidget* painted,
                const QSizeF& size, bool scrolled, bool sideways, bool outside)
{
    const QRectF whole(QPointF(0, 0), size);
    QSet<QString> said;
    for (const PaintedText& t : picture.texts) {
        if (said.contains(t.text)) continue;
        const QRectF shows = t.box.intersected(t.room);
        if (shows.isEmpty() && !outside) continue;
        QString why;
        const QString text = t.text.trimmed();
        // A picture drawn by a library (a chart's label) may shorten with three full stops.
        if (text.endsWith(QChar(0x2026)) || text == QStringLiteral("...") ||
            (outside && text.endsWith(QStringLiteral("..."))))
            why = QStringLiteral("is painted shortened");
        const qreal hiddenLeft = t.room.left() - t.box.left();
        const qreal hiddenRight = t.box.right() - t.room.right();
        const bool atEdgeRight = scrolled && t.room.right() >= whole.right() - 1;
        const bool atEdgeLeft = scrolled && t.room.left() <= 1;
        if (why.isEmpty() && ((hiddenRight > 1.5 && !(atEdgeRight && sideways)) ||
                              (hiddenLeft > 1.5 && !(atEdgeLeft && sideways))))
            why = QStringLiteral("needs %1 px, shows %2")
                      .arg(qRound(t.box.width()))
                      .arg(qRound(std::max<qreal>(0, shows.width())));
        const qreal slack = std::max<qreal>(2, t.box.height() * 0.2);
        const bool atEdgeV =
            scrolled && (t.room.bottom() >= whole.bottom() - 1 || t.room.top() <= 1);
        if (why.isEmpty() && !atEdgeV &&
            (t.box.bottom() - t.room.bottom() > slack || t.room.top() - t.box.top() > slack))
            why = QStringLiteral("needs %1 px in height, shows %2")
                      .arg(qRound(t.box.height()))
                      .arg(qRound(std::max<qreal>(0, shows.height())));
        if (why.isEmpty()) continue;
        said.insert(t.text);
        const QString cell = cellOf(painted, t.box);
        add(out, FitKind::CutText, named(painted),
            QStringLiteral("painted \"%1\"%2 %3")
                .arg(shortText(t.text), placeOf(painted, t.box), why),
            cell.isEmpty() ? t.text : cell + QStringLiteral(": ") + t.text);
    }
}

// The part of a painted text its glyphs fill (the line box's top and bottom are mostly empty),
// as far as it shows.
QRectF coreOf(const PaintedText& t)
{
    return QRectF(t.box.left(), t.box.top() + t.box.height() * 0.2, t.box.width(),
                  t.box.height() * 0.6)
        .intersected(t.room);
}

// Texts of picture painted over each other (a day label into the next one, two legends run
// together): their glyphs' cores, as far as each shows, cross by more than two pixels both
// ways. The same text painted twice a pixel or two apart is a shadow or a bold stroke.
void checkTextOverlaps(QList<FitFault>& out, const PaintedPicture& picture, QWidget* painted)
{
    struct Shown
    {
        QString text;
        QRectF box;
        QRectF core;
    };
    QList<Shown> shown;
    for (const PaintedText& t : picture.texts) {
        const QRectF core = coreOf(t);
        if (core.isEmpty() || t.text.trimmed().isEmpty()) continue;
        shown << Shown{t.text, t.box, core};
    }
    std::sort(shown.begin(), shown.end(),
              [](const Shown& a, const Shown& b) { return a.core.left() < b.core.left(); });
    QSet<QString> said;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (b.core.left() >= a.core.right()) break;
            const QRectF both = a.core.intersected(b.core);
            if (both.width() <= 2 || both.height() <= 2) continue;
            if (a.text == b.text && std::abs(a.box.left() - b.box.left()) <= 2 &&
                std::abs(a.box.top() - b.box.top()) <= 2)
                continue;
            const QString pair = a.text + QStringLiteral(" / ") + b.text;
            if (said.contains(pair)) continue;
            said.insert(pair);
            add(out, FitKind::Overlap, named(painted),
                QStringLiteral("painted \"%1\" overlaps painted \"%2\" by %3×%4 px")
                    .arg(shortText(a.text), shortText(b.text))
                    .arg(qRound(both.width()))
                    .arg(qRound(both.height())),
                pair);
        }
    }
}

// Texts of picture run through by a stroke it paints (a leader or an underline of another
// label): a stroke crosses a text's glyphs' core, as far as it shows, by more than two pixels.
// A label's own underline lies below its core.
void checkCrossings(QList<FitFault>& out, const PaintedPicture& picture, QWidget* painted)
{
    QSet<QString> said;
    for (const PaintedText& t : picture.texts) {
        const QRectF core = coreOf(t);
        if (core.isEmpty() || t.text.trimmed().isEmpty()) continue;
        if (said.contains(t.text)) continue;
        for (const QLineF& stroke : picture.strokes) {
            const qreal inside = platform::ui::lengthInside(stroke, core);
            if (inside <= 2) continue;
            said.insert(t.text);
            add(out, FitKind::Overlap, named(painted),
                QStringLiteral("painted \"%1\" is crossed by a line painted from %2,%3 to %4,%5 "
                               "for %6 px")
                    .arg(shortText(t.text))
                    .arg(qRound(stroke.x1()))
                    .arg(qRound(stroke.y1()))
                    .arg(qRound(stroke.x2()))
                    .arg(qRound(stroke.y2()))
                    .arg(qRound(inside)),
                t.text + QStringLiteral(" / (line)"));
            break;
        }
    }
}

void checkRecorded(QList<FitFault>& out, const PaintedPicture& picture, QWidget* control)
{
    checkTexts(out, picture, control, control->size(), false, false, true);
    checkTextOverlaps(out, picture, control);
    checkCrossings(out, picture, control);
}

}  // namespace

void checkDrawing(QList<FitFault>& out, QWidget* control,
                  const std::function<void(QPainter&, const QSize&)>& draw)
{
    if (!control || control->width() <= 0 || control->height() <= 0) return;
    checkRecorded(out, recordDrawing(control->size(), control, draw), control);
}

void checkPictureDrawings(QList<FitFault>& out, QWidget* window)
{
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* w : controls) {
        if (w->window() != window || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        QObject* drawing = w->findChild<QObject*>(QStringLiteral("lumora6_pictureDrawing"),
                                                  Qt::FindDirectChildrenOnly);
        if (!drawing) continue;
        QRect place;
        if (!QMetaObject::invokeMethod(drawing, "place", Qt::DirectConnection,
                                       Q_RETURN_ARG(QRect, place)) ||
            place.isEmpty())
            continue;
        const PaintedPicture picture = recordDrawing(w->size(), w, [&](QPainter& p, const QSize&) {
            // The picture shows in its place and no further: its own edge cuts its texts.
            p.setClipRect(place);
            p.translate(place.topLeft());
            QMetaObject::invokeMethod(drawing, "draw", Qt::DirectConnection, Q_ARG(QPainter*, &p),
                                      Q_ARG(QSize, place.size()));
        });
        checkRecorded(out, picture, w);
    }
}

void checkPainted(QList<FitFault>& out, QWidget* control)
{
    QWidget* painted = control;
    bool scrolled = false;
    bool sideways = false;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        painted = area->viewport();
        scrolled = true;
        // A view scrolls sideways by its own bar, or, with its bar hidden, along with another
        // view beside it (a list's heading grid over its rows): either way its content is
        // wider than its room and the bar's range brings the rest in.
        const QScrollBar* bar = area->horizontalScrollBar();
        sideways = bar && (bar->isVisible() || bar->maximum() > 0);
    }
    if (!painted || !painted->isVisible()) return;
    const PaintedPicture picture = recordPainting(painted);
    checkTexts(out, picture, painted, painted->size(), scrolled, sideways, false);
    checkTextOverlaps(out, picture, painted);
    // Lines a control paints through its children's captions.
    if (picture.lines.isEmpty() || scrolled) return;
    for (QObject* o : control->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisible() || w->isWindow()) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        text.remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty() || text.contains(QLatin1Char('\n'))) continue;
        const QRectF box = captionBox(w, text);
        for (const QLineF& line : picture.lines) {
            if (!crosses(line, box)) continue;
            add(out, FitKind::Overlap, w,
                QStringLiteral("caption \"%1\" is crossed by a line %2 paints")
                    .arg(shortText(text), controlPath(control).isEmpty()
                                              ? QStringLiteral("the window")
                                              : controlPath(control)));
            break;
        }
    }
}

void checkCombo(QList<FitFault>& out, QWidget* w)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || combo->isEditable()) return;
    // Blanks after the text are not seen: only what a person reads is measured.
    QString text = combo->currentText();
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (text.isEmpty()) return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.currentText = combo->currentText();
    opt.editable = false;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const int need = combo->fontMetrics().horizontalAdvance(text);
    if (need > field.width() + 1)
        add(out, FitKind::CutText, combo,
            QStringLiteral("list's text \"%1\" needs %2 px, has %3")
                .arg(shortText(text))
                .arg(need)
                .arg(field.width()),
            text);
}

namespace {

// The texts Qt and the window system give in English when nobody gives them in Japanese.
const QStringList& englishTexts()
{
    static const QStringList t = {
        // "OK" is the suite's own wording on its buttons, as in every Japanese program.
        QStringLiteral("yes"),
        QStringLiteral("no"),
        QStringLiteral("cancel"),
        QStringLiteral("close"),
        QStringLiteral("apply"),
        QStringLiteral("help"),
        QStringLiteral("open"),
        QStringLiteral("save"),
        QStringLiteral("discard"),
        QStringLiteral("abort"),
        QStringLiteral("retry"),
        QStringLiteral("ignore"),
        QStringLiteral("reset"),
        QStringLiteral("print"),
        QStringLiteral("look in"),
        QStringLiteral("file name"),
        QStringLiteral("files of type"),
        QStringLiteral("yes to all"),
        QStringLiteral("no to all"),
        QStringLiteral("save all"),
        QStringLiteral("restore defaults"),
        QStringLiteral("choose"),
        QStringLiteral("directory"),
        QStringLiteral("back"),
        QStringLiteral("forward"),
        QStringLiteral("properties"),
        QStringLiteral("page setup"),
        QStringLiteral("printer"),
        QStringLiteral("copies"),
        QStringLiteral("select all"),
        QStringLiteral("parent directory"),
        QStringLiteral("new folder"),
        QStringLiteral("create new folder"),
        QStringLiteral("detail view"),
        QStringLiteral("list view"),
        QStringLiteral("name"),
        QStringLiteral("size"),
        QStringLiteral("date modified")};
    return t;
}

bool english(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(':')) ||
           text.endsWith(QChar(0x2026)))
        text.chop(1);
    return englishTexts().contains(text.trimmed().toLower());
}

}  // namespace

void checkWording(QList<FitFault>& out, QWidget* window, bool titled)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible()) continue;
        QStringList texts;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
        for (const QString& t : texts)
            if (english(t))
                add(out, FitKind::Wording, w,
                    QStringLiteral("shows the English text \"%1\"").arg(shortText(t)));
    }
    if (!titled) return;
    const QString title = window->windowTitle();
    const QString program = QCoreApplication::applicationName();
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    static const QRegularExpression fileName(
        QStringLiteral("\\.(exe|dll|ocx|bin|so|py|sh)\\b|_tests\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (title.trimmed().isEmpty())
        out.append({FitKind::Wording,
                    QString(),
                    QStringLiteral("has no title: the window system shows the program file's name"),
                    {},
                    {}});
    else if (english(title) || fileName.match(title).hasMatch() ||
             (!program.isEmpty() && title.contains(program, Qt::CaseInsensitive)) ||
             (!file.isEmpty() && title.contains(file, Qt::CaseInsensitive)))
        out.append({FitKind::Wording,
                    QString(),
                    QStringLiteral("title \"%1\" is English or names a program file")
                        .arg(shortText(title)),
                    {},
                    {}});
}

namespace {

// Where a window may stand: the work area (without the panels the window system keeps) of the
// screen it is shown on. A screen smaller than the smallest screen the windows must fit (the
// panel's wider layout seen on a narrower test screen) stands for a screen of that size.
QRect workArea(const QWidget* window, const QSize& screen)
{
    const QScreen* on = window->screen();
    if (!on || on->geometry().width() < screen.width() || on->geometry().height() < screen.height())
        return QRect(on ? on->geometry().topLeft() : QPoint(0, 0), screen);
    return on->availableGeometry();
}

}  // namespace

void checkPlacement(QList<FitFault>& out, QWidget* window, const QSize& screen, QWidget* main)
{
    if (!window->isWindow()) return;
    const bool modal = window->isModal() || window->windowModality() != Qt::NonModal;
    if (modal) {
        QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QWindow* handle = window->windowHandle();
        QWindow* transient = handle ? handle->transientParent() : nullptr;
        if (!owner && main && main != window && main->isVisible())
            out.append({FitKind::Modal,
                        QString(),
                        QStringLiteral("is modal but has no owner window while %1 is shown")
                            .arg(main->objectName()),
                        {},
                        {}});
        else if (owner && owner->isVisible() && (!transient || transient != owner->windowHandle()))
            out.append({FitKind::Modal,
                        QString(),
                        QStringLiteral("is modal but does not stand over its owner %1")
                            .arg(owner->objectName()),
                        {},
                        {}});
    }
    if (screen.isEmpty()) return;
    // The frame the window system shows, not Qt's idea of it, which can lag behind a busy
    // window manager's framing.
    const QRect frame = platform::ui::systemFrameGeometry(window);
    if (frame.width() > screen.width() || frame.height() > screen.height())
        out.append({FitKind::Outside,
                    QString(),
                    QStringLiteral("is %1×%2, larger than the smallest screen %3×%4")
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(screen.width())
                        .arg(screen.height()),
                    {},
                    {}});
    else if (const QRect area = workArea(window, screen); !area.contains(frame))
        out.append({FitKind::Outside,
                    QString(),
                    QStringLiteral("lies at %1,%2 %3×%4, outside the screen's work area %5,%6 "
                                   "%7×%8")
                        .arg(frame.x())
                        .arg(frame.y())
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height()),
                    {},
                    {}});
}

void checkSideways(QList<FitFault>& out, QWidget* window)
{
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        if (view->window() != window || !view->isVisible()) continue;
        QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view)) header = table->horizontalHeader();
        if (auto* tree = qobject_cast<QTreeView*>(view)) header = tree->header();
        QScrollBar* bar = view->horizontalScrollBar();
        if (!header || !bar || !bar->isVisible()) continue;
        const int need = header->length();
        const int room = view->viewport()->width();
        // Columns far wider than the room are meant to scroll (a year of months, 42 address
        // items); columns a quarter wider at most were meant to show whole.
        if (need <= room || need * 4 > room * 5) continue;
        add(out, FitKind::CutText, view,
            QStringLiteral("needs a sideways scroll bar at the window's default size: %1 px of "
                           "columns in %2 px")
                .arg(need)
                .arg(room));
    }
}

void checkEdges(QList<FitFault>& out, QWidget* window)
{
    const QRect room = window->rect();
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window || !button->isVisibleTo(window)) continue;
        const auto* push = qobject_cast<QPushButton*>(button);
        const auto* tool = qobject_cast<QToolButton*>(button);
        if (!(push && !push->isFlat()) && !(tool && !tool->autoRaise())) continue;
        const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
        // Inside the window only: what lies past its edge is the Outside rule's.
        if (!room.contains(at)) continue;
        QStringList edges;
        if (at.right() == room.right()) edges << QStringLiteral("right");
        if (at.bottom() == room.bottom()) edges << QStringLiteral("bottom");
        if (edges.isEmpty()) continue;
        add(out, FitKind::Outside, button,
            QStringLiteral("lies on the window's %1: its border meets the window frame")
                .arg(edges.size() > 1 ? QStringLiteral("right and bottom edges")
                                      : edges.first() + QStringLiteral(" edge")));
    }
}

void checkWholeTexts(QList<FitFault>& out, QWidget* window, const QStringList& texts)
{
    if (texts.isEmpty()) return;
    const QList<QString> painted = paintedTexts(window);
    for (const QString& want : texts) {
        const bool whole = std::any_of(painted.begin(), painted.end(),
                                       [&](const QString& p) { return p.contains(want); });
        if (whole) continue;
        QString part;
        for (const QString& p : painted) {
            for (int n = int(want.size()) - 1; n >= 2 && part.isEmpty(); --n)
                if (p.contains(want.left(n))) part = p;
        }
        out.append(
            {FitKind::CutText,
             QString(),
             part.isEmpty()
                 ? QStringLiteral("\"%1\" is not shown").arg(want)
                 : QStringLiteral("\"%1\" is shown only as \"%2\"").arg(want, shortText(part)),
             {},
             {}});
    }
}

void checkCaptions(QList<FitFault>& out, QWidget* window)
{
    for (auto* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !b->isVisible() || b->width() <= 0 || b->height() <= 0)
            continue;
        const bool option = qobject_cast<QRadioButton*>(b) != nullptr;
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        if (!option && !check && !qobject_cast<QPushButton*>(b)) continue;
        if (b->objectName().startsWith(QLatin1String("qt_"))) continue;
        // A box in a grid's cell is captioned by its column's header.
        bool inCell = false;
        for (QWidget* p = b->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p)) inCell = true;
        if (inCell) continue;
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty() || !b->icon().isNull()) continue;
        if (paintsItself(b)) {
            const PaintedPicture painted = recordPainting(b);
            if (!painted.texts.isEmpty() || painted.pictures > 0) continue;
        }
        add(out, FitKind::NoCaption, b,
            QStringLiteral("%1 has neither a caption nor an icon")
                .arg(option  ? QStringLiteral("option box")
                     : check ? QStringLiteral("check box")
                             : QStringLiteral("push button")));
    }
}

namespace {

// Japanese marks only: a Latin text's "." or ")" at a line's head (".csv", "1)") is not one.
bool japaneseMark(QChar c) { return c.unicode() > 0x7f; }

}  // namespace

void checkLineBreaks(QList<FitFault>& out, QWidget* window)
{
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->window() != window || !label->isVisible() || label->text().isEmpty()) continue;
        if (!label->pixmap().isNull() || label->movie()) continue;
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        doc.setDefaultTextOption(option);
        if (rich)
            doc.setHtml(label->text());
        else
            doc.setPlainText(label->text());
        if (label->wordWrap()) {
            const int m = label->margin();
            int indent = label->indent();
            if (indent < 0)
                indent = label->frameWidth() > 0
                             ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                             : 0;
            doc.setTextWidth(std::max(1, label->contentsRect().width() - 2 * m - indent));
        }
        // The document lays its lines out when it is first measured.
        (void)doc.size();
        // Every line as it shows, and whether a line break of the text itself starts it.
        struct Line
        {
            QString text;
            bool given;
        };
        QList<Line> lines;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QString all = block.text();
            if (!layout) continue;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int start = line.textStart();
                QString text = all.mid(start, line.textLength());
                while (!text.isEmpty() && (text.back().isSpace() || text.back() == QChar(0x2028)))
                    text.chop(1);
                const bool given = i == 0 || (start > 0 && all.at(start - 1) == QChar(0x2028));
                if (given)
                    while (!text.isEmpty() && text.front().isSpace()) text.remove(0, 1);
                lines << Line{text, given};
            }
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.text.isEmpty()) continue;
            const QChar head = line.text.front();
            const QChar tail = line.text.back();
            QString why;
            // A line the text starts itself with "・" is an item of a list.
            if (i > 0 && japaneseMark(head) && text::mayNotBeginLine(head) &&
                !(line.given && head == QChar(0x30FB)))
                why = QStringLiteral("begins with \"%1\"").arg(head);
            else if (i + 1 < lines.size() && japaneseMark(tail) && text::mayNotEndLine(tail))
                why = QStringLiteral("ends with \"%1\"").arg(tail);
            if (why.isEmpty()) continue;
            add(out, FitKind::LineBreak, label,
                QStringLiteral("line %1 \"%2\" of the label %3%4")
                    .arg(i + 1)
                    .arg(shortText(line.text), why,
                         line.given ? QString() : QStringLiteral(" where it wraps")),
                line.text);
        }
    }
}

}  // namespace platform::uiprobe::rules
