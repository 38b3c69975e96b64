/*
 * Runs the postcard program behind its strip window: it starts and ends the program, opens and
 * closes the two sides, and carries out the strip's commands. Each side has a template that owns
 * its document and frame, so a missing frame or document means that the side is closed. The
 * address book is a separate process, reached through the link or over D-Bus. Settings shared with
 * documents and views live in the CLane2App instance, into which the shell also puts its
 * callbacks. InitInstance has to run before commands are served, and ExitInstance comes last.
 */
#include "postcardprint/app/Lane2Shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPalette>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QtEndian>
#include <memory>

#include "common/postcardlink/HandOverRecord.h"
#include "common/ui/WindowRegistry.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/text/Cp932.h"
#include "platform/ui/SessionEnd.h"
#include "postcardprint/app/AddressBookRecords.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Messages.h"
#include "postcardprint/app/Lane2Watch.h"
#include "postcardprint/dialogs/FileSavePrompt.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/NewFileSheet.h"
#include "postcardprint/document/PaperSheet.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/IHeadView.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint {

namespace {

// Copies a sender of the common library into the program's own address form, whose fields stand in
// another order.
CMyAddress SenderToMyAddress(const platform::qln3cmn32::CSender& s)
{
    // Entry i names the text that goes into field i: field 0 takes text 1, field 5 takes text 0
    // and field 6 takes text 9. Each of the twelve texts is used exactly once, so a change has to
    // swap entries and not just overwrite one.
    static const int from[12] = {1, 2, 3, 4, 5, 0, 9, 6, 7, 11, 10, 8};
    CMyAddress a;
    for (int i = 0; i < 12; ++i) a[i] = sjis(s.texts[size_t(from[i])]);
    return a;
}

// Takes the library's current sender into the application. It is called after the senders have
// been loaded or one has been selected, so that the current one is up to date.
void LoadCurrentSender()
{
    platform::qln3cmn32::CSender s;
    platform::qln3cmn32::sender_get_current(s);
    CLane2App::instance().currentSender = SenderToMyAddress(s);
}

// A side frame made by its template: it belongs to the template, which closes it with its
// document.
template <class Frame>
std::unique_ptr<CDocFrame> makeFrame(Lane2Shell* shell, const QString& form, bool addressSide)
{
    // A null result means that the registry could not supply a window of this type under the form
    // name; the template then gets no frame.
    auto* frame = common::WindowRegistry::CreateAs<Frame>(form);
    if (!frame) return nullptr;
    frame->setShell(shell);
    // Asked before the frame closes. Without a document nothing can be lost; otherwise the answer
    // is that of SaveModified.
    frame->canClose = [frame] {
        CBaseDocument* doc = frame->view()->GetDocument();
        return !doc || doc->SaveModified();
    };
    frame->closed = [shell, addressSide] {
        // closeSide destroys the frame that is making this call, so it is put off until control is
        // back in the event loop. With the shell as the timer's context, the call is dropped if
        // the shell goes first.
        QTimer::singleShot(0, shell, [shell, addressSide] { shell->closeSide(addressSide); });
    };
    return std::unique_ptr<CDocFrame>(frame);
}

// Every dialog of the program's own is cream with black text, as its file dialogs are; the
// suite's message boxes and the common library's windows keep their own look.
class DialogColours : public QObject
{
public:
    explicit DialogColours(QObject* parent) : QObject(parent) {}

protected:
    // Installed on the application, so it sees the events of every object and has to stay cheap:
    // anything but a Show event passes straight through. The colours are set on Show, before the
    // dialog is painted, and the event itself still reaches the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            // A dialog that sets its own colours (the new-file sheets) keeps them.
            if (dialog && dialog->isWindow() &&
                QByteArray(dialog->metaObject()->className()).startsWith("postcardprint::") &&
                !dialog->testAttribute(Qt::WA_SetPalette)) {
                // setPalette marks the dialog with WA_SetPalette, the very attribute tested above,
                // so a dialog shown again is not coloured a second time.
                QPalette p = dialog->palette();
                p.setColor(QPalette::Window, QColor(255, 252, 196));
                p.setColor(QPalette::WindowText, Qt::black);
                dialog->setPalette(p);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Builds the strip window, the address book link and the two side templates, but opens nothing
// yet. The templates receive functions instead of objects, so documents and frames are made only
// when a side is opened.
Lane2Shell::Lane2Shell(QObject* parent) : QObject(parent)
{
    m_main = new CMainFrame;
    // The strip must outlive its own closing, since the destructor deletes it.
    m_main->setAttribute(Qt::WA_DeleteOnClose, false);
    m_main->setShell(this);
    connect(m_main, &CMainFrame::command, this, &Lane2Shell::OnCommand);
    connect(&m_link, &AddressBookLink::raiseStrip, this, [this] {
        m_main->raise();
        m_main->activateWindow();
    });
    m_link.programFolder = QCoreApplication::applicationDirPath();
    // A new address-side document asks the running address book for its records.
    makeAddressRecords = []() -> std::unique_ptr<CsvDataBase> {
        // Each new document gets its own records object, attached to the shared memory before it
        // is handed over.
        auto records = std::make_unique<AddressBookRecords>();
        records->MapSharedMemory();
        return records;
    };
    m_head = std::make_unique<CMyDocTemplate>(
        QString(),
        [this] {
            auto doc = std::make_unique<CHeadDoc>();
            // The function is looked up when a document is made and not here, so replacing it
            // affects later documents, and an empty one leaves the document without address
            // records.
            if (makeAddressRecords) doc->setAddressRecords(makeAddressRecords());
            // Read when the document asks for it: inside OnHeadFileNew it gives the user's choice,
            // at other times the default one.
            doc->newFileChoice = [this] { return m_headChoice.value_or(HeadNewFileChoice{}); };
            return doc;
        },
        [this](CBaseDocument&) {
            return makeFrame<CHeadFrame>(this, QStringLiteral("CHeadFrame"), true);
        });
    m_tail = std::make_unique<CMyDocTemplate>(
        QString(),
        [this] {
            auto doc = std::make_unique<CTailDoc>();
            // Without a choice of the sheet, a postcard of the default design as before.
            doc->newFileChoice = [this] { return m_tailChoice.value_or(TailNewFileChoice{}); };
            return doc;
        },
        [this](CBaseDocument&) {
            return makeFrame<CTailFrame>(this, QStringLiteral("CTailFrame"), false);
        });
    // Documents ask for a file name through this hook, so they need not know the strip or its
    // dialogs.
    CLane2App::instance().saveFilePrompt = [this](const QString& proposed, const QString& filter,
                                                  CBaseDocument* document) {
        return DoPromptFileName(proposed, filter, document);
    };
}

// The reload hook refers to this shell and is cleared first. Both sides are closed while the strip
// and the link still exist, because closing frames can call back into the shell.
Lane2Shell::~Lane2Shell()
{
    CLane2App::instance().reloadSenders = nullptr;
    m_head->CloseDocument();
    m_tail->CloseDocument();
    delete m_main;
}

// These getters give null while the side is closed, and the rest of the shell uses them as the
// test for an open side.
CHeadFrame* Lane2Shell::GetHeadFrame() const { return dynamic_cast<CHeadFrame*>(m_head->frame()); }
CTailFrame* Lane2Shell::GetTailFrame() const { return dynamic_cast<CTailFrame*>(m_tail->frame()); }
CHeadDoc* Lane2Shell::GetHeadDoc() const { return dynamic_cast<CHeadDoc*>(m_head->document()); }
CTailDoc* Lane2Shell::GetTailDoc() const { return dynamic_cast<CTailDoc*>(m_tail->document()); }

IHeadView* Lane2Shell::GetHeadView() const
{
    return GetHeadFrame() ? GetHeadFrame()->headView() : nullptr;
}

CBaseView* Lane2Shell::GetTailView() const
{
    return GetTailFrame() ? GetTailFrame()->view() : nullptr;
}

// Starts the program in a fixed order: settings first, since the printer choice depends on them,
// then the printer, the senders, the strip and the address book. The return is false only when
// there is no printer to measure on, and in that case the strip is not shown.
bool Lane2Shell::InitInstance(const Lane2Command& command)
{
    CLane2App& app = CLane2App::instance();
    // A path set beforehand is kept; only an empty one is replaced by the default.
    if (app.profilePath.isEmpty()) app.profilePath = CLane2App::DefaultProfilePath();
    app.LoadProfileSettings();
    // Set once the settings have been read, so that ExitInstance knows it may write them back.
    m_started = true;
    app.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    app.commandArguments = command.arguments;
    // Text is measured on the default printer; without one on the PDF printer's 600-dpi page.
    if (!app.SetPrinterIC()) {
        app.showMessage(QString::fromUtf16(Lane2Messages::kNoPrinter));
        return false;
    }
    ReloadSenders(true);
    // Lets other parts of the program reload the senders without knowing the shell. The destructor
    // takes it away again.
    app.reloadSenders = [this] { ReloadSenders(true); };
    m_main->PlaceStrip();
    m_main->show();
    m_link.StartAddressBook(command.arguments);
    if (command.kind == Lane2Command::Switch::Orbwide6 && !command.postcardFile.isEmpty()) {
        OpenDocumentFile(command.postcardFile);
        // The file may have gone to the address book or failed to open, so there may be no frame
        // to raise. If both sides are open, the address side is preferred.
        if (QWidget* f = GetHeadFrame() ? static_cast<QWidget*>(GetHeadFrame()) : GetTailFrame()) {
            f->raise();
            f->activateWindow();
        }
    }
    m_main->EnableLaunchers(true);
    // The help file lies beside the program's folder and not in it: for /opt/app/bin/ the path
    // becomes /opt/app/share/lumora6/postcardprint.html.
    QDir above(app.programFolder);
    above.cdUp();
    app.helpFilePath = above.absolutePath() + QStringLiteral("/share/lumora6/postcardprint.html");
    // The filter is installed once, even if InitInstance runs again.
    if (!m_dialogColours) {
        m_dialogColours = new DialogColours(this);
        qApp->installEventFilter(m_dialogColours);
    }
    return true;
}

// Returns -1 without saving anything when the program was started with no switch, and the given
// code in all other cases; a failed hand-back is shown to the user but does not change the code.
int Lane2Shell::ExitInstance(const Lane2Command& command, int code)
{
    if (command.kind == Lane2Command::Switch::None) return -1;
    CLane2App& app = CLane2App::instance();
    // A second start read nothing and so writes nothing over the running program's settings.
    if (m_started) app.SaveProfileSettings();
    // The measuring printer is let go only after the settings have been written.
    app.printerIC = nullptr;
    if (!command.handBack) return code;
    // Ended with the session: nothing is started while the session goes.
    if (platform::ui::SessionEnd::ending()) {
        NoteEndReached();
        return code;
    }
    const HandBack back =
        ReadHandBack(command.handOverFile, QCoreApplication::applicationDirPath());
    bool started = false;
    // Without permission no process is started, and started stays false, so the user still gets a
    // message below.
    if (back.allowed)
        started =
            m_link.startProcess(back.program, HandBackArguments(command.handOverFile), back.folder);
    NoteEndReached();
    // A hand-over file refused for what stands at its name (a link, a FIFO, a device) is told
    // as that, naming it, rather than as a program that could not be started.
    const QString refused = platform::dataroot::takeNotice();
    // A refusal notice replaces the general message; otherwise the text names the program that did
    // not start.
    if (!started)
        app.showMessage(refused.isEmpty()
                            ? QString::fromUtf16(Lane2Messages::kHandBackFailed).arg(back.program)
                            : refused);
    return code;
}

// Chooses the program part by the file's extension, in any letter case. Null means either that the
// address book was given the file or that the side could not open it, so callers should look for a
// frame instead of treating null as an error.
CBaseDocument* Lane2Shell::OpenDocumentFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Two different endings are used: kind is all that follows the first dot, ext only what
    // follows the last. For card.old.qlr, kind is "old.qlr" and matches nothing, while ext is
    // "qlr" and leads to the picture side.
    const int stop = name.indexOf(QLatin1Char('.'));
    const QString kind = stop < 0 ? QString() : name.mid(stop + 1).toLower();
    if (kind == QLatin1String("qla") || kind == QLatin1String("csv") ||
        kind == QLatin1String("vud")) {
        // The address book takes a file only behind its switch.
        m_link.StartAddressBook({QStringLiteral("/ORBWIDE6"), path});
        return nullptr;
    }
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("qlr") || ext == QLatin1String("efr"))
        return m_tail->OpenDocumentFile(path);
    // Any other extension, or none at all, goes to the address side.
    return m_head->OpenDocumentFile(path);
}

// Decides whether the strip may close now. It settles the address side, then the picture side,
// then the address book, and the first obstacle returns false. A disabled frame counts as an
// obstacle, and its document is not asked. When the picture side refuses, the address side has
// already been closed.
bool Lane2Shell::SaveAllModified()
{
    if (CHeadFrame* f = GetHeadFrame(); f && !f->isEnabled()) return false;
    if (CHeadDoc* doc = GetHeadDoc()) {
        if (!doc->SaveModified()) return false;
        // The user has already answered, so the flag is cleared before the side is closed.
        doc->SetModifiedFlag(false);
        closeSide(true);
    }
    if (CTailFrame* f = GetTailFrame(); f && !f->isEnabled()) return false;
    if (CTailDoc* doc = GetTailDoc()) {
        if (!doc->SaveModified()) return false;
        doc->SetModifiedFlag(false);
        closeSide(false);
    }
    if (m_link.FindAddressBookWindow()) {
        // The strip stays until the address book, closing, sends its code 107 back.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("jp.orvanta.Lumora6.addressbook"), QStringLiteral("/QLN6ADDRS"),
            QStringLiteral("jp.orvanta.Lumora6.QLN6ADDRS"), QStringLiteral("QLNCMD_CLOSE"));
        // Keeps the bus from starting an address book merely to tell it to close. The message is
        // then sent without waiting, and the strip stays open for now.
        call.setAutoStartService(false);
        QDBusConnection::sessionBus().send(call);
        return false;
    }
    // An address book still coming up is not on the bus to be asked: it would come up after the
    // strip has gone and stay, its working copy with it. It ends as the session's end ends it.
    m_link.EndStartingAddressBook();
    return true;
}

