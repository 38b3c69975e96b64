/*
 * Opens the windows of one program one after another, has them looked at by checkWindow, and
 * gathers the findings into a ProgramReport that counts and prints them. A window comes from its
 * opener or the registry, is checked, is opened and checked again if it went away meanwhile, has
 * its known faults sorted out, and is closed before the next one opens. The exemption table goes
 * into the check itself, while the table of known faults is applied to its result afterwards.
 * layoutOf stands apart from that run: it writes a window's controls down as lines that can be
 * compared.
 */
#include "tests/lookfit/LookFitRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include "common/ui/WindowRegistry.h"
#include "platform/ui/Translations.h"

namespace lookfit {

using platform::uiprobe::FitFault;
using platform::uiprobe::FitKind;

int ProgramReport::faults() const
{
    int n = 0;
    for (const auto& r : results) n += int(r.faults.size());
    return n + int(notOpened.size()) + int(mended.size()) + int(standIns.size());
}

QString ProgramReport::text(const QString& program) const
{
    QString out;
    // Maps sorted by key, so the totals by kind come out in the same order in every run.
    QMap<QString, int> byKind;
    QMap<QString, int> windowsByKind;
    int failing = 0;
    for (const auto& r : results) {
        QSet<QString> kinds;
        for (const FitFault& f : r.faults) {
            const QString kind = platform::uiprobe::fitKindName(f.kind);
            // The texts go in through one arg call, so a %1 inside a control's name or detail is
            // printed as it is and not filled in by a later argument.
            out += QStringLiteral("%1 %2 %3 [%4] %5: %6\n")
                       .arg(program, r.window, kind, f.size, f.control, f.detail);
            ++byKind[kind];
            kinds.insert(kind);
        }
        // The set counts a window once for a kind: three faults of one kind in a window raise
        // byKind by 3 and windowsByKind by 1.
        for (const QString& k : kinds) ++windowsByKind[k];
        if (!r.faults.isEmpty()) ++failing;
    }
    int exempted = 0;
    for (const auto& r : results) exempted += r.exempted;
    // A window that did not open has no entry in results, so it is added to the failing ones here.
    out += QStringLiteral("%1: %2 windows checked, %3 with faults, %4 faults, %5 exempted")
               .arg(program)
               .arg(results.size())
               .arg(failing + int(notOpened.size()))
               .arg(faults())
               .arg(exempted);
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        out += QStringLiteral("; %1 %2 (in %3 windows)")
                   .arg(it.key())
                   .arg(it.value())
                   .arg(windowsByKind[it.key()]);
    out += QLatin1Char('\n');
    for (const QString& k : known) out += QStringLiteral("%1 KNOWN %2\n").arg(program, k);
    for (const QString& m : mended)
        out += QStringLiteral("%1 %2: listed as a fault still to mend, no longer found\n")
                   .arg(program, m);
    for (const QString& picture : standIns)
        out += QStringLiteral("%1 %2 StandIn [default] : a picture drawn as a stand-in\n")
                   .arg(program, picture);
    for (const QString& name : notOpened)
        out += QStringLiteral("%1 %2 NotOpened [default] : the window did not open\n")
                   .arg(program, name);
    if (!closedDialogs.isEmpty())
        out +=
            QStringLiteral("%1: dialogs the windows opened on their own, closed by the check: %2\n")
                .arg(program, closedDialogs.join(QStringLiteral(", ")));
    return out;
}

namespace {

// A control's name in its window: its object name, else its class and its place among its
// parent's children of that class, below its parent's name.
QString controlPath(const QWidget* window, const QWidget* w)
{
    // Built from the control upwards, each part put in front, and empty for the window itself. The
    // second unnamed QLabel in a frame named top becomes top/QLabel#1, as places count from 0.
    QStringList parts;
    for (const QWidget* at = w; at && at != window; at = at->parentWidget()) {
        QString part = at->objectName();
        if (part.isEmpty()) {
            int index = 0;
            if (const QObject* parent = at->parent()) {
                for (const QObject* sibling : parent->children()) {
                    if (sibling == at) break;
                    // Exactly the same class counts, so a sibling of a derived class does not
                    // shift the place. Adding an unnamed control before others of its class does
                    // change their paths.
                    if (sibling->metaObject() == at->metaObject()) ++index;
                }
            }
            part = QStringLiteral("%1#%2")
                       .arg(QString::fromLatin1(at->metaObject()->className()))
                       .arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

// The text a control shows of itself.
QString shownText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        // The tab titles become one text in tab order, such as 前半|後半.
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i) names << tabs->tabText(i);
        return names.join(u'|');
    }
    return {};
}

}  // namespace

QStringList layoutOf(const QWidget* window)
{
    QStringList lines;
    lines << QStringLiteral("window %1x%2").arg(window->width()).arg(window->height());
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Asks whether the control would show if the window did, so the window itself need not be
        // on screen; controls on a tab page that is turned away are left out.
        if (!w->isVisibleTo(window)) continue;
        // Measured from the window's own corner, so the lines do not depend on where the window
        // stands on the screen.
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        const QString text = shownText(w);
        QString line = QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(controlPath(window, w))
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
        if (!text.isEmpty())
            line += QStringLiteral(" \"%1\" %2px")
                        .arg(text)
                        .arg(QFontMetrics(w->font()).horizontalAdvance(text));
        lines << line;
        const auto* table = qobject_cast<const QTableView*>(w);
        // A table without a model keeps the line written above and gets no column or row lines.
        if (!table || !table->model()) continue;
        const QAbstractItemModel* model = table->model();
        QStringList widths;
        for (int c = 0; c < model->columnCount(); ++c)
            widths << QString::number(table->columnWidth(c));
        lines << QStringLiteral("  columns %1").arg(widths.join(u' '));
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->data(model->index(row, c)).toString();
            lines << QStringLiteral("  row %1 %2px: %3")
                         .arg(row)
                         .arg(table->rowHeight(row))
                         .arg(cells.join(u'|'));
        }
    }
    return lines;
}

