/*
 * Fills the window registry with a factory for each form name, so that a window can be asked for
 * by its name instead of by its constructor. A factory is a lambda without captures that takes the
 * parent widget and returns a new window. The program's start and the main-window benchmark call
 * the one function here before they have the registry build the frame. Three of the names lead to
 * the same dialog class and differ only in the kind handed to its constructor.
 */
#include "addressbook/program/AddressbookProgram.h"

#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CColumnDlg.h"
#include "addressbook/app/CConditionDlg.h"
#include "addressbook/app/CCsvMappingDlg.h"
#include "addressbook/app/CEntryListDlg.h"
#include "addressbook/app/CMyPrintDlg.h"
#include "addressbook/app/CNameDialogs.h"
#include "addressbook/app/CPostalBatchDlg.h"
#include "addressbook/app/CPostalDictionaryDlg.h"
#include "addressbook/app/CPrintFontDlg.h"
#include "addressbook/app/CPrintSideBatchDlg.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/app/CSearchDialogs.h"
#include "addressbook/app/CSettingsDialogs.h"
#include "common/ui/WindowRegistry.h"

namespace addressbook {

// Call this before the first CreateAs. It builds no window itself: a constructor runs only when
// its lambda is called, so the order of the entries below does not matter.
void RegisterAddressbookWindows()
{
    using common::WindowRegistry;
    // The name must match, letter for letter, the one main gives to CreateAs, and the compiler
    // checks neither side. The frame comes from a plain new: main holds it in a unique_ptr until
    // it knows that no other instance runs, then releases it and lets WA_DeleteOnClose delete it.
    WindowRegistry::Register(QStringLiteral("CAddressbookFrame"),
                             [](QWidget* parent) { return new CAddressbookFrame(parent); });
    WindowRegistry::Register(QStringLiteral("CPropAddressbookCard"),
                             [](QWidget* parent) { return new CPropAddressbookCard(parent); });
    // A further window needs its header above and an entry here. Some headers carry several
    // dialogs, so a class need not have a header of its own name.
    WindowRegistry::Register(QStringLiteral("CSearchDlg"),
                             [](QWidget* parent) { return new CSearchDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CDuplicateDlg"),
                             [](QWidget* parent) { return new CDuplicateDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CAddressbookSettingsDlg"),
                             [](QWidget* parent) { return new CAddressbookSettingsDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CHonorificDefaultDlg"),
                             [](QWidget* parent) { return new CHonorificDefaultDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CNewBookNoticeDlg"),
                             [](QWidget* parent) { return new CNewBookNoticeDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CConditionDlg"),
                             [](QWidget* parent) { return new CConditionDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CClassNameDlg"),
                             [](QWidget* parent) { return new CClassNameDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CItemNameDlg"),
                             [](QWidget* parent) { return new CItemNameDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CPrintSideBatchDlg"),
                             [](QWidget* parent) { return new CPrintSideBatchDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CPrintFontDlg"),
                             [](QWidget* parent) { return new CPrintFontDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CPostalDictionaryDlg"),
                             [](QWidget* parent) { return new CPostalDictionaryDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CPostalDictSettingsDlg"),
                             [](QWidget* parent) { return new CPostalDictSettingsDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CPostalBatchDlg"),
                             [](QWidget* parent) { return new CPostalBatchDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CPostalBatchResultDlg"),
                             [](QWidget* parent) { return new CPostalBatchResultDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CColumnDlg"),
                             [](QWidget* parent) { return new CColumnDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CCsvMappingDlg"),
                             [](QWidget* parent) { return new CCsvMappingDlg(parent); });
    WindowRegistry::Register(QStringLiteral("COlderFileDlg"),
                             [](QWidget* parent) { return new COlderFileDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CMyPrintDlg"),
                             [](QWidget* parent) { return new CMyPrintDlg(parent); });
    // This form name is not the type of the window: what is made is a CEntryListDlg, and kMail
    // tells it which list to show. Code that asks for the window by this name gets that class.
    WindowRegistry::Register(QStringLiteral("CEMailDlg"), [](QWidget* parent) {
        return new CEntryListDlg(CEntryListDlg::kMail, parent);
    });
    // Same class as for "CEMailDlg"; only the kind differs, so a change to CEntryListDlg reaches
    // all three names.
    WindowRegistry::Register(QStringLiteral("CHomePageDlg"), [](QWidget* parent) {
        return new CEntryListDlg(CEntryListDlg::kHomePage, parent);
    });
    // The kind is called kMobile although the form name says Keitai; the name is the key to look
    // up, the kind is what the dialog works by.
    WindowRegistry::Register(QStringLiteral("CKeitaiDlg"), [](QWidget* parent) {
        return new CEntryListDlg(CEntryListDlg::kMobile, parent);
    });
}

}  // namespace addressbook
