#pragma once

#include <QDialog>

namespace suiteutil {

// The busy window of the first-run set-up: shown and painted at once, before the copy starts.
class frmDataInitMsg : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataInitMsg(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace suiteutil