QString pngFolder()
{
    const QString folder = QStringLiteral(SUITE_BINARY_DIR "/look-and-fit/");
    QDir().mkpath(folder);
    return folder;
}

namespace {

// A table in the exemption table's form beside the check; its lines that do not parse are
// warned about.
QList<platform::uiprobe::FitExemption> readTable(const char* name)
{
    QStringList errors;
    // Read at run time from the source folder fixed when the check was built, so a changed table
    // counts from the next run on.
    auto t = platform::uiprobe::readFitExemptions(
        QStringLiteral(SUITE_SOURCE_DIR "/tests/lookfit/") + QString::fromLatin1(name), &errors);
    for (const QString& e : errors) qWarning("%s: %s", name, qPrintable(e));
    return t;
}

}  // namespace

const QList<platform::uiprobe::FitExemption>& exemptions()
{
    // Read once, at the first call, and kept until the process ends: runProgram and shownReport
    // hand its address to the check's options, so it must outlive them.
    static const QList<platform::uiprobe::FitExemption> table = readTable("exemptions.tsv");
    return table;
}

const QList<platform::uiprobe::FitExemption>& knownFaults()
{
    static const QList<platform::uiprobe::FitExemption> table = readTable("known-faults.tsv");
    return table;
}

namespace {

// Moves the faults the table of faults still to mend names out of result, into report.
void sortOutKnown(const QString& program, platform::uiprobe::FitResult& result,
                  ProgramReport& report)
{
    // Narrowed to this program and window first, so that entries for other windows, or for one
    // that did not open, are not taken for mended here.
    QList<platform::uiprobe::FitExemption> forWindow;
    for (const auto& e : knownFaults())
        if (e.program.compare(program, Qt::CaseInsensitive) == 0 &&
            e.window.compare(result.window, Qt::CaseInsensitive) == 0)
            forWindow << e;
    QList<bool> hit(forWindow.size(), false);
    QList<FitFault> left;
    for (const FitFault& f : result.faults) {
        bool isKnown = false;
        // Goes on after a match on purpose: when two entries fit one fault both are marked as hit,
        // else the second would be named as mended. Each entry is tried in a list of its own, as
        // that tells which one matched.
        for (qsizetype i = 0; i < forWindow.size(); ++i) {
            if (platform::uiprobe::matches(f, program, result.window, {forWindow[i]})) {
                hit[i] = true;
                isKnown = true;
            }
        }
        if (isKnown)
            report.known << QStringLiteral("%1 %2 [%3] %4: %5")
                                .arg(result.window, platform::uiprobe::fitKindName(f.kind), f.size,
                                     f.control, f.detail);
        else
            left << f;
    }
    // With three faults and two entries, the first fitting two of the faults and the second none,
    // two faults go to known, one stays in the result and the second entry goes to mended: the
    // report counts 1 + 1 = 2.
    for (qsizetype i = 0; i < forWindow.size(); ++i)
        if (!hit[i])
            report.mended << QStringLiteral("%1 %2 %3")
                                 .arg(result.window, forWindow[i].control,
                                      platform::uiprobe::fitKindName(forWindow[i].kind));
    result.faults = left;
}

}  // namespace

