#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What every page of the new-ledger wizard shares: its fixed frame, the background picture,
// the heading and page number, the navigation buttons "< 戻る" / "次へ >" (or "完了") /
// "ｷｬﾝｾﾙ", the cancel question and the reaction to a close by the user. A page reports what
// the user chose through HideForm and its unloading through ULoadForm; it never goes on by
// itself.
namespace homeledger {

class KakeiboNaviStep : public QWidget
{
    Q_OBJECT

public:
    // pageNo 1-5 ("1/5" …); hasBack adds "< 戻る"; last makes the middle button "完了".
    KakeiboNaviStep(const QString& formName, int16_t pageNo, const QString& heading, bool hasBack,
                    bool last, int widthTwips = 6795, int heightTwips = 5235);
    ~KakeiboNaviStep() override;

    QString Keyget() const { return objectName(); }
    // Shown modeless; the opener (may be null) stays the logical owner without being the Qt
    // parent, so disabling the opener never disables the page.
    void SubShowOwned(QWidget* owner);
    // Closes the page from the program (no question, no step back) and raises ULoadForm.
    void Unload();
    bool isLoaded() const { return m_loaded; }

    // The navigation buttons: 0 back, 1 next/finish, 2 cancel.
    void CmdNaviClick(int16_t index);

Q_SIGNALS:
    // pRetMode 0 back, 1 next (finish on the last page), 2 cancel. Only the first page fills
    // the other arguments.
    void HideForm(uint8_t pRetMode, int16_t pKakeiCd, const QString& pKakeiNm, uint8_t pPasswordFlg,
                  const QString& pPassword);
    void ULoadForm();

protected:
    // The page's own checks and writes for "次へ >" / "完了"; false keeps the page.
    virtual bool FncNext() { return true; }
    // The work a page does when it is loaded (first shown).
    virtual void FormLoad() {}
    // A close by the user: steps 2-5 go back; the first page overrides it.
    virtual void UserClose();
    // Hides the page and raises HideForm with the mode.
    virtual void HideAndRaise(uint8_t mode);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QVBoxLayout* body() const { return m_body; }
    QPushButton* cmdNavi(int i) const { return m_cmdNavi[size_t(i)]; }

private:
    QLabel* imgFormBase = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblPage = nullptr;
    QVBoxLayout* m_body = nullptr;
    std::array<QPushButton*, 3> m_cmdNavi{};
    QPointer<QWidget> m_owner;
    int m_widthTwips;
    int m_heightTwips;
    bool m_loaded = false;
    bool m_closingByCode = false;
};

}  // namespace homeledger
