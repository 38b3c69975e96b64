#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace homeledger::salary {

// What the three pages of the set-up wizard share: the caption, the wizard picture, the title,
// the page label and the buttons "< 戻る", "次へ >" and "ｷｬﾝｾﾙ" (cmdNavi_0 to cmdNavi_2). A
// page is hidden, not closed, when the user leaves it; while it is active it is the modal
// window of the application.
class KyuyoNaviPage : public QDialog
{
    Q_OBJECT

public:
    KyuyoNaviPage(const QString& formName, const QString& page, const QString& title, bool hasBack,
                  QWidget* parent);

Q_SIGNALS:
    void ULoadForm();

protected:
    // The body of the page goes here, between the title and the buttons.
    QVBoxLayout* body() const { return m_body; }
    virtual void naviClicked(int mode) = 0;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* m_body = nullptr;
    std::array<QPushButton*, 3> m_navi{};
};

}  // namespace homeledger::salary
