/*
 * Widens a Qt file dialog to suit its texts, and builds the program's own picture dialog on top of
 * that. FitFileDialogTexts measures once when called and leaves an event filter on the dialog that
 * measures again at each Show.
 */
#include "postcardprint/dialogs/CViewFileDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "platform/qln3cmn32/ColorProp.h"

namespace postcardprint {

namespace {

void fitTexts(QFileDialog& dialog)
{
    // Both views are looked up by the object names Qt's own dialog gives them; where one is not
    // found, its part is skipped.
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        const QFontMetrics metrics(places->font());
        int widest = 0;
        if (QAbstractItemModel* model = places->model())
            for (int row = 0; row < model->rowCount(); ++row)
                widest = std::max(
                    widest, metrics.horizontalAdvance(model->index(row, 0).data().toString()));
        // The icon, the gap beside it, the frame and a scroll bar that may come.
        places->setMinimumWidth(widest + places->iconSize().width() + 24 +
                                places->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        // Left on, this would override the resize mode that the loop below gives the last column.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Wide enough for the places and the list's columns, and with its frame inside the
    // smallest screen (800 pixels wide).
    dialog.resize(std::max(dialog.width(), 788), std::max(dialog.height(), 480));
}

class TextFit : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) fitTexts(*dialog);
        // False lets the dialog go on to handle its Show event.
        return false;
    }
};

}  // namespace

void FitFileDialogTexts(QFileDialog& dialog)
{
    // The dialog is the filter's parent and deletes it; a second call for the same dialog would
    // add a second filter.
    dialog.installEventFilter(new TextFit(&dialog));
    fitTexts(dialog);
}

CViewFileDialog::CViewFileDialog(QWidget* parent) : QFileDialog(parent)
{
    setObjectName(QStringLiteral("CViewFileDialog"));
    // Set before the fitting below, which needs the child widgets of Qt's own dialog.
    setOption(QFileDialog::DontUseNativeDialog, true);
    new platform::qln3cmn32::CColorDlg(QColor(255, 252, 196), this);
    FitFileDialogTexts(*this);
}

}  // namespace postcardprint
