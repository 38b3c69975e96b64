#include "socialbook/app/basStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <utility>

#include "common/cards/CardsState.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/cards/basStart.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"
#include "socialbook/app/frmList.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basOtukiai.h"

namespace socialbook::basStart {
namespace {

class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~BusyCursor()
    {
        if (m_set) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_set = false;
};

double valueOf(const QString& field) { return platform::vb::Val(field); }

int16_t shortOf(const QString& field)
{
    bool ok = true;
    const int16_t v = platform::vb::CInt(valueOf(field), &ok);
    return ok ? v : 0;
}

int32_t longOf(const QString& field)
{
    bool ok = true;
    const int32_t v = platform::vb::CLng(valueOf(field), &ok);
    return ok ? v : 0;
}

// The list of books stays open while the windows come up: their steps read it and mark the
// book in use one after another, and each would otherwise open and close the file again.
class BookListHeld
{
public:
    BookListHeld()
    {
        if (otukiai().SetAddConn) return;
        basMDBIoOrb::SubDBOpen(104);
        m_opened = bool(otukiai().SetAddConn);
    }
    ~BookListHeld() { release(); }
    BookListHeld(const BookListHeld&) = delete;
    BookListHeld& operator=(const BookListHeld&) = delete;
    // Closed before the windows go: their end compacts the files, this one among them.
    void release()
    {
        if (std::exchange(m_opened, false)) basMDBIoOrb::FncDBClose(104);
    }

private:
    bool m_opened = false;
};

bool windowsOpen()
{
    return (MainForm() && MainForm()->isLoaded()) || (ListForm() && ListForm()->isLoaded());
}

// With the address book chosen and no book at all, both windows go again.
void emptyBookTest(bool cardFirst, BookListHeld& books)
{
    frmOtukiai* main = MainForm();
    OtukiaiListWindow* list = ListForm();
    if (!main || main->PROSelelct() != 0) return;
    basAddress::SubAddressListLoad(1);
    if (otukiai().AddressBookCount > 0) return;
    books.release();
    if (cardFirst) {
        if (main) main->close();
        if (list) list->close();
    } else {
        // Both go: the list does not step aside for a card window that is going too.
        if (main) main->setVisibleMode(0);
        if (list) list->close();
        if (main) main->close();
    }
}

}  // namespace

DispatchHooks& hooks()
{
    static DispatchHooks h = [] {
        DispatchHooks d;
        d.familyRead = [] {
            const auto& c = common::cards::cards();
            common::cards::basMDBFamily::FncFamilyRead(platform::paths::withSlash(c.DataPath) +
                                                       c.ComPath);
        };
        d.operateCheck = [] { return common::cards::basOperateCheckOrb::FncOperateCheck(); };
        d.operateEnd = [] { return common::cards::basOperateCheckOrb::FncOperateEnd(); };
        return d;
    }();
    return h;
}

QPointer<frmOtukiai>& MainForm()
{
    static QPointer<frmOtukiai> form;
    return form;
}

QPointer<OtukiaiListWindow>& ListForm()
{
    static QPointer<OtukiaiListWindow> form;
    return form;
}

void SetMainForm(frmOtukiai* form) { MainForm() = form; }
void SetListForm(OtukiaiListWindow* form) { ListForm() = form; }

bool FncStart(const QString& command)
{
    common::cards::basStart::SubStartPaths(QStringLiteral("socialbook.hlp"));
    common::basFrmDisp::SubSetWindowSizes();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setApplicationDisplayName(msg::kAppTitle);
    const auto& c = common::cards::cards();
    OtukiaiState& s = otukiai();
    s.DataRoot = platform::paths::withSlash(c.DataPath);
    s.OrbPath = c.OrbPath;
    s.ComPath = c.ComPath;
    // The cards' folders were made above, or refused and the family told of what stands there.
    // A link to a folder elsewhere was taken for the folder there: it is refused here. Without
    // them the start stops (what was refused is told once, by the caller).
    namespace dr = platform::dataroot;
    bool folders = true;
    for (const QString& folder : {s.DataRoot + s.OrbPath, s.DataRoot + s.ComPath}) {
        if (dr::kindOf(folder) == dr::Kind::Folder) continue;
        if (platform::paths::folderExists(folder)) dr::refuse(folder);
        folders = false;
    }
    if (!folders) return false;
    if (platform::dataroot::presence::anotherCopyRuns(QStringLiteral("socialbook"))) {
        QCoreApplication::exit(0);
        return false;
    }
    return FncCmdDispatch(command, QStringLiteral("0"));
}

bool FncCmdDispatch(const QString& command, const QString& second)
{
    Q_UNUSED(second);
    QStringList fields;
    int16_t count = 0;
    common::cards::basStart::SubSplitComma(command, fields, count);
    while (fields.size() < 6) fields.append(QString());
    const int32_t code = longOf(fields[0]);
    const bool job = code == 14 || code == 19 || code == 20;
    // A job replaces books and gift files; while the windows show them it would pull the data
    // from under the open card.
    if (job && windowsOpen()) return false;
    BusyCursor busy;
    DispatchHooks& h = hooks();
    if (h.familyRead) h.familyRead();
    if (h.operateCheck && !h.operateCheck()) return false;
    basOtukiai::SubSetKanaRows();
    bool result = false;
    frmOtukiai* main = MainForm();
    OtukiaiListWindow* list = ListForm();
    switch (code) {
        case 0:
        case 1:
        case 2: {
            if (!main || !list) return false;
            BookListHeld books;
            main->GetTab(code == 0 ? -1 : int16_t(code - 1));
            if (main->PROSelelct() == 0) basAddress::SubAddressListLoad(1);
            main->ShowCard();
            list->ShowList();
            emptyBookTest(code != 0, books);
            books.release();
            result = MainForm() && MainForm()->isLoaded();
            break;
        }
        case 16:
            if (!main || !list) return false;
            main->GetTab(0);
            main->ShowCard();
            list->ShowList();
            if (h.quillReturn) h.quillReturn();
            result = true;
            break;
        case 17:
            result = h.hagakiHide ? h.hagakiHide() : false;
            break;
        case 14:
            if (fields[2].trimmed() == QStringLiteral("QUILL")) {
                result = h.quillImport ? h.quillImport(fields[1]) : false;
                break;
            }
            [[fallthrough]];
        case 19:
            result = h.takeover ? h.takeover(fields[1], shortOf(fields[2]), fields[3], fields[4],
                                             fields[5])
                                : false;
            break;
        case 20:
            result = h.csvImport ? h.csvImport(fields[1], fields[2], longOf(fields[4]), QString())
                                 : false;
            break;
        default:
            break;
    }
    if (job && result && h.operateEnd) h.operateEnd();
    return result;
}

}  // namespace socialbook::basStart
