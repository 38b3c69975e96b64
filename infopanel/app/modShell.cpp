/*
 * Opens links, documents and programs for the panel through two replaceable hooks. Each opening
 * routine resolves the path, checks that a plain file is there, calls its hook and turns a failure
 * into a text that is logged as well as returned. An empty string therefore means success, except
 * in shortcut_url, where it means that no usable address was found.
 */
#include "infopanel/app/modShell.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/ui/DesktopOpen.h"

Q_LOGGING_CATEGORY(lcShell, "suite.infopanel.shell")

namespace infopanel::modShell {

namespace {
Hooks defaultHooks()
{
    Hooks h;
    // The desktop's opener is asked and its answer waited for: QDesktopServices reports success
    // even when the opener found no browser.
    h.openUrl = [](const QUrl& url) { return platform::ui::openWithDesktop(url); };
    h.startProgram = [](const QString& program, const QStringList& arguments,
                        const QString& folder) {
        return QProcess::startDetached(program, arguments, folder);
    };
    return h;
}

QString quoted(const QString& name) { return QStringLiteral("「") + name + QStringLiteral("」"); }

QString failure(const QString& text, const QString& detail)
{
    qCWarning(lcShell).noquote() << text << detail;
    return text + u'\n' + detail;
}
}  // namespace

Hooks& hooks()
{
    // Built on first use and returned by reference, so a caller can replace a single hook in
    // place; resetHooks assigns over this same object.
    static Hooks h = defaultHooks();
    return h;
}

void resetHooks() { hooks() = defaultHooks(); }

QString shortcut_url(const QString& file)
{
    const QString path = platform::paths::resolve(file);
    if (!QFileInfo(path).isFile()) return QString();
    const QString text = platform::ini::getString(path, QStringLiteral("InternetShortcut"),
                                                  QStringLiteral("URL"), QString(), 2048)
                             .trimmed();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return text;
}

QString open_link_file(const QString& file, const QString& name)
{
    const QString path = platform::paths::resolve(file);
    if (!QFileInfo(path).isFile())
        return failure(quoted(name) + QStringLiteral("のリンクファイルが見つかりません。"), file);
    // The file is known to exist by now, so an empty address means the entry is absent or was
    // refused, and the message can say so.
    const QString url = shortcut_url(path);
    if (url.isEmpty())
        return failure(quoted(name) + QStringLiteral("のリンクファイルにアドレスがありません。"),
                       path);
    if (!hooks().openUrl(QUrl(url)))
        return failure(platform::ui::noViewerText(quoted(name), QUrl(url)), url);
    return QString();
}

QString open_document(const QString& file, const QString& name)
{
    const QString path = platform::paths::resolve(file);
    if (!QFileInfo(path).isFile())
        return failure(quoted(name) + QStringLiteral("のファイルが見つかりません。"), file);
    if (!hooks().openUrl(QUrl::fromLocalFile(path)))
        return failure(platform::ui::noViewerText(quoted(name), QUrl::fromLocalFile(path)), path);
    return QString();
}

QString start_program(const QString& file, const QString& workingFolder, const QString& name)
{
    const QString path = platform::paths::resolve(file);
    const QFileInfo info(path);
    if (!info.isFile())
        return failure(quoted(name) + QStringLiteral("はインストールされていません。"), file);
    // The executable check comes first and short-circuits, so the hook is never called for a file
    // without execute permission; both cases give the same message.
    if (!info.isExecutable() || !hooks().startProgram(path, {}, workingFolder))
        return failure(quoted(name) + QStringLiteral("を起動できませんでした。"), path);
    return QString();
}

}  // namespace infopanel::modShell