// Needs a running QApplication, since it loads translations into it and processes its events. The
// windows are checked strictly in turn, because current, opening and options are shared by all of
// them.
ProgramReport runProgram(const ProgramRun& run)
{
    ProgramReport report;
    // Qt's own texts as every program of the suite loads them at its start.
    static const bool japanese = platform::ui::loadQtJapanese(*QCoreApplication::instance());
    if (!japanese)
        qWarning("Qt's Japanese translations are not installed: Qt's texts stay English");
    // One options object serves the whole run: what is set here holds for every window, and the
    // loop below sets the rest anew for each.
    platform::uiprobe::FitOptions options;
    options.program = run.program;
    options.pngFolder = pngFolder();
    options.exemptions = &exemptions();
    options.screen = run.screen;

    QPointer<QWidget> current;
    // Set while a window is being opened: what its opener opens is the window to check, even a
    // modal one, and not yet the window the guard knows.
    bool opening = false;
    // A dialog a window opens of itself while shown would wait for a person: the check closes
    // it and names it.
    QTimer guard;
    // The timer fires only while events are processed, including in a loop a window runs itself.
    // Its handler holds references to report, current and opening, so guard is declared after them
    // and is destroyed first.
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (opening) return;
        QWidget* modal = QApplication::activeModalWidget();
        // The window under check may itself be modal, and kept windows belong to the program:
        // neither is a stray dialog.
        if (!modal || modal == current || run.kept.contains(modal)) return;
        report.closedDialogs << (modal->objectName().isEmpty() ? modal->windowTitle()
                                                               : modal->objectName());
        // One tick deals with the topmost modal window; a dialog beneath it is met at a later
        // tick.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    guard.start();

    // A window as the program opens it: by its opener, else through the window registry.
    const auto open = [&](const QString& name) -> QPointer<QWidget> {
        // An opener may process events with its modal window already showing while current does
        // not point to it yet; without this flag the guard would reject that window.
        opening = true;
        QPointer<QWidget> w;
        bool custom = false;
        for (auto it = run.openers.cbegin(); it != run.openers.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                // An opener entry rules out the registry even when its function is null or returns
                // nothing; the window then ends up in notOpened.
                custom = true;
                if (it.value()) w = it.value()();
            }
        }
        if (!custom) w = common::WindowRegistry::Create(name, run.mainWindow);
        opening = false;
        return w;
    };

    // Every registered window, and the windows only an opener knows (the main window a
    // program's start opens itself).
    QStringList names = common::WindowRegistry::Names();
    for (auto it = run.openers.cbegin(); it != run.openers.cend(); ++it)
        if (!names.contains(it.key(), Qt::CaseInsensitive)) names << it.key();
    for (const QString& name : names) {
        if (run.notWindows.contains(name)) continue;
        QPointer<QWidget> w = open(name);
        if (!w) {
            report.notOpened << name;
            continue;
        }
        const bool main = w == run.mainWindow || run.kept.contains(w);
        // Set before the check processes events, so that the guard spares a modal window. As a
        // QPointer it turns null by itself when the window is deleted.
        current = w;
        // Must be read before the window flag is set below: from then on isWindow() is true and a
        // view meant to sit inside the main window could no longer be told apart.
        options.embedded = !w->isWindow() || run.shownInside.contains(name, Qt::CaseInsensitive);
        options.main = run.mainWindow;
        if (!w->isWindow()) w->setWindowFlag(Qt::Window);
        // A tab window is seen inside the main window, under its own name.
        const QString shownName = main || w->objectName().isEmpty() ? name : w->objectName();
        QList<platform::uiprobe::PictureSpot> spots;
        for (auto it = run.pictures.cbegin(); it != run.pictures.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) spots = it.value();
        options.pictures = spots;
        // Emptied first, as the options still hold the hooks of the window checked before; the
        // same goes for wholeTexts below.
        options.paintHooks.clear();
        for (auto it = run.paintHooks.cbegin(); it != run.paintHooks.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) options.paintHooks = it.value();
        options.modes = run.modes.value(name);
        options.wholeTexts.clear();
        for (auto it = run.wholeTexts.cbegin(); it != run.wholeTexts.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) options.wholeTexts = it.value();
        platform::uiprobe::FitResult result = platform::uiprobe::checkWindow(w, shownName, options);
        if (result.closed) {
            // A window that went while it was looked at is opened again as a person opens it
            // again, and checked once more; going a second time is a fault of the window.
            QApplication::processEvents();
            w = open(name);
            current = w;
            // If nothing opens the second time, the first result stands with its closed mark.
            // Otherwise the second check replaces it entirely, faults included.
            if (w) {
                if (!w->isWindow()) w->setWindowFlag(Qt::Window);
                result = platform::uiprobe::checkWindow(w, shownName, options);
            }
        }
        report.results << result;
        // Works on the entry inside the report; the reference stays valid because sortOutKnown
        // adds to known and mended but not to results.
        sortOutKnown(run.program, report.results.last(), report);
        // Runs while the window is still there, for kept windows too. A closer may delete the
        // window, which is why current is tested again next.
        for (auto it = run.closers.cbegin(); it != run.closers.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0 && it.value()) it.value()();
        if (current && !main) {
            // Closed as a person closes it, so that what it set up while open (a modal state,
            // its place in the program's window list) is put back, then thrown away.
            current->close();
            QApplication::processEvents();
            // Still there when it refused to close, is not deleted on closing, or its deletion is
            // only pending. Deleting it directly is fine in the last case too, as Qt drops the
            // events posted to a deleted object.
            if (current) {
                current->hide();
                delete current.data();
            }
        }
        current = nullptr;
        QApplication::processEvents();
    }
    for (const QString& path : run.standInLists) {
        QFile list(path);
        // A list that cannot be opened adds no faults.
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (const QByteArray& line : list.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                report.standIns << QFileInfo(path).dir().filePath(
                    QString::fromUtf8(line.trimmed()));
    }
    return report;
}

QString shownReport(QWidget* window, const QString& program, const QString& name,
                    const QList<platform::uiprobe::PaintHook>& hooks)
{
    // Neither opens nor closes the window and sets no PNG folder. The table of known faults is not
    // applied, so a fault listed there is printed and counted like any other.
    platform::uiprobe::FitOptions options;
    options.paintHooks = hooks;
    options.program = program;
    options.exemptions = &exemptions();
    options.embedded = true;
    ProgramReport report;
    report.results << platform::uiprobe::checkShownWindow(window, name, options);
    return report.text(program);
}

}  // namespace lookfit