// Saves what should be remembered about a side and then closes it. Everything is read from the
// frame and document before CloseDocument, which ends them both. If either is already gone, the
// saving is skipped, so a late call from the timer in makeFrame does no harm to the stored values.
void Lane2Shell::closeSide(bool addressSide)
{
    CLane2App& app = CLane2App::instance();
    CMyDocTemplate& side = addressSide ? *m_head : *m_tail;
    auto* frame = dynamic_cast<CCmnFrame*>(side.frame());
    CBaseDocument* doc = side.document();
    if (frame && doc) {
        // The same numbers are used by GetLastFile when the side is opened again: 1 for the
        // address side, 2 for the picture side.
        const int kind = addressSide ? 1 : 2;
        frame->SaveWindowRect(doc->paperIndex);
        app.WriteLastFile(kind, doc->pathName);
        // What the frame showed: 1 its tool bar, 2 its status bar, 8 picture frames in grey.
        int shown = 0;
        // isHidden tells whether the bar itself was switched off, while isVisible would also be
        // false when only the frame is hidden, as it may be by now. One bar still shown is enough
        // for the bit. Tool bar and status bar without grey pictures give 1 + 2 = 3; with grey
        // pictures the value is 11.
        for (const QToolBar* bar : frame->findChildren<QToolBar*>())
            if (!bar->isHidden()) shown |= 1;
        if (frame->statusBarOfFrame() && !frame->statusBarOfFrame()->isHidden()) shown |= 2;
        if (frame->grayImageFrames) shown |= 8;
        if (!app.profilePath.isEmpty())
            platform::ini::writeString(
                app.profilePath, QStringLiteral("Settings"),
                addressSide ? QStringLiteral("HFRM_ATR") : QStringLiteral("TFRM_ATR"),
                QString::number(shown));
    }
    side.CloseDocument();
    // Checked after the closing: the strip comes forward only when no side is left open.
    const bool otherOpen = addressSide ? GetTailFrame() != nullptr : GetHeadFrame() != nullptr;
    if (!otherOpen && m_main) m_main->activateWindow();
}

