/*
 * Shows the recipe book's error texts in OK-only message boxes, one text built here for files and
 * one taken from FncDbErrText.
 */
#include "recipebook/shell/basMsg.h"

#include "common/ui/basModalShow.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook::basMsg {

void SubFileErrMsg(const QString& screenName, const QString& fileName)
{
    common::basModalShow::FncMsgBox(screenName + QStringLiteral("画面で") + fileName +
                                        QStringLiteral("ファイルの処理に失敗しました"),
                                    common::basModalShow::vbOKOnly, msg::kAppTitle);
}

// The title serves twice, as an input to the text and as the box's caption.
void SubDbErrMsg(const QString& title, const QString& detail, uint8_t operation)
{
    common::basModalShow::FncMsgBox(FncDbErrText(title, detail, operation),
                                    common::basModalShow::vbOKOnly, title);
}

}  // namespace recipebook::basMsg
