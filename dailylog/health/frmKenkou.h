#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>

#include "common/ui/Drafts.h"
#include "dailylog/app/NikkaTabWindow.h"
#include "dailylog/health/DietNavi.h"
#include "dailylog/health/DnaviExchange.h"
#include "dailylog/health/KenkouBook.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class QAction;

namespace common::ui {
class SkinToolStrip;
}
namespace platform::familyctl {
class ComFamily;
}
namespace platform::flexgrid {
class FlexGrid;
}

// The health view on the daily log's health tab: one person of the family registry at a time,
// in five tabs (日単位 with the diet navigator, 月単位, 年単位, the history 記 録 and the
// health check 健康診断), the tool icons and menus, the person combo with the family
// registration, and the date jump.
//
// Nothing typed is lost: every move that leaves a period, a tab, a person or the view saves
// first, and a save that fails says so and keeps the user where they are. A changed history or
// check card is asked about before it is emptied or left.
namespace dailylog::health {

// The bar of the diet navigator: 29 units of 5 points from 50 %, coloured by how far it goes.
class DnaviBar : public QWidget
{
    Q_OBJECT
public:
    explicit DnaviBar(QWidget* parent = nullptr);
    void setBar(int units);
    int bar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_bar = -1;
};

class frmKenkou : public NikkaTabWindow
{
    Q_OBJECT

public:
    explicit frmKenkou(QWidget* parent = nullptr);
    ~frmKenkou() override;

    void pMenuPage(int16_t page) override { m_page = page; }
    // A history or check card left as a draft at the session's end, shown again for its person
    // on its page as it was typed (changed, so that its close asks again); false when the person
    // is gone.
    bool SubOpenDraft(const common::drafts::Draft& draft);
    int16_t pMenuPageValue() const { return m_page; }
    QString Keyget() const { return objectName(); }
    void FrmUnload(int16_t& pCancel) override;
    // Shows the check in the state's check record on the 健康診断 card (the list window's
    // choice).
    void CardNotify();
    // 0 leave, 1 inserted, 2 updated, 9 stay.
    int16_t FncCardCheck();
    static int16_t SubGetAge(int16_t birthYear, int16_t birthMonth, int16_t birthDay, int16_t& age,
                             int16_t year, int16_t month, int16_t day);
    // The age text of a card: "" when none can be given.
    static QString FncAgeText(int32_t birthSerial, const QString& eraText, int16_t year,
                              int16_t month, int16_t day);

    KenkouBook& book() { return m_book; }
    void setRandomSource(RandomSource source) { m_random = std::move(source); }
    // How the recipe book is called for calories (the session bus by default).
    void setRecipeBookCaller(DnaviExchange::Caller caller) { m_caller = std::move(caller); }

    // The card commands (tool icons and menus).
    void SubNewCard();
    void SubSaveCard(int16_t overwrite);
    void SubDeleteCard();
    void SubSindanPage(int16_t direction);
    void SubShowSindanList();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The pointer over the tool strip: the page pair lights the half it is over.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // frame
    void buildToolBar();
    void buildMenus();
    QWidget* buildDayPage();
    QWidget* buildMonthPage();
    QWidget* buildYearPage();
    QWidget* buildKirokuPage();
    QWidget* buildSindanPage();
    void loadOnce();
    void SubKenkouCombo();
    void onPersonChosen(int index);
    void onFamilyEvent(int flag);
    void onTabChanged(int index);
    bool leaveTab(int index);
    void enterTab(int index);
    void SubNoKenkouState();
    void SubKenkouState();
    void SubSetToolIcons(int16_t kind);
    void SubSetDataMenu(int16_t kind);
    void SubSaveDnaviFlg();
    // Saves the day, month and year tabs; false (after the message) when one failed.
    bool saveGrids();
    bool saveOrSay(bool ok);
    void cmdDateJump_Click();
    void onJumpDate(int year, int month);
    void cmdToday_Click();
    void SubShowGraph();
    void SubShowPrint();
    // The graph and print windows get copies of the value tables.
    void handValues(QWidget* w) const;
    void SubShowKset();
    void SubShowMeyas();
    void SubShowSetDiet();
    void SubEndNikka();

    // day tab
    void SubDayGridWidth();
    void SubDayGridDisp();
    void showDayValues();
    void onDayEdit(int row, int col);
    void onDayCellMoved(int oldRow, int newRow);
    // A measure cell the user moves to or clicks takes typing at once: its editor opens.
    void openCellEditor(platform::flexgrid::FlexGrid* grid, int col);
    void pageDay(int years, int months);
    // navigator
    void SubDnaviClear();
    void SubDnaviDisp(int row);
    void onDietCheck(bool on);
    void timDiet_Timer();
    void cmdKcalList_Click();
    void SubDnaviRequest(int mode);
    void onDnaviAnswer();
    void cmdCalcKcal_Click();

    // month and year tabs
    void SubMonthGridDisp();
    void SubYearGridDisp();
    void onMonthEdit(int row, int col);
    void onYearEdit(int row, int col);
    void pageMonthYear(int step);

