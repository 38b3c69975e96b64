/*
 * Ties the names of the postcard program's frames, views and dialogs to functions that construct
 * them, using the WindowRegistry shared with other code. Registration creates no window: each
 * entry is a small lambda that news its class with the parent widget it is handed. The lambdas
 * capture nothing, so they depend on no object of this program and do not go stale. In main the
 * registration comes before the Lane2Shell is constructed and its InitInstance runs.
 */
#include "postcardprint/program/PostcardProgram.h"

#include "common/ui/WindowRegistry.h"
#include "postcardprint/app/CFileInfoDialog.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/dialogs/CAddressOptionsDialog.h"
#include "postcardprint/dialogs/CBunreiDlg.h"
#include "postcardprint/dialogs/CConfigPaperDialog.h"
#include "postcardprint/dialogs/CConfigPaperDialogUra.h"
#include "postcardprint/dialogs/CFileSaveDialog.h"
#include "postcardprint/dialogs/CFrameFontDialog.h"
#include "postcardprint/dialogs/CHeadMakeFrame.h"
#include "postcardprint/dialogs/CImageFileDialog.h"
#include "postcardprint/dialogs/CLayoutFileDialog.h"
#include "postcardprint/dialogs/CNewFileDialog.h"
#include "postcardprint/dialogs/CNewFileDialogUra.h"
#include "postcardprint/dialogs/CPrintOffsetDialog.h"
#include "postcardprint/dialogs/CPrinterSetupDialog.h"
#include "postcardprint/dialogs/CRecPrintDlg.h"
#include "postcardprint/dialogs/CSealSheetDialog.h"
#include "postcardprint/views/CGoToRecordDialog.h"
#include "postcardprint/views/CHeadView.h"
#include "postcardprint/views/CMessageDlg.h"
#include "postcardprint/views/CTailView.h"
#include "postcardprint/views/CTextInputDlg.h"

namespace postcardprint {

// Fills the registry with one entry per class, each under a different name, so no entry here
// competes with another and their order carries no meaning. A new window needs its header included
// above and an entry of its own.
void RegisterPostcardWindows()
{
    using common::WindowRegistry;
    // The name is a plain string that the compiler does not compare with the class in the lambda;
    // when copying an entry, change both, or the name will build the wrong window.
    WindowRegistry::Register(QStringLiteral("CMainFrame"),
                             [](QWidget* p) { return new CMainFrame(p); });
    // Each run of such a lambda makes a new object. Where the class passes p on to its QWidget
    // base, Qt deletes the object together with that parent; with a null p that is left to whoever
    // asked for it.
    WindowRegistry::Register(QStringLiteral("CHeadFrame"),
                             [](QWidget* p) { return new CHeadFrame(p); });
    WindowRegistry::Register(QStringLiteral("CTailFrame"),
                             [](QWidget* p) { return new CTailFrame(p); });
    WindowRegistry::Register(QStringLiteral("CHeadView"),
                             [](QWidget* p) { return new CHeadView(p); });
    WindowRegistry::Register(QStringLiteral("CTailView"),
                             [](QWidget* p) { return new CTailView(p); });
    WindowRegistry::Register(QStringLiteral("CFileInfoDialog"),
                             [](QWidget* p) { return new CFileInfoDialog(p); });
    WindowRegistry::Register(QStringLiteral("CGoToRecordDialog"),
                             [](QWidget* p) { return new CGoToRecordDialog(p); });
    WindowRegistry::Register(QStringLiteral("CTextInputDlg"),
                             [](QWidget* p) { return new CTextInputDlg(p); });
    WindowRegistry::Register(QStringLiteral("CAddressOptionsDialog"),
                             [](QWidget* p) { return new CAddressOptionsDialog(p); });
    WindowRegistry::Register(QStringLiteral("CMessageDlg"),
                             [](QWidget* p) { return new CMessageDlg(p); });
    WindowRegistry::Register(QStringLiteral("CPrintOffsetDialog"),
                             [](QWidget* p) { return new CPrintOffsetDialog(p); });
    WindowRegistry::Register(QStringLiteral("CNewFileDialog"),
                             [](QWidget* p) { return new CNewFileDialog(p); });
    // The names with and without the Ura ending are separate entries for separate classes, here
    // and for CConfigPaperDialog, so one does not stand in for the other.
    WindowRegistry::Register(QStringLiteral("CNewFileDialogUra"),
                             [](QWidget* p) { return new CNewFileDialogUra(p); });
    WindowRegistry::Register(QStringLiteral("CConfigPaperDialogUra"),
                             [](QWidget* p) { return new CConfigPaperDialogUra(p); });
    WindowRegistry::Register(QStringLiteral("CHeadMakeFrame"),
                             [](QWidget* p) { return new CHeadMakeFrame(p); });
    // No header above bears this class's name; its declaration arrives through another of the
    // includes.
    WindowRegistry::Register(QStringLiteral("CTailMakeFrame"),
                             [](QWidget* p) { return new CTailMakeFrame(p); });
    WindowRegistry::Register(QStringLiteral("CRecPrintDlg"),
                             [](QWidget* p) { return new CRecPrintDlg(p); });
    WindowRegistry::Register(QStringLiteral("CPrinterSetupDialog"),
                             [](QWidget* p) { return new CPrinterSetupDialog(p); });
    WindowRegistry::Register(QStringLiteral("CConfigPaperDialog"),
                             [](QWidget* p) { return new CConfigPaperDialog(p); });
    WindowRegistry::Register(QStringLiteral("CSealSheetDialog"),
                             [](QWidget* p) { return new CSealSheetDialog(p); });
    // This class and CTailFileDialog also come from headers with other names. An include that
    // seems to match no entry, such as CLayoutFileDialog.h, should therefore not be removed
    // without a build.
    WindowRegistry::Register(QStringLiteral("CHeadFileDialog"),
                             [](QWidget* p) { return new CHeadFileDialog(p); });
    WindowRegistry::Register(QStringLiteral("CTailFileDialog"),
                             [](QWidget* p) { return new CTailFileDialog(p); });
    WindowRegistry::Register(QStringLiteral("CImageFileDialog"),
                             [](QWidget* p) { return new CImageFileDialog(p); });
    WindowRegistry::Register(QStringLiteral("CFileSaveDialog"),
                             [](QWidget* p) { return new CFileSaveDialog(p); });
    WindowRegistry::Register(QStringLiteral("CBunreiDlg"),
                             [](QWidget* p) { return new CBunreiDlg(p); });
    WindowRegistry::Register(QStringLiteral("CFrameFontDialog"),
                             [](QWidget* p) { return new CFrameFontDialog(p); });
}

}  // namespace postcardprint
