/*
 * Tests the system printer before real output: one function looks its name up among the installed
 * printers, the other starts a trial job and discards it.
 */
#include "common/print/basPrint3.h"

#include "common/print/PrintMessage.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"

namespace common::basPrint3 {

namespace {
// The runtime's number for a printer that cannot be reached.
constexpr int kPrinterError = 482;
}  // namespace

bool FncPrinterCheck(bool quiet)
{
    // Both ways of failing, an unknown name and a refusal by the printer, end in the same number,
    // which the message shows as 482.
    int failure = 0;
    try {
        const QString name = platform::printer::systemPrinter().DeviceName();
        if (name.isEmpty() || !platform::printer::printerNames().contains(name))
            failure = kPrinterError;
    } catch (const platform::printer::TargetError&) {
        failure = kPrinterError;
    }
    if (failure == 0) return true;
    if (!quiet)
        printMsgBox(QStringLiteral("プリンタがセットアップされていません。（%1）").arg(failure),
                    kStyleOkOnly);
    return false;
}

bool FncPrintKill(bool quiet)
{
    auto& printer = platform::printer::systemPrinter();
    bool failed = false;
    try {
        // Only this line decides the result; refusals of the clean-up below are ignored.
        printer.Print(QString(), true);
    } catch (const platform::printer::TargetError&) {
        failed = true;
    }
    // KillDoc and EndDoc have a try block each, so both run even when printing or the other call
    // was refused.
    try {
        printer.KillDoc();
    } catch (const platform::printer::TargetError&) {
    }
    try {
        printer.EndDoc();
    } catch (const platform::printer::TargetError&) {
    }
    if (!failed) return true;
    if (!quiet)
        printMsgBox(
            QStringLiteral("印刷中にエラーが発生しました。プリンタの状態を確認してください。"),
            kStyleOkOnly);
    return false;
}

}  // namespace common::basPrint3
