#pragma once

#include <QDialog>

namespace liveupgrade {

// The version dialog, opened from the frame's menu.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace liveupgrade
