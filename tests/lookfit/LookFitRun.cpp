#include "tests/lookfit/LookFitRun.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "common/ui/WindowRegistry.h"

namespace lookfit {

using platform::uiprobe::FitFault;
using platform::uiprobe::FitKind;

int ProgramReport::faults() const
{
    int n = 0;
    for (const auto& r : results) n += int(r.faults.size());
    return n;
}

QString ProgramReport::text(const QString& program) const
{
    QString out;
    QMap<QString, int> byKind;
    QMap<QString, int> windowsByKind;
    int failing = 0;
    for (const auto& r : results) {
        QSet<QString> kinds;
        for (const FitFault& f : r.faults) {
            const QString kind = platform::uiprobe::fitKindName(f.kind);
            out += QStringLiteral("%1 %2 %3 [%4] %5: %6\n")
                       .arg(program, r.window, kind, f.size, f.control, f.detail);
            ++byKind[kind];
            kinds.insert(kind);
        }
        for (const QString& k : kinds) ++windowsByKind[k];
        if (!r.faults.isEmpty()) ++failing;
    }
    int exempted = 0;
    for (const auto& r : results) exempted += r.exempted;
    out += QStringLiteral("%1: %2 windows checked, %3 with faults, %4 faults, %5 exempted")
               .arg(program)
               .arg(results.size())
               .arg(failing)
               .arg(faults())
               .arg(exempted);
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        out += QStringLiteral("; %1 %2 (in %3 windows)")
                   .arg(it.key())
                   .arg(it.value())
                   .arg(windowsByKind[it.key()]);
    out += QLatin1Char('\n');
    if (!notOpened.isEmpty())
        out += QStringLiteral("%1: not opened: %2\n")
                   .arg(program, notOpened.join(QStringLiteral(", ")));
    if (!closedDialogs.isEmpty())
        out +=
            QStringLiteral("%1: dialogs the windows opened on their own, closed by the check: %2\n")
                .arg(program, closedDialogs.join(QStringLiteral(", ")));
    return out;
}

QString pngFolder()
{
    const QString folder = QStringLiteral(SUITE_BINARY_DIR "/look-and-fit/");
    QDir().mkpath(folder);
    return folder;
}

const QList<platform::uiprobe::FitExemption>& exemptions()
{
    static const QList<platform::uiprobe::FitExemption> table = [] {
        QStringList errors;
        auto t = platform::uiprobe::readFitExemptions(
            QStringLiteral(SUITE_SOURCE_DIR "/tests/lookfit/exemptions.tsv"), &errors);
        for (const QString& e : errors) qWarning("exemptions.tsv: %s", qPrintable(e));
        return t;
    }();
    return table;
}

ProgramReport runProgram(const ProgramRun& run)
{
    ProgramReport report;
    platform::uiprobe::FitOptions options;
    options.program = run.program;
    options.pngFolder = pngFolder();
    options.exemptions = &exemptions();

    QPointer<QWidget> current;
    // A dialog a window opens of itself while shown would wait for a person: the check closes
    // it and names it.
    QTimer guard;
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == current) return;
        report.closedDialogs << (modal->objectName().isEmpty() ? modal->windowTitle()
                                                               : modal->objectName());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    guard.start();

    // Every registered window, and the windows only an opener knows (the main window a
    // program's start opens itself).
    QStringList names = common::WindowRegistry::Names();
    for (auto it = run.openers.cbegin(); it != run.openers.cend(); ++it)
        if (!names.contains(it.key(), Qt::CaseInsensitive)) names << it.key();
    for (const QString& name : names) {
        QWidget* w = nullptr;
        bool custom = false;
        for (auto it = run.openers.cbegin(); it != run.openers.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                custom = true;
                if (it.value()) w = it.value()();
            }
        }
        if (!custom) w = common::WindowRegistry::Create(name, run.mainWindow);
        if (!w) {
            report.notOpened << name;
            continue;
        }
        const bool main = w == run.mainWindow || run.kept.contains(w);
        current = main ? nullptr : w;
        if (!w->isWindow()) w->setWindowFlag(Qt::Window);
        // A tab window is seen inside the main window, under its own name.
        const QString shownName = main || w->objectName().isEmpty() ? name : w->objectName();
        QList<platform::uiprobe::PictureSpot> spots;
        for (auto it = run.pictures.cbegin(); it != run.pictures.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) spots = it.value();
        options.pictures = spots;
        report.results << platform::uiprobe::checkWindow(w, shownName, options);
        for (auto it = run.closers.cbegin(); it != run.closers.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0 && it.value()) it.value()();
        if (current && !main) {
            current->hide();
            delete current.data();
        }
        QApplication::processEvents();
    }
    return report;
}

}  // namespace lookfit
