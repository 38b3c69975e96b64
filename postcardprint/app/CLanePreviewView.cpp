/*
 * Gives Qt's print preview widget this program's object name and parent.
 */
#include "postcardprint/app/CLanePreviewView.h"

namespace postcardprint {

CLanePreviewView::CLanePreviewView(QWidget* parent) : QPrintPreviewWidget(parent)
{
    setObjectName(QStringLiteral("CLanePreviewView"));
}

}  // namespace postcardprint
