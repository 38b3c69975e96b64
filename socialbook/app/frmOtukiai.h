#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "common/cards/CardWindows.h"
#include "common/cards/frmPrint.h"
#include "common/ui/Drafts.h"
#include "socialbook/app/OtukiaiWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class QFrame;

namespace common {
class PictureBox;
}

namespace socialbook::OtukiaiSkin {
class StripHover;
}

namespace common::cards {
class LeadImage;
}

// The card window of the social book: one card of the kind the list chose - an address card
// (101), a gift received (103) or a gift given (102) - entered, saved, deleted, paged through
// and printed. It never writes a card itself: its commands run the shared card routines, which
// call back CardNotify, and afterwards bring the list window's rows, kana tab, counters and
// selection up to date through the list's own members.
namespace socialbook {

class frmOtukiai : public OtukiaiWindow,
                   public common::cards::CardWindow,
                   public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmOtukiai(QWidget* parent = nullptr);
    ~frmOtukiai() override;
    // Starts drawing the pictures the window is built with on the thread pool, for a card window
    // about to be built; the window takes them from there.
    static void SubDrawAhead();

    // The kind shown (tab index 0 address book, 1 gifts received, 2 gifts given), and the
    // switch to another, which loads (and so shows) the window the first time.
    int16_t PROSelelct() const { return m_tab; }
    void PROSelelct(int16_t pTab);
    // Asked by the list before it switches the kind: -1 the card may be left, 0 it stays.
    int16_t FncFrmUnLoad(int16_t pFlg);
    QString Keyget() const override { return m_keyget; }
    bool CardNotify(int16_t pShoriNo, QString& text) override;
    // Chooses the kind before the windows open: -1 the kind stored last.
    void GetTab(int16_t pFlg);
    int16_t VisibleMode() const { return m_visibleMode; }
    void VisibleMode(int16_t pVisibleMode) { m_visibleMode = pVisibleMode; }
    void setVisibleMode(int16_t pVisibleMode) { m_visibleMode = pVisibleMode; }
    void FrmUnload(int16_t& pCancel) override;
    // The start shows the window on the kind GetTab chose.
    void ShowCard() { PROSelelct(m_tab); }
    bool FncPrStart(int16_t pShoriNo) override;
    // A card left as a draft at the session's end, shown again on its kind as it was typed.
    bool SubOpenDraft(const common::drafts::Draft& draft);
    // The postal-code dialog's answer: the code and the address picked.
    void YubinNotify(const QString& pZip, const QString& pAddress);

    // The commands of the tool icons and menus.
    void SubNewCard();
    void SubSaveCard(int16_t mode);
    void SubDeleteCard();
    void SubPageMove(int16_t direction);
    void SubPrintCard();
    void SubShowList();
    void SubShowTopics();
    void SubShowMemo();
    void SubShowFamily();
    void SubShowPhoto();
    void SubShowPostdict(int16_t index);
    void SubCloseCard();
    // The address page's boxes and buffer: 1 boxes into AddrBuf(AddrTab), 2 back.
    void SubAddrPage(int16_t mode);
    int16_t AddrTab() const { return m_addrTab; }
    // Whether the address card on screen was shown from the store (1) or cleared (0).
    uint8_t CardShownFlg() const { return m_cardShownFlg; }

Q_SIGNALS:
    void PhotoShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // Paints the tool bar's strip from its skin pieces, with its ten slots.
    void SubPaintToolBar();
    // With large system fonts the topic picture, the strip's shade and the memo balloon grow
    // with the text; the strip then places its parts after the grown pictures.
    void SubScaleImages();
    void placeStrip();
    QWidget* buildAddressPanel(QWidget* parent);
    QWidget* buildGiftPanel(QWidget* parent);
    // Makes the gift card's three choice boxes editable, once, before the gift card is first
    // chosen: an editable box builds its edit field, completion and list, which a window opening
    // on the address card does without.
    void SubGiftChoicesReady();
    QFrame* buildDateBox(int index, QWidget* parent);
    void connectEntry(QWidget* control);
    void load();
    void SubSetCardTabs();
    void SubArrangeKind(int16_t tab, bool visible);
    void SubSetChoiceLists(bool keepEra);
    void SubSetFirstFocus();
    void setCaption();
    bool isAddress() const;
    int16_t kind() const;
    QString kindTitle() const;
    // What a draft of the card in view is, as its offer names it.
    QString draftTitle() const;

