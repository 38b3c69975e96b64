#pragma once

#include <QString>
#include <functional>

// The uninstaller loads this library and calls UninstInitialize at the start of a removal.
extern "C" {
__attribute__((visibility("default"))) int UninstInitialize(int, int, int);
__attribute__((visibility("default"))) int UninstUnInitialize(int, int, int);
}

namespace setuphelpers {

// Undoes what the install step registered with the desktop:
// - the postcard document extensions ".QLR" and ".QLF": the install step put a MIME package
//   per extension into the user's MIME database ("mime/packages/lumora6-qlr.xml") and, when
//   another program opened such files before, saved that program's desktop entry as the
//   value "B4LMR6" of the extension's group in "lumora6/associations.list" (a desktop key file).
//   With a saved value the extension opens with that program again; without one the package goes;
// - the D-Bus service files and the desktop entries of the suite.
// Only what the install being removed registered goes: the install step lists every prefix it
// registered in "lumora6/installs.list" (one a line); while another listed install is still
// there, the extensions stay registered for it, and a service file goes only when it is this
// install's own (another install's that the desktop bus uses stays; where this install's goes,
// the remaining install's takes its place).
class UninstHook
{
public:
    void Initialize();

    bool RestoreAssociation(const QString& extension);
    bool DeleteServiceFiles();
    bool DeleteDesktopEntries();

    // The install being removed: $LUMORA6_INSTALL_DIR, else the folder above the program's.
    QString prefix;
    QString Prefix() const;
    // The other listed installs that are still there (their postcard program is installed).
    QStringList OtherInstalls() const;
    static QString InstallsFile();  // <data home>lumora6/installs.list

    static QString DataHome();    // $XDG_DATA_HOME or ~/.local/share, ending "/"
    static QString ConfigHome();  // $XDG_CONFIG_HOME or ~/.config, ending "/"
    static QString MimeTypeOf(const QString& extension);  // ".QLF" -> application/x-lumora6-qlf
    static QString PackageFileOf(const QString& extension);

    // Message boxes (text, title); replaceable by tests and by an uninstaller without windows.
    std::function<void(const QString& text, const QString& title)> message;

private:
    void Show(const QString& text, const QString& title);
};

// Sets (value non-empty) or removes (value empty) "key=value" in a group of a desktop key file.
bool setKeyFileValue(const QString& file, const QString& group, const QString& key,
                     const QString& value);
QString keyFileValue(const QString& file, const QString& group, const QString& key);

}  // namespace setuphelpers
