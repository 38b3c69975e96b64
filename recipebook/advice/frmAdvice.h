#pragma once

#include <QPointer>
#include <array>

#include "recipebook/shell/RyoriChildWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace common::cards {
class frmPhoto;
}

namespace recipebook::advice {

// "楽しくテーブルセッティング": six pages of advice on laying the table, each with a framed
// photo, a second picture and a short text. The page buttons on the left switch pages; a
// click on the photo opens it in the picture viewer.
class frmAdvice : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmAdvice(QWidget* parent = nullptr);
    ~frmAdvice() override;

    void SubShowPage(int page);
    void SubFrmUnload() { close(); }
    // The page on show, and the viewer while it is open.
    int currentPage() const { return m_page; }
    common::cards::frmPhoto* photoViewer() const;
    // The folder the pictures are read from.
    static QString pictureFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openViewer();

    int m_page = -1;
    QString m_photoName;
    QPointer<common::cards::frmPhoto> EvtRPhoto;

    QLabel* imgTitle = nullptr;
    QLabel* imgComment = nullptr;
    std::array<QLabel*, 6> imgPage{};
    std::array<QLabel*, 6> lblTitle{};
    QPlainTextEdit* txtAdvice = nullptr;
    QPlainTextEdit* txtComment = nullptr;
    QLabel* imgFlame = nullptr;
    QLabel* img = nullptr;
    QLabel* imgSub = nullptr;
    QPushButton* cmdEdit = nullptr;
};

}  // namespace recipebook::advice