    void SubClearAddress();
    void SubShowAddress();
    void SubGetAddress();
    void SubCheckAddressCard();
    void SubClearGift();
    void SubShowGift();
    void SubGetGift();
    void SubCheckGift();
    void showMemoAndPicture();

    void switchListTo(int16_t tab);
    void listAppendOrRewrite(int16_t answer);
    void listNotify(int16_t code);
    void listSelect(int32_t gridRow);
    void listHighLight(int16_t mode);

    void onNameChanged();
    void onNumberChanged(QLineEdit* box);
    void onDateKeyUp(int index, int part, int key);
    void onEraClicked(int index);
    void onChoiceClicked(QComboBox* box);
    void onPageClicked(int page);
    void markChanged();
    void runTool(int index);
    bool runCloseCheck();

    QString m_keyget;
    int16_t m_tab = 0;
    int16_t m_visibleMode = 0;
    int16_t m_addrTab = 0;
    std::array<std::array<QString, 7>, 2> m_addrBuf{};
    uint8_t m_cardShownFlg = 0;
    QString m_eraBefore = QStringLiteral("西暦");
    bool m_readingLock = false;
    bool m_filling = false;
    bool m_closing = false;
    bool m_giftChoicesReady = false;

    QMenuBar* m_menu = nullptr;
    int m_clientWidth = 792;
    int m_stripHeight = 56;
    QWidget* m_top = nullptr;
    QLabel* imgTopic = nullptr;
    QLabel* imgTopicSub = nullptr;
    QLabel* imgToolLeft = nullptr;
    common::PictureBox* picTool = nullptr;
    std::array<QLabel*, 5> imgToolBase{};
    OtukiaiSkin::StripHover* m_toolHover = nullptr;
    common::PictureBox* picNote = nullptr;
    common::PictureBox* picSubTool = nullptr;
    QLabel* imgNoteBase = nullptr;
    OtukiaiSkin::StripHover* m_subHover = nullptr;
    QLabel* lblSubTabNm = nullptr;
    QLabel* ImgSubTabIcon = nullptr;
    QLabel* imgHukidasi = nullptr;
    QLabel* lblHukidasi = nullptr;
    common::cards::LeadImage* ImgPhoto = nullptr;
    QPushButton* btnGazou = nullptr;
    QWidget* m_address = nullptr;
    QWidget* m_gift = nullptr;
    QToolButton* m_familyIcon = nullptr;
    // The page button and the half (11 back, 12 on) the pointer is over.
    QToolButton* m_pageIcon = nullptr;
    int m_pageHalf = 11;

    std::array<QLineEdit*, 12> AddTxt{};  // 3 is the address box below
    QPlainTextEdit* AddTxt3 = nullptr;
    std::array<QComboBox*, 2> cboReki{};
    std::array<QLineEdit*, 2> txtNen{};
    std::array<QLineEdit*, 2> txtTuki{};
    std::array<QLineEdit*, 2> txtHi{};
    std::array<QFrame*, 2> picDate{};
    std::array<QComboBox*, 4> cboBunruiNm{};  // 1-3
    QComboBox* cboPostNm = nullptr;
    QTabBar* SSTab1 = nullptr;
    std::array<QPushButton*, 2> btnZip{};
    QComboBox* cboBunruiNmO = nullptr;
    QComboBox* cboFromPersonNm = nullptr;
    QComboBox* cboToPersonNm = nullptr;
    std::array<QLineEdit*, 4> OtuTxt{};
};

}  // namespace socialbook
