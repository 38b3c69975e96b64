/*
 * Registers the planner's windows by form name and wires them together through Qt signals, so that
 * a sheet asks for a dialog without creating it. Each factory registered here for a sheet or graph
 * builds the window and connects its requests before handing it out. A request then creates the
 * dialog through the same registry, links its signals to the window's handlers and shows it. Loans
 * take another path: the sheet, the input window and the result window meet in the one object
 * returned by lifeLoanOwner().
 */
#include "lifeplanner/program/LifeProgram.h"

#include "common/ui/WindowRegistry.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/loan/frmLoan02.h"
#include "lifeplanner/loan/frmLoan03.h"
#include "lifeplanner/loan/frmNumpad.h"
#include "lifeplanner/loan/frmPr01.h"
#include "lifeplanner/money/MoneyWindows.h"
#include "lifeplanner/money/frmLineGraph.h"
#include "lifeplanner/money/frmMoney.h"
#include "lifeplanner/plan/frmCalIco.h"
#include "lifeplanner/plan/frmLifeKazoku.h"
#include "lifeplanner/plan/frmPlan.h"
#include "lifeplanner/program/LifeLoanOwner.h"

namespace lifeplanner {

void SubConnectPlanDialogs(frmPlan* sheet)
{
    using common::WindowRegistry;
    // Evaluated at each request, not when the sheet is connected, so a main window that came or
    // went in between is taken into account.
    const auto owner = [sheet]() -> QWidget* {
        if (QWidget* main = basLifeMain::MainForm().data()) return main;
        return sheet;
    };
    // The sheet is also the context object, so Qt drops the connection with it and the captured
    // pointer is not used after its destruction.
    QObject::connect(sheet, &frmPlan::NumpadRequested, sheet, [sheet, owner](int32_t value) {
        auto* pad = WindowRegistry::CreateAs<frmNumpad>(frmNumpad::kFormName, owner());
        if (!pad) return;
        // The pad deletes itself when closed, so each request builds a new one and starts from the
        // value passed in.
        pad->setAttribute(Qt::WA_DeleteOnClose);
        pad->setTextLen(5);
        pad->setAtai(value);
        QObject::connect(pad, &frmNumpad::CmdClick, sheet, &frmPlan::EvtNumpad_CmdClick);
        QObject::connect(pad, &frmNumpad::CmdLoanClick, sheet, &frmPlan::EvtNumpad_CmdLoanClick);
        QObject::connect(pad, &frmNumpad::ULoadForm, sheet, &frmPlan::EvtNumpad_ULoadForm);
        // Handed over before show(), so the sheet already knows its pad when the pad's show
        // handling runs.
        sheet->setNumpad(pad);
        pad->show();
    });
    QObject::connect(sheet, &frmPlan::PrintRequested, sheet, [sheet, owner] {
        auto* dialog = WindowRegistry::CreateAs<frmPr01>(frmPr01::kFormName, owner());
        if (!dialog) return;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setTitleCap(QStringLiteral("ライフデザインシートを印刷します。"));
        dialog->setPRCap(
            QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
        // The sheet is laid out on A4 (9) landscape; the print layer counts orientations from 0
        // (portrait).
        dialog->setPaper(9, 1);
        // The dialog asks, the sheet prints, and the sheet's return value goes straight back as
        // the dialog's print-done state. The dialog is the sender, so the lambda cannot be called
        // once it has been destroyed.
        QObject::connect(dialog, &frmPr01::CmdPrStart, sheet, [sheet, dialog] {
            dialog->setPrintDone(sheet->EvtPrSelect_CmdPrStart());
        });
        QObject::connect(dialog, &frmPr01::SetCancelFlag, sheet,
                         &frmPlan::EvtPrSelect_SetCancelFlag);
        QObject::connect(dialog, &frmPr01::ULoadForm, sheet, &frmPlan::EvtPrSelect_ULoadForm);
        sheet->setPrintDialog(dialog);
        dialog->show();
    });
}

namespace {

// Opens the print dialog for a window that prints A4 landscape pages, standing apart so that the
// window it prints for can be disabled meanwhile.
frmPr01* printDialog(const QString& title)
{
    // No parent is passed, unlike the design sheet's dialog, which is owned by the main window or
    // the sheet.
    auto* dialog = common::WindowRegistry::CreateAs<frmPr01>(frmPr01::kFormName);
    if (!dialog) return nullptr;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitleCap(title);
    dialog->setPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
    // A4 (9), landscape: the print layer counts orientations from 0 (portrait).
    dialog->setPaper(9, 1);
    return dialog;
}

}  // namespace

// The steps common to the money plan and the graph are in printDialog(); only the links to the
// asking window are made here. A null dialog ends the request before anything is connected, and
// the sheet is then told of no dialog.
void SubConnectMoneyDialogs(frmMoney* sheet)
{
    QObject::connect(sheet, &frmMoney::PrintRequested, sheet, [sheet] {
        frmPr01* dialog = printDialog(QStringLiteral("マネーコーディネートシートを印刷します。"));
        if (!dialog) return;
        QObject::connect(dialog, &frmPr01::CmdPrStart, sheet, [sheet, dialog] {
            dialog->setPrintDone(sheet->EvtPrSelect_CmdPrStart());
        });
        QObject::connect(dialog, &frmPr01::SetCancelFlag, sheet,
                         &frmMoney::EvtPrSelect_SetCancelFlag);
        QObject::connect(dialog, &frmPr01::ULoadForm, sheet, &frmMoney::EvtPrSelect_ULoadForm);
        dialog->show();
        sheet->setPrintDialog(dialog);
    });
}

// Works as for the money plan, with the graph as receiver and context, but leaves SetCancelFlag
// unconnected.
void SubConnectGraphDialogs(frmLineGraph* graph)
{
    QObject::connect(graph, &frmLineGraph::PrintRequested, graph, [graph] {
        frmPr01* dialog = printDialog(QStringLiteral("年間収支グラフを印刷します。"));
        if (!dialog) return;
        // The single page is always drawn whole: a cancel has nothing to stop.
        QObject::connect(dialog, &frmPr01::CmdPrStart, graph, [graph, dialog] {
            dialog->setPrintDone(graph->EvtPrSelect_CmdPrStart());
        });
        QObject::connect(dialog, &frmPr01::ULoadForm, graph, &frmLineGraph::EvtPrSelect_ULoadForm);
        dialog->show();
        graph->setPrintDialog(dialog);
    });
}

// Has to run before a window is asked for by one of these names. The factories run at creation
// time, so what they read from life() or lifeLoanOwner() is the state at that moment, not at
// registration.
void SubRegisterProgramWindows()
{
    using common::WindowRegistry;
    // The design sheet starts loans through the program's loan owner and takes their outcome.
    WindowRegistry::Register(frmPlan::kFormName, [](QWidget* parent) -> QWidget* {
        auto* sheet = new frmPlan(parent);
        LifeLoanOwner& owner = lifeLoanOwner();
        // The owner is the context here because it does the work; it is a static object and
        // outlives the sheets that call it. The sticker is set first, since the input window takes
        // its text from the owner.
        QObject::connect(sheet, &frmPlan::LoanShowRequested, &owner,
                         [&owner](const QString& name, const QString& picture) {
                             owner.SetSticker(name, picture);
                             owner.SubLoanShow();
                         });
        // The owner stays alive between sheets, so these links end when Qt destroys the sheet.
        // While several design sheets exist, each of them receives every signal.
        QObject::connect(&owner, &LifeLoanOwner::Transferred, sheet, &frmPlan::EvtLoan03_CmdTenki);
        QObject::connect(&owner, &LifeLoanOwner::InputClosed, sheet, &frmPlan::EvtLoan02_ULoadForm);
        // The button number carried by ResultClosed is dropped; the sheet's handler is called
        // without an argument.
        QObject::connect(&owner, &LifeLoanOwner::ResultClosed, sheet,
                         [sheet] { sheet->EvtLoan03_ULoadForm(); });
        // The loan windows go with the sheet.
        QObject::connect(sheet, &frmPlan::ULoadForm, &owner, &LifeLoanOwner::SubLoanClose);
        SubConnectPlanDialogs(sheet);
        return sheet;
    });
    SubRegisterMoneyWindows();
    // The money plan and its graph print through the planner's print dialog.
    WindowRegistry::Register(frmMoney::kFormName, [](QWidget* parent) -> QWidget* {
        auto* sheet = new frmMoney(parent);
        SubConnectMoneyDialogs(sheet);
        return sheet;
    });
    WindowRegistry::Register(frmLineGraph::kFormName, [](QWidget* parent) -> QWidget* {
        auto* graph = new frmLineGraph(parent);
        SubConnectGraphDialogs(graph);
        return graph;
    });
    // The loan simulation reports to the program's one loan owner, which holds CurLoan.
    WindowRegistry::Register(frmLoan02::kFormName, [](QWidget* parent) -> QWidget* {
        // Both loan windows get the same owner by reference, so what the input window writes to
        // CurLoan is what the result window reads.
        return new frmLoan02(lifeLoanOwner(), parent);
    });
    WindowRegistry::Register(frmLoan03::kFormName, [](QWidget* parent) -> QWidget* {
        return new frmLoan03(lifeLoanOwner(), parent);
    });
    WindowRegistry::Register(frmNumpad::kFormName, [](QWidget* parent) -> QWidget* {
        // The ini path is looked up for each pad, so a data folder set after registration still
        // counts.
        return new frmNumpad(life().LifeIni(), parent);
    });
    WindowRegistry::Register(frmCalIco::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmCalIco(parent); });
    WindowRegistry::Register(frmLifeKazoku::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmLifeKazoku(parent); });
    WindowRegistry::Register(frmPr01::kFormName,
                             [](QWidget* parent) -> QWidget* { return new frmPr01(parent); });
}

}  // namespace lifeplanner
