// Every window the address book registers, as a person sees it (see LookFitRun.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/ui/WindowRegistry.h"
#include "tests/lookfit/LookFitRun.h"

namespace {

TEST(LookFitAddressbook, EveryWindowShowsItsContentWhole)
{
    using namespace addressbook;
    resetAddressbook();
    RegisterAddressbookWindows();
    auto* frame = new CAddressbookFrame;
    ASSERT_EQ(frame->NewBook(), 0);
    const char* people[][4] = {
        {"やまだ", "山田 太郎", "100-0001", "東京都千代田区千代田1-1"},
        {"さとう", "佐藤 花子", "060-0042", "北海道札幌市中央区大通西1丁目"},
        {"すずき", "鈴木 一郎", "530-0001", "大阪府大阪市北区梅田3-1-1"},
    };
    for (const auto& p : people) {
        addressbookrec_c r;
        r.m_items[kItemReading] = QString::fromUtf8(p[0]);
        r.m_items[kItemName] = QString::fromUtf8(p[1]);
        r.m_items[kItemPostal] = QString::fromUtf8(p[2]);
        r.m_items[kItemAddress] = QString::fromUtf8(p[3]);
        ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    }
    frame->Refresh();
    frame->show();
    QApplication::processEvents();

    lookfit::ProgramRun run;
    run.program = QStringLiteral("addressbook");
    run.mainWindow = frame;
    run.openers.insert(QStringLiteral("CAddressbookFrame"),
                       [frame]() -> QWidget* { return frame; });
    for (const char* name : {"CSearchDlg", "CDuplicateDlg", "CPrintSideBatchDlg"}) {
        const QString form = QString::fromLatin1(name);
        run.openers.insert(form, [frame, form]() -> QWidget* {
            auto* dlg = common::WindowRegistry::CreateAs<IListDialog>(form, frame);
            if (!dlg) return nullptr;
            dlg->SetListView(frame->list());
            return dynamic_cast<QWidget*>(dlg);
        });
    }
    const lookfit::ProgramReport report = lookfit::runProgram(run);
    std::cout << report.text(run.program).toStdString()
              << "PNG folder: " << lookfit::pngFolder().toStdString() << std::endl;
    EXPECT_EQ(report.faults(), 0);
    abk().store.m_modified = 0;
    delete frame;
}

}  // namespace