    // cards
    void SubKirokuListDisp();
    // The era box of the card shown: where the typing of a card starts.
    void focusCardEra();
    void focusTabStart();
    void onKirokuRowChanged(int row);
    void SubGetKirokuInput();
    void SubSindanSet();
    void SubSindanGet();
    void SubClearCard();
    void SubCardIcons();
    bool FncDateEntered();
    bool SubInsertCard();
    bool SubUpdateCard();
    void refreshAge(QLineEdit* ageBox, QComboBox* era, QLineEdit* y, QLineEdit* m, QLineEdit* d);
    void onEraChanged(QComboBox* era, QLineEdit* y, QLineEdit* m, QLineEdit* d);
    void markChanged();

    KenkouBook m_book;
    RandomSource m_random = FncDefaultRandom();
    DnaviExchange::Caller m_caller = DnaviExchange::FncBusCaller(QStringLiteral("recipebook"));
    bool m_exchanging = false;

    QMenuBar* m_menuBar = nullptr;
    std::array<QAction*, 12> mnuData{};
    QMenu* mnuPageMenu = nullptr;
    std::array<QAbstractButton*, 13> imgToolIcon{};
    std::array<QAbstractButton*, 4> imgToolIconF{};
    common::ui::SkinToolStrip* picTool = nullptr;
    QLabel* imgFamily = nullptr;
    QComboBox* cboKenkou = nullptr;
    QPushButton* cmdDateJump = nullptr;
    QPushButton* cmdToday = nullptr;
    QTabBar* tabKenkou = nullptr;
    QStackedWidget* m_pages = nullptr;
    platform::familyctl::ComFamily* ComFamily = nullptr;
    QTimer* timDiet = nullptr;

    platform::flexgrid::FlexGrid* grdDay = nullptr;
    std::array<QLabel*, 2> lblDate1{};
    QLabel* lblDHi = nullptr;
    std::array<QPushButton*, 2> btnYear1{};
    std::array<QPushButton*, 2> btnMonth1{};
    QPushButton* lblDietChk = nullptr;
    QLabel* lblDiet = nullptr;
    std::array<QLabel*, 3> lblDnavi{};
    DnaviBar* picG = nullptr;
    QLabel* picDnavi = nullptr;
    QLabel* imgDiet = nullptr;
    QPushButton* cmdKcalList = nullptr;
    QPushButton* cmdCalcKcal = nullptr;

    platform::flexgrid::FlexGrid* grdMonth = nullptr;
    QLabel* lblDate2 = nullptr;
    std::array<QPushButton*, 2> btnYear{};
    QLabel* lblMTuki = nullptr;
    platform::flexgrid::FlexGrid* grdYear = nullptr;
    QLabel* lblYStartYear = nullptr;

    QComboBox* cboKReki = nullptr;
    QLineEdit* txtKNen = nullptr;
    QLineEdit* txtKTuki = nullptr;
    QLineEdit* txtKHi = nullptr;
    QLineEdit* txtKAge = nullptr;
    QPlainTextEdit* txtKMemo = nullptr;
    platform::flexgrid::FlexGrid* grdKiroku = nullptr;

    QComboBox* cboSReki = nullptr;
    QLineEdit* txtSNen = nullptr;
    QLineEdit* txtSTuki = nullptr;
    QLineEdit* txtSHi = nullptr;
    QLineEdit* txtSAge = nullptr;
    QLineEdit* txtSSintyo = nullptr;
    QLineEdit* txtSTaijyu = nullptr;
    std::array<QLineEdit*, 4> txtSEye{};
    std::array<QButtonGroup*, 4> optSPee{};  // Ph, Sg, Pr, Oc
    QLineEdit* txtSGot = nullptr;
    QLineEdit* txtSGpt = nullptr;
    QLineEdit* txtSRbc = nullptr;
    QLineEdit* txtSWbc = nullptr;
    QLineEdit* txtSAllcl = nullptr;
    QLineEdit* txtSHdlcl = nullptr;
    QLineEdit* txtSBp = nullptr;
    QLineEdit* txtSBs = nullptr;
    QLineEdit* txtSNf = nullptr;
    QLineEdit* txtSUa = nullptr;
    QLineEdit* txtSKetuatuH = nullptr;
    QLineEdit* txtSKetuatuL = nullptr;

    int16_t m_page = 3;
    int m_kenkouIdx = -1;
    int m_tab = 0;
    // The tool icon under the pointer, -1 none; 10 while a half of the page pair is lit.
    int mToolIdx = -1;
    bool m_pairSwitching = false;  // the enter and leave its own showing and hiding cause
    void SubPagePairHover(size_t index, qreal x);
    void SubPagePairNeutral();
    int32_t mBirthDate = 0;
    bool mLoading = false;
    bool m_started = false;
    bool m_closed = false;
    bool m_filling = false;  // the program fills a card or the history list
    bool m_comboBusy = false;
    int16_t m_newCancelFlg = 0;
    uint8_t DnaviOnFlg = 0;
    float DnaviKijun = 0;
    int16_t SetWeight = 55;
    uint8_t DnaviPicSet = 0;
    uint8_t DnaviFrame = 0;
    QString OldRekiText;
    int m_kirokuCount = 0;
    QPointer<QWidget> m_memo;        // the memo window of the check card while it is open
    QPointer<QWidget> m_sindanList;  // the list of stored checks while it is open
    // The memo window's text box, or null while it is closed.
    QPlainTextEdit* memoBox() const;
    // The card in view as a draft, when its close would ask to save it.
    std::optional<common::drafts::Draft> draft() const;
};

}  // namespace dailylog::health
