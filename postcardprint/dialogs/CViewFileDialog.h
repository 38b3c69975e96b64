#pragma once

#include <QFileDialog>

namespace postcardprint {

// Lets every text of a file dialog show whole: the places at the left as wide as their longest
// name, each column of the file list as wide as its heading and its longest entry (the name
// column takes the rest), and the dialog large enough for them. Done again each time the
// dialog is shown, so translated names and the folder's entries count.
void FitFileDialogTexts(QFileDialog& dialog);

// The program's file dialog for pictures: the dialog itself (not the desktop's, so that it can
// carry a panel of its own), painted in the program's dialog colour.
class CViewFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit CViewFileDialog(QWidget* parent = nullptr);
};

}  // namespace postcardprint
