#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace suiteutil {

// The version window: one picture that fills the frameless window; a click on it, or three
// seconds, close it.
class frmVersion : public QDialog
{
    Q_OBJECT

public:
    explicit frmVersion(QWidget* parent = nullptr);
    QTimer* timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_image = nullptr;
    QTimer* m_timer = nullptr;
};

}  // namespace suiteutil