// Asks for a file name and returns it, or an empty string when the dialog is cancelled or cannot
// be made. The document's memo and the remembered folder change only when a file was chosen.
QString Lane2Shell::DoPromptFileName(const QString& proposed, const QString& filter,
                                     CBaseDocument* document)
{
    // The first prompt uses the documents folder and only the file name of the proposal. Later a
    // bare name goes into the folder used last: after /cards/a.qlr, the proposal b.qlr becomes
    // /cards/b.qlr. A full path is then left as it is.
    QString start = proposed;
    if (m_promptPath.isEmpty()) {
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QLatin1Char('/') + QFileInfo(proposed).fileName();
    } else if (QFileInfo(proposed).isRelative()) {
        start = QFileInfo(m_promptPath).absolutePath() + QLatin1Char('/') + proposed;
    }
    // The pointer deletes the dialog on every way out, before its parent window would.
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CFileSaveDialog"), m_main));
    auto* dialog = qobject_cast<QFileDialog*>(made.get());
    auto* prompt = dynamic_cast<FileSavePrompt*>(made.get());
    // The window has to be both a file dialog and a FileSavePrompt, as the first gives the name
    // and the second the comment.
    if (!dialog || !prompt) return {};
    dialog->setWindowTitle(QString::fromUtf8("名前を付けて保存"));
    // The side's own files first, then every file.
    const QString suffix = filter.startsWith(QLatin1String("*.")) ? filter.mid(2) : QString();
    // For the filter "*.qlr" the suffix is "qlr" and the first entry lists *.QLR and *.qlr, since
    // file names may be case sensitive. A filter of another form is passed on unchanged.
    QStringList filters;
    if (!suffix.isEmpty())
        filters << QStringLiteral("%1 ﾌｧｲﾙ (*.%1 *.%2)").arg(suffix.toUpper(), suffix.toLower());
    else if (!filter.isEmpty())
        filters << filter;
    filters << QString::fromUtf8("全てのﾌｧｲﾙ (*)");
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(suffix);
    dialog->setDirectory(QFileInfo(start).absolutePath());
    dialog->selectFile(QFileInfo(start).fileName());
    prompt->SetDocument(document);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    const QString chosen = dialog->selectedFiles().constFirst();
    if (document) document->memo = platform::text::toCp932(prompt->comment());
    m_promptPath = chosen;
    return chosen;
}

