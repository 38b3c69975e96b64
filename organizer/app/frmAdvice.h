#pragma once

#include <QDialog>
#include <memory>

#include "common/ui/basModalShow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace organizer {

// "ワンポイントアドバイス！": a picture of usage hints after the list window has opened, with a
// box to switch it off for the next starts. While it is up the modal-busy flag is 1, so the
// client's close request is refused.
class frmAdvice : public QDialog
{
    Q_OBJECT

public:
    explicit frmAdvice(QWidget* parent = nullptr);
    ~frmAdvice() override;

    // The advice picture, drawn for this program: the three boxes of the organizer and where
    // cards are opened, stored and paged.
    static QImage FncAdvicePicture(const QSize& size);
    // Where the front card of box 0-2 stands in that picture.
    static QRect FncAdviceCardRect(int box, const QSize& size);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void unload();

    QLabel* imgFormBase = nullptr;
    QCheckBox* chkDisp = nullptr;
    QPushButton* cmdEdit = nullptr;
    std::unique_ptr<common::basModalShow::ModalFlagGuard> m_modal;
    bool m_unloaded = false;
};

}  // namespace organizer
