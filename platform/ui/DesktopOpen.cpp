/*
 * Hands an address to xdg-open and judges from how that process ends whether a viewer took it.
 * DesktopOpenHandler puts this behind QDesktopServices for files and web pages: a request arrives
 * at open, goes through openWithDesktop, and on failure ends in a message box worded by
 * noViewerText. Both the wait for the opener and the message box hold up the caller.
 */
#include "platform/ui/DesktopOpen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace platform::ui {

namespace {
// How long the opener gets to say that no viewer took the address. xdg-open answers "no
// method available" at once; a viewer found keeps it running or lets it end with 0.
constexpr int kAnswerMs = 4000;

QString opener() { return QStandardPaths::findExecutable(QStringLiteral("xdg-open")); }

bool isPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           url.path().endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
           url.path().endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}
}  // namespace

bool openWithDesktop(const QUrl& url)
{
    const QString program = opener();
    if (program.isEmpty() || !url.isValid()) return false;
    // On the heap and without a parent because it may have to outlive this call: destroying a
    // QProcess kills its running child, which would close the viewer just opened.
    auto* process = new QProcess;
    process->setProgram(program);
    // A local file goes as a plain path, and as one argument without a shell, so spaces in its
    // name need no quoting.
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(kAnswerMs)) {
        delete process;
        return false;
    }
    // An exit code means something only after a normal exit, so a crashed opener counts as a
    // failure too. Ending with 0 within the four seconds is success, any other code is not, and
    // running past them is taken as opened.
    if (process->waitForFinished(kAnswerMs)) {
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // The viewer runs in the opener's place: it goes on, and the object goes with it.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

QString noViewerText(const QString& what, const QUrl& url)
{
    if (isPage(url))
        return what + QStringLiteral("のページを開けませんでした。") +
               QStringLiteral("ページを表示するブラウザが見つかりません。");
    return what + QStringLiteral("を開けませんでした。") +
           QStringLiteral("このファイルを表示するアプリケーションが見つかりません。");
}

void DesktopOpenHandler::install(QObject* owner)
{
    // The owner is the handler's parent, so it must live as long as addresses are to be opened
    // this way.
    auto* handler = new DesktopOpenHandler(owner);
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), handler, "open");
}

void DesktopOpenHandler::open(const QUrl& url)
{
    // Going through QDesktopServices::openUrl here would lead straight back to this handler
    // without end.
    if (openWithDesktop(url)) return;
    const QString what =
        QStringLiteral("「") +
        (url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : url.host()) +
        QStringLiteral("」");
    const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    noViewerText(what, url) + u'\n' + where, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace platform::ui