// Brings a running address book forward, or starts one with the arguments this program itself was
// started with.
void Lane2Shell::OnAddressBook()
{
    if (m_link.FindAddressBookWindow()) {
        if (m_link.showBookWindow) m_link.showBookWindow();
        return;
    }
    m_link.StartAddressBook(CLane2App::instance().commandArguments);
}

// An open address side is only restored and raised, so there is never a second one. Otherwise the
// last file is opened, and if there is none or it fails, an empty path makes a new document.
void Lane2Shell::OnAddressSide()
{
    if (CHeadFrame* f = GetHeadFrame()) {
        f->showNormal();
        f->raise();
        f->activateWindow();
        return;
    }
    const QString last = CLane2App::instance().GetLastFile(1);
    if (last.isEmpty() || !m_head->OpenDocumentFile(last)) m_head->OpenDocumentFile(QString());
}

// Works as OnAddressSide does, with the picture side's template and its own last file.
void Lane2Shell::OnPictureSide()
{
    if (CTailFrame* f = GetTailFrame()) {
        f->showNormal();
        f->raise();
        f->activateWindow();
        return;
    }
    const QString last = CLane2App::instance().GetLastFile(2);
    if (last.isEmpty() || !m_tail->OpenDocumentFile(last)) m_tail->OpenDocumentFile(QString());
}

