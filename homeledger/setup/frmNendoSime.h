#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

#include "homeledger/app/KakeiCalledWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace homeledger {

// "次年度繰越し処理": closes the open data year and starts the next one (basNendoSime). Shown
// modal after SetForm; it closes itself after every run.
class frmNendoSime : public QDialog, public KakeiModalWindow
{
    Q_OBJECT

public:
    explicit frmNendoSime(QWidget* parent = nullptr);
    // The window whose ChangeNendo runs after the year changed (a SetupOpener).
    void SetForm(QWidget* frm) override { m_opener = frm; }

private:
    void onChanged(int index);
    void onRun();
    void finish(bool ok);

    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 4> txtData{};
    QPushButton* btn[2] = {};
    QPointer<QWidget> m_opener;
    bool m_adjusting = false;
};

}  // namespace homeledger
