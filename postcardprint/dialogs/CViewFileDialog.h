#pragma once

#include <QFileDialog>

namespace postcardprint {

// The program's file dialog for pictures: the dialog itself (not the desktop's, so that it can
// carry a panel of its own), painted in the program's dialog colour.
class CViewFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit CViewFileDialog(QWidget* parent = nullptr);
};

}  // namespace postcardprint