// Reads the senders from the profile again and renews the lookup by number. With takeCurrent false
// the application keeps the sender it had, which OnSelectSender needs in case the user cancels.
void Lane2Shell::ReloadSenders(bool takeCurrent)
{
    CLane2App& app = CLane2App::instance();
    platform::qln3cmn32::sender_load(app.profilePath);
    // Each call fetches the sender afresh, so the result follows later reloads.
    app.senderByNumber = [](int number) {
        platform::qln3cmn32::CSender s;
        platform::qln3cmn32::sender_get(number, s);
        return SenderToMyAddress(s);
    };
    if (takeCurrent) LoadCurrentSender();
}

void Lane2Shell::OnSelectSender()
{
    ReloadSenders(false);
    // Zero means that nothing was selected, and the sender in use stays.
    if (platform::qln3cmn32::sender_select(0, 0) == 0) return;
    LoadCurrentSender();
    // Only views whose document holds a data object are redrawn, as others show nothing of the
    // sender. A closed side gives a null entry, which the test skips.
    for (CBaseView* view : {GetHeadFrame() ? GetHeadFrame()->view() : nullptr, GetTailView()})
        if (view && view->GetDocument() && view->GetDocument()->IsObjectOfClass<CMyDataObject>())
            view->viewport()->update();
}

