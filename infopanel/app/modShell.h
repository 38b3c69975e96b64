#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// The shell's "Open" of the files the panel's icons and the support window name: internet
// shortcut files, the suite's help page and the support tool. Each routine answers an empty
// text when it opened what was asked, else the Japanese text that tells the user what is
// missing or what failed (the caller shows it); nothing is left to stderr alone.
namespace infopanel::modShell {

struct Hooks
{
    // The desktop's viewer for an address or a local file; false when none could take it.
    std::function<bool(const QUrl&)> openUrl;
    // Starts a program detached with its working folder; false when it could not start.
    std::function<bool(const QString& program, const QStringList& arguments,
                       const QString& workingFolder)>
        startProgram;
};

// The hooks in use (the desktop's by default); tests put their own in and reset them.
Hooks& hooks();
void resetHooks();

// The address of an internet shortcut file (section "InternetShortcut", key "URL"); empty
// when the file is missing or holds no web address (http or https only: a link file must not
// name a local program).
QString shortcut_url(const QString& file);

// Opens the web address of the internet shortcut `file`. `name` is what the user clicked
// ("お買物情報"), named in the failure text.
QString open_link_file(const QString& file, const QString& name);

// Opens a local document (the suite's help page) with the desktop's viewer.
QString open_document(const QString& file, const QString& name);

// Starts the program `file` of the suite's install folder with `workingFolder`.
QString start_program(const QString& file, const QString& workingFolder, const QString& name);

}  // namespace infopanel::modShell
