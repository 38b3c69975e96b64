#include "postcardprint/dialogs/CViewFileDialog.h"

#include "platform/qln3cmn32/ColorProp.h"

namespace postcardprint {

CViewFileDialog::CViewFileDialog(QWidget* parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("CViewFileDialog"));
    setOption(QFileDialog::DontUseNativeDialog, true);
    new platform::qln3cmn32::CColorDlg(QColor(255, 252, 196), this);
}

}  // namespace postcardprint