// Needs the address book and an open address side before it can print. If the side is closed, it
// is opened as its button would do; if there is still no frame, the user is asked to choose the
// side. A call during a running print does nothing.
void Lane2Shell::OnPrintAddresses()
{
    CLane2App& app = CLane2App::instance();
    if (app.printing) return;
    if (!m_link.EnsureAddressBookOpened()) return;
    if (!GetHeadFrame()) {
        OnAddressSide();
        // Lets events left by the opening be handled before the frame is looked for again.
        QCoreApplication::processEvents();
        if (!GetHeadFrame()) {
            app.showMessage(QString::fromUtf16(Lane2Messages::kChooseAddressSide));
            return;
        }
    }
    GetHeadFrame()->raise();
    GetHeadFrame()->activateWindow();
    GetHeadFrame()->view()->PrintSide();
}

// Follows the same steps as OnPrintAddresses, except that the picture side needs no address book.
void Lane2Shell::OnPrintPictureSide()
{
    CLane2App& app = CLane2App::instance();
    if (app.printing) return;
    if (!GetTailFrame()) {
        OnPictureSide();
        QCoreApplication::processEvents();
        if (!GetTailFrame()) {
            app.showMessage(QString::fromUtf16(Lane2Messages::kChoosePictureSide));
            return;
        }
    }
    GetTailView()->PrintSide();
}

// Values go in and out of the dialog as named properties, so the three names must match those the
// dialog uses.
void Lane2Shell::OnPrinterSetup(QWidget* parent)
{
    auto* dialog = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CPrinterSetupDialog"), parent));
    if (!dialog) return;
    CLane2App& app = CLane2App::instance();
    if (app.printerData.name.isEmpty()) app.printerData = PrinterDefaults::defaultPrinterData();
    dialog->setProperty("printerName", app.printerData.name);
    dialog->setProperty("pdfFile", app.printerData.pdfFile);
    dialog->setProperty("grayscale", app.printerData.grayscale);
    if (dialog->exec() == QDialog::Accepted) {
        // A copy is kept because SetPrinterIC measures with the data in the application, which
        // therefore has to be changed before it is known to work.
        const PrinterData before = app.printerData;
        app.printerData.name = dialog->property("printerName").toString();
        app.printerData.pdfFile = dialog->property("pdfFile").toString();
        app.printerData.grayscale = dialog->property("grayscale").toBool();
        // A printer that cannot be measured leaves the one there was.
        if (!app.SetPrinterIC()) {
            app.printerData = before;
            app.showMessage(QString::fromUtf16(Lane2Messages::kPrinterSetupFailed));
        }
        // Every view draws again on the new printer's measures.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (CBaseView* v : top->findChildren<CBaseView*>()) v->viewport()->update();
    }
    delete dialog;
}

