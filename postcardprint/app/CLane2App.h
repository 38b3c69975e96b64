#pragma once

#include <QByteArray>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "postcardprint/base/LogFont.h"
#include "postcardprint/document/CMyAddress.h"
#include "postcardprint/document/CSealSheet.h"
#include "postcardprint/document/PrinterDefaults.h"

namespace postcardprint {

class CBaseDocument;
class DrawContext;

// The postcard program's application state: everything its documents, layout engine, views and
// frames share for the run. The paper table, the current paper and the print offsets of each
// side, the settings of the profile "lane65.ini", the default font, the current sender, the
// label sheets, the window places, the last reply of the address book, and the printer
// information context. One instance lives for the program; tests start each case from reset().
class CLane2App
{
public:
    static CLane2App& instance();
    // Back to the state of a fresh start (built-in papers only, settings at their defaults).
    void reset();

    // ---- the profile "lane65.ini"
    // The profile file; empty until the start sets it (the suite's settings folder), so that a
    // test without one reads and writes nothing.
    QString profilePath;
    static QString DefaultProfilePath();
    // Reads every setting, the custom papers and the label sheets; nothing when there is no
    // profile path.
    void LoadProfileSettings();
    // Writes the settings back, the label sheets and the custom papers.
    void SaveProfileSettings() const;
    const LOGFONT& GetDefaultLogFont() const { return defaultLogFont; }
    void SetDefaultLogFont(const LOGFONT& font) { defaultLogFont = font; }

    QString addressBookClass;    // [ETC] WCLASS
    QString addressBookProgram;  // [ETC] ADDRESSBOOKBOOK
    int BitmapPrint = 0;
    int NoUsePalette = 0;
    int NoIMEControl = 0;
    int AskImageMessaege = 0;
    QString LastEADFile;
    QString LastEFRFile;
    // Values carried from the profile and written back unchanged.
    QMap<QString, int> keptValues;

    // ---- window places: kind 1 address-side frame, 2 picture-side frame, 3 the strip
    static QString FrameSectionName(int kind);
    // The rectangle saved for the kind and paper kind; false when none is saved or it is not
    // valid (no size, or a negative corner).
    bool LoadWindowRect(int kind, int paperKind, QRect& rect) const;
    void SaveWindowRect(int kind, int paperKind, const QRect& rect) const;
    // The last file of a side (kind 1 or 2), empty when it no longer exists.
    QString GetLastFile(int kind) const;
    void WriteLastFile(int kind, const QString& path) const;

    // The sender of a number in the sender list (qln3cmn32); unset gives the current sender.
    std::function<CMyAddress(int number)> senderByNumber;
    // Reads the sender list again and takes its current sender; the record paging runs it
    // first, so that a sender changed meanwhile shows at once. Unset while no program runs.
    std::function<void()> reloadSenders;

    // ---- the run
    // The program's arguments (without its name); the address book gets the same.
    QStringList commandArguments;
    // The last reply code 109-112 of the address book (0 before the first wait).
    int AddressBookReply = 0;
    // The suite's help file: in the folder above the program folder.
    QString helpFilePath;
    // The printer's unprintable left and top margins, 0.1 mm.
    QPoint printingOffset;
    // The part of the page the printer of the information context prints on, 0.1 mm from the
    // page's corner; empty when the printer tells none (the PDF printer has no margins).
    QRect printableArea;
    // True while the address side or the picture side prints or previews: the address book's
    // notices of a changed record are then ignored, and a second run is refused.
    bool printing = false;

    // ---- paper table: 23 built-in entries, user papers from 23 on; sizes shorter side first
    int paperCount() const { return static_cast<int>(m_papers.size()); }
    // The first entry whose name equals the name (an empty name gives 0) or whose size, shorter
    // side first, equals the size; an unknown paper with a name and two sides is appended.
    int FindOrAddPaper(const QByteArray& name, int width, int height);
    int FindPaperBySize(int width, int height) const;
    // Removes a user paper (index 23 or more) and writes the profile's count of user papers;
    // false for a built-in entry or an index past the end.
    bool RemoveCustomPaper(int index);
    QSize GetPaperSize(int index) const;
    QByteArray GetPaperName(int index) const;

    int currentHeadPaper = 0;
    int currentTailPaper = 0;

    // Print offsets of a side, 0.1 mm: vertical (positive moves down), horizontal (right).
    struct Offsets
    {
        int vertical = 0;
        int horizontal = 0;
        bool operator==(const Offsets&) const = default;
    };
    Offsets headOffsets;
    Offsets tailOffsets;

    // ---- settings of the profile's [Settings] section
    int JapaneseDecimal = 0;
    int Kumimoji = 1;
    int CompanyConvert = 3;
    int WIFEBitblt = 0;
    QByteArray Keishou;        // default honorific of a name ("様")
    QByteArray RenmeiKeishou;  // default honorific of a joint name ("様")
    QByteArray TELTTL, FAXTTL, MAILTTL, URLTTL, szKeitaittl;

    LOGFONT defaultLogFont;
    CMyAddress currentSender;

    // Adding replaces an equal sheet and ignores one without maker or without rows or columns.
    std::vector<CSealSheet> labelSheets;
    void addLabelSheet(const CSealSheet& sheet);

    // The folder of the program; the template designs lie under its "TEMPLATE/".
    QString programFolder;
    QString lastHeadFile;
    QString lastTailFile;

    // The printer information context, or null when there is no printer to measure on.
    DrawContext* printerIC = nullptr;
    // The printer the next print starts on, as the printer set-up left it (empty name: the
    // system's default printer).
    PrinterData printerData;
    // Makes the printer information context anew for printerData (the default printer's data
    // when it names none, which then become printerData); false, keeping the context there
    // was, when the printer cannot be measured.
    bool SetPrinterIC();

    // Shows a message to the user (an OK box); tests record it.
    std::function<void(const QString&)> messageBox;
    void showMessage(const QString& text) const;

    // The question whether to save the changes of a document (Yes, No, Cancel), with its
    // caption; the windows install a message box, tests answer it. Unanswered means Cancel,
    // so that nothing is lost.
    enum class Answer { Yes, No, Cancel };
    std::function<Answer(const QString& text, const QString& caption)> askSaveChanges;
    Answer askToSave(const QString& text, const QString& caption) const;
    // The save-file prompt: the name chosen for a proposed name and a filter, or empty when
    // the user cancels. Unanswered means cancelled. The prompt may give the document being
    // saved the comment the user typed for it.
    std::function<QString(const QString& proposed, const QString& filter, CBaseDocument* document)>
        saveFilePrompt;
    QString promptSaveFile(const QString& proposed, const QString& filter,
                           CBaseDocument* document = nullptr) const;

    // The recent-file list of the program, newest first.
    QStringList recentFiles;
    void addRecentFile(const QString& path);

private:
    CLane2App();
    struct Paper
    {
        QByteArray name;
        QSize size;
    };
    std::vector<Paper> m_papers;
};

// Shift-JIS bytes of a text written in the source (Japanese captions, honorifics).
QByteArray sjis(const QString& text);

}  // namespace postcardprint
