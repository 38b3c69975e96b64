#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace common {

// The message boxes of the printing windows go through here, with the runtime's style
// numbers (buttons + icon, e.g. 36 = Yes/No with a question mark) and answers (1 OK, 6 Yes,
// 7 No). They are the application's message box (common::basModalShow::FncMsgBox) unless a
// caller puts its own function in.
using PrintMessageBox =
    std::function<int(const QString& text, int style, const QString& title, bool systemModal)>;

void setPrintMessageBox(PrintMessageBox function);
// An empty title gives the application's title.
int printMsgBox(const QString& text, int style, const QString& title = QString(),
                bool systemModal = false);

// After a document went to a PDF file: where it is, or that it could not be written.
inline QString printedToPdfText(const QString& file)
{
    return QStringLiteral("PDFファイルに印刷しました。\n") + file;
}
inline QString pdfNotWrittenText(const QString& file)
{
    return QStringLiteral("PDFファイルに印刷できませんでした。\n") + file;
}

constexpr int kMsgOk = 1;
constexpr int kMsgYes = 6;
constexpr int kMsgNo = 7;
constexpr int kStyleOkOnly = 0;
constexpr int kStyleYesNoQuestion = 36;
constexpr int kStyleExclamation = 48;
constexpr int kStyleInformation = 64;

}  // namespace common