void Lane2Shell::OnAbout() { platform::qln3cmn32::show_about_dialog(m_main); }

// Maps the strip's command numbers to their handlers; numbers without a case are ignored.
void Lane2Shell::OnCommand(int id)
{
    switch (id) {
        case 215:
            OnAddressBook();
            break;
        case 217:
            OnAddressSide();
            break;
        case 216:
            OnPictureSide();
            break;
        case 35:
            OnSelectSender();
            break;
        case 218:
            OnPrintAddresses();
            break;
        case 219:
            OnPrintPictureSide();
            break;
        case 57606:
            OnPrinterSetup(m_main);
            break;
        case 57664:
            OnAbout();
            break;
        case 57665:
            if (m_main) m_main->close();
            break;
        case 57666: {
            const QString help = CLane2App::instance().helpFilePath;
            // A missing help file is passed over in silence, unlike the manual below, which is
            // answered with a message.
            if (QFileInfo(help).isFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(help));
            break;
        }
        case 32854: {
            // The manual is a PDF beside the program, shown by the desktop's viewer.
            const QString manual =
                CLane2App::instance().programFolder + QStringLiteral("Quillane.pdf");
            if (!QFileInfo(manual).isFile() ||
                !QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
                CLane2App::instance().showMessage(
                    QString::fromUtf16(Lane2Messages::kManualMissing).arg(manual));
            break;
        }
        default:
            break;
    }
}

// Asks for paper and template, then makes a new address-side document from them. If the dialog
// cannot be made, a new document with the default choice is opened instead; a cancelled dialog
// changes nothing.
void Lane2Shell::OnHeadFileNew(QWidget* parent)
{
    auto* dialog = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CNewFileDialog"), parent));
    if (!dialog) {
        m_head->OpenDocumentFile(QString());
        return;
    }
    const bool chosen = dialog->exec() == QDialog::Accepted;
    HeadNewFileChoice choice;
    // The choice is read from the sheet directly or, for a dialog of another class, from its
    // properties, and in either case before the dialog is deleted.
    if (auto* sheet = dynamic_cast<HeadNewFileSheet*>(dialog)) {
        choice = sheet->Choice();
    } else {
        choice.paperId = dialog->property("paperId").toInt();
        choice.templatePath = dialog->property("templatePath").toString();
    }
    delete dialog;
    if (!chosen) return;
    // The choice is set only while the document is being made, where newFileChoice picks it up.
    // The reset afterwards keeps it from shaping the next new document opened without a dialog.
    m_headChoice = choice;
    m_head->OpenDocumentFile(QString());
    m_headChoice.reset();
}

// Shows the current paper in the dialog and applies the new one only when it is accepted, so
// cancelling leaves the document as it was.
void Lane2Shell::OnHeadPaper(QWidget* parent)
{
    CHeadDoc* doc = GetHeadDoc();
    if (!doc) return;
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CConfigPaperDialog"), parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    auto* sheet = dynamic_cast<PaperSheet*>(made.get());
    if (!dialog || !sheet) return;
    sheet->SetPaper(doc->paperId, doc->orientation, doc->paperIndex, &doc->labelSheet);
    if (dialog->exec() != QDialog::Accepted) return;
    sheet->Apply(*doc);
    // The window takes the place remembered for the new paper.
    if (CHeadFrame* frame = GetHeadFrame()) frame->PlaceFrameWindow(*doc);
    // The view measures the new paper again and shows it whole.
    if (auto* view = dynamic_cast<CBaseView*>(GetHeadView())) {
        view->setDocument(doc);
        view->viewport()->update();
    }
}

void Lane2Shell::OnTailFileNew(QWidget* parent)
{
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CNewFileDialogUra"), parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    auto* sheet = dynamic_cast<TailNewFileSheet*>(made.get());
    if (!dialog || !sheet) {
        m_tail->OpenDocumentFile(QString());
        return;
    }
    if (dialog->exec() != QDialog::Accepted) return;
    m_tailChoice = sheet->Choice();
    // The choice has been copied by now, so the dialog can go before the new frame appears; the
    // dialog and sheet pointers must not be used after this.
    made.reset();
    m_tail->OpenDocumentFile(QString());
    m_tailChoice.reset();
}

// Like OnHeadPaper but without label sheets, and the window keeps its place.
void Lane2Shell::OnTailPaper(QWidget* parent)
{
    CTailDoc* doc = GetTailDoc();
    if (!doc) return;
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CConfigPaperDialogUra"), parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    auto* sheet = dynamic_cast<TailPaperSheet*>(made.get());
    if (!dialog || !sheet) return;
    sheet->SetPaper(doc->paperId, doc->orientation, doc->paperIndex);
    if (dialog->exec() != QDialog::Accepted) return;
    sheet->Apply(*doc);
    if (auto* view = GetTailView()) {
        view->setDocument(doc);
        view->viewport()->update();
    }
}

// Adds the default frames ticked in the dialog to the picture side, each at its default place for
// the paper's size and direction.
void Lane2Shell::OnTailSenderFrames(QWidget* parent)
{
    CTailDoc* doc = GetTailDoc();
    if (!doc) return;
    std::unique_ptr<QWidget> made(
        common::WindowRegistry::Create(QStringLiteral("CTailMakeFrame"), parent));
    auto* sheet = qobject_cast<QDialog*>(made.get());
    if (!sheet) return;
    // Joint names have frames of their own only outside the automatic layout.
    sheet->setProperty("jointNames", doc->layoutMode != 1);
    if (sheet->exec() != QDialog::Accepted) return;
    std::vector<int> entries;
    for (const QVariant& v : sheet->property("entries").toList()) entries.push_back(v.toInt());
    CBaseView* view = GetTailView();
    // Asked once for the whole list and before anything is created, so a refusal leaves the
    // document untouched.
    if (view && !view->ConfirmDefaultFrames(entries)) return;
    const bool horizontal = doc->orientation == 1;
    const QSize paper = doc->GetPaperSize();
    const auto& table = geometry::DefaultFrames();
    CPostObject* last = nullptr;
    for (const int entry : entries) {
        // Entries below 18 or past the end of the table are skipped: 17 is passed over and 18 is
        // the first one used. The upper check also keeps bad values from reaching the default
        // frame functions.
        if (entry < 18 || entry >= int(table.size())) continue;
        auto* object = dynamic_cast<CPostObject*>(
            doc->CreateObjectForCode(CBaseView::DefaultFrameCode(entry, doc->layoutMode == 1)));
        if (!object) continue;
        object->SetPosition(PRect::fromQRect(geometry::DefaultFrameRect(entry, horizontal, paper)),
                            doc);
        last = object;
    }
    // If no frame was made, the document is not marked as changed.
    if (!last) return;
    doc->SetModifiedFlag(true);
    // The frame added last is the one worked on next.
    if (view) {
        view->Select(last);
        view->viewport()->update();
    }
}

// Passes a request to load an address file on to a running address book, or starts one with the
// file if none is running.
void Lane2Shell::ForwardLoadFile(const QByteArray& text)
{
    const QStringList words =
        platform::text::fromCp932(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (m_link.FindAddressBookWindow()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("jp.orvanta.Lumora6.addressbook"), QStringLiteral("/QLN6ADDRS"),
            QStringLiteral("jp.orvanta.Lumora6.QLN6ADDRS"), QStringLiteral("QLNCMD_LOADFILE"));
        call.setAutoStartService(false);
        // Unlike the close request, this one waits for an answer, for 5000 ms at most.
        QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        return;
    }
    // The empty string stands where an argument list has the program's name. In the result, the
    // entry at index 1 is the file, hence the size check before it is used.
    const QStringList option = FindAddressFileOption(QStringList{QString()} + words);
    if (option.size() > 1) m_link.StartAddressBook({QStringLiteral("/ORBWIDE6"), option.at(1)});
}

void Lane2Shell::ParseRecord(const QByteArray& bytes, CsvPerson& person)
{
    // The namespace is needed: without it the name would find this method, which would call itself
    // without end.
    postcardprint::ParseRecord(bytes, person);
}

}  // namespace postcardprint
