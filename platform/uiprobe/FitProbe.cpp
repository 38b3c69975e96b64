#include "platform/uiprobe/FitProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QWidget>

#include "platform/uiprobe/LookAndFit.h"

namespace platform::uiprobe {
namespace {

QJsonObject failure(const QString& why) { return QJsonObject{{"ok", false}, {"error", why}}; }

// The table at the request's field, empty when the field is not given. The path comes from the
// probe's peer: only an absolute path of a table that reads whole is used.
bool readTable(const QJsonObject& request, const char* field, QList<FitExemption>* table,
               QString* error)
{
    const QString path = request.value(QLatin1String(field)).toString();
    if (path.isEmpty()) return true;
    if (!QDir::isAbsolutePath(path)) {
        *error = QStringLiteral("relative table: ") + path;
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no table: ") + path;
        return false;
    }
    QStringList errors;
    *table = readFitExemptions(path, &errors);
    if (!errors.isEmpty()) {
        *error = path + QStringLiteral(": ") + errors.join(QStringLiteral("; "));
        return false;
    }
    return true;
}

// The tables name a page's controls from the page, as the page alone is checked; inside its
// main window a control's path runs through the main window's frame to the page. Each entry is
// also taken as naming its controls below a widget of its window's name anywhere in the
// window (an overlap's other control likewise), so a page checked under its own name in the
// main window meets its entries.
void takeAsPages(QList<FitExemption>* table)
{
    const qsizetype given = table->size();
    for (qsizetype i = 0; i < given; ++i) {
        FitExemption inside = table->at(i);
        const QString below = QStringLiteral("*/") + inside.window + QLatin1Char('/');
        inside.control = below + inside.control;
        if (inside.kind == FitKind::Overlap && inside.covers != QLatin1String("*"))
            inside.covers = below + inside.covers;
        table->append(inside);
    }
}

}  // namespace

QJsonObject fitReport(QWidget* window, const QString& program, const QJsonObject& request)
{
    QList<FitExemption> exemptions, known;
    QString error;
    if (!readTable(request, "exemptions", &exemptions, &error) ||
        !readTable(request, "known", &known, &error))
        return failure(error);
    takeAsPages(&exemptions);
    takeAsPages(&known);
    const QString name = request.value("as").toString().isEmpty() ? window->objectName()
                                                                  : request.value("as").toString();
    FitOptions options;
    options.program = program;
    options.exemptions = &exemptions;
    if (request.contains("screen")) {
        const QJsonObject screen = request.value("screen").toObject();
        options.screen = QSize(screen.value("w").toInt(), screen.value("h").toInt());
    }
    for (const QJsonValue& text : request.value("texts").toArray())
        options.wholeTexts << text.toString();
    for (const QJsonValue& mode : request.value("modes").toArray())
        options.modes << mode.toString();
    const FitResult result = checkShownWindow(window, name, options);
    QJsonArray faults, knownFaults;
    for (const FitFault& f : result.faults) {
        if (matches(f, program, name, known)) {
            knownFaults.append(
                QStringLiteral("%1 %2: %3").arg(fitKindName(f.kind), f.control, f.detail));
            continue;
        }
        faults.append(QJsonObject{
            {"kind", fitKindName(f.kind)}, {"control", f.control}, {"detail", f.detail}});
    }
    return QJsonObject{{"ok", true},
                       {"window", name},
                       {"w", window->width()},
                       {"h", window->height()},
                       {"faults", faults},
                       {"known", knownFaults},
                       {"exempted", result.exempted}};
}

}  // namespace platform::uiprobe
