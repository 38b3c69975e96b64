#include "platform/probehook/ProbeHook.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/starttrace/StartTrace.h"

namespace platform::probehook {
namespace {

// The plug-in's one entry: starts the probe for the program named (UTF-8), true when it listens.
using StartEntry = bool (*)(const char* program);
constexpr char kEntry[] = "lumora6_uiprobe_start";

// Marks the start trace when the first window is shown and when its first paint is done, then
// leaves.
class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (event->type() == QEvent::Show && widget->isWindow() && !m_shown) {
            m_shown = true;
            platform::starttrace::mark("shown");
        } else if (event->type() == QEvent::Paint && m_shown && widget->window()->isVisible()) {
            platform::starttrace::mark("paint");
            qApp->removeEventFilter(this);
            // After the paint and the flush that follows it in the same pass.
            QTimer::singleShot(0, this, [this] {
                platform::starttrace::mark("painted");
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_shown = false;
};

void sayNoProbe(const QString& program, const QString& why)
{
    const QString line =
        QStringLiteral(
            "%1: the window probe was asked for but is not started: %2; the program "
            "runs without it")
            .arg(program, why)
            .simplified();
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

}  // namespace

void traceFirstPaint()
{
    if (!platform::starttrace::enabled()) return;
    platform::starttrace::mark("qt");
    qApp->installEventFilter(new FirstPaintWatch(qApp));
}

QString pluginFile(const QString& programFolder)
{
    return QDir::cleanPath(programFolder + QLatin1Char('/') +
                           QStringLiteral(SUITE_PROBE_PLUGIN_FROM_BIN "/lumora6-uiprobe.so"));
}

bool startIfAsked(const QString& program)
{
    traceFirstPaint();
    if (qEnvironmentVariableIsEmpty("LUMORA6_UI_PROBE")) return false;
    // An absolute file name: the loader searches no folder for it.
    const QString file = pluginFile(QCoreApplication::applicationDirPath());
    // Kept open for the life of the process: the probe's server and filters are its code.
    if (!QFileInfo::exists(file)) {
        sayNoProbe(program, QStringLiteral("its plug-in %1 is not installed").arg(file));
        return false;
    }
    static QLibrary library;
    library.setFileName(file);
    if (!library.load()) {
        sayNoProbe(program, QStringLiteral("its plug-in %1 cannot be opened (%2)")
                                .arg(file, library.errorString()));
        return false;
    }
    const auto start = reinterpret_cast<StartEntry>(library.resolve(kEntry));
    if (!start) {
        sayNoProbe(program, QStringLiteral("%1 has no entry %2").arg(file, QLatin1String(kEntry)));
        return false;
    }
    return start(program.toUtf8().constData());
}

}  // namespace platform::probehook
