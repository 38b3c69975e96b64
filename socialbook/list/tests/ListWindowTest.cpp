// The social book's list window as a person uses it: opened by the public class on a fresh
// data root, its tabs, columns, rows, search, deletion, printing and the hand-over to the
// postcard program tried through its controls.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <deque>
#include <functional>

#include "common/cards/CardsState.h"
#include "common/print/PrintMessage.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteCardDates.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/cards/OtukiaiSkin.h"
#include "socialbook/cards/PicturesAhead.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "socialbook/data/tests/OtukiaiFixture.h"
#include "socialbook/handover/basQuillCsv.h"
#include "socialbook/handover/tests/SocialCardMaker.h"
#include "socialbook/list/ListPictures.h"
#include "socialbook/list/basListRead.h"
#include "socialbook/list/frmList.h"
#include "socialbook/program/OtukiaiProgram.h"

namespace socialbook::test {
namespace {

namespace ms = common::basModalShow;
namespace fg = platform::flexgrid;

// The naming dialog as a person answers it: the name typed, or cancelled.
class TypedName : public QWidget, public AddressNameDialog
{
public:
    static inline QString next;
    static inline int16_t result = 1;
    static inline int16_t lastType = -1;
    static inline std::function<void()> onShow;
    void ProEditType(int16_t type) override { lastType = type; }
    void ProAddressNum(int32_t) override {}
    void ProAddressNm(const QString&) override {}
    void FncShowModal(QWidget*, int16_t& mode, QString& name) override
    {
        if (onShow) onShow();
        mode = result;
        name = next;
    }
};

class ListWindow : public OtukiaiTest
{
protected:
    void SetUp() override
    {
        OtukiaiTest::SetUp();
        m_saved = basStart::hooks();
        SubRegisterProgramWindows();
        basStart::hooks().familyRead = [] {};
        list::SubSearchReset();
        ms::SubSetModalFlg(0);
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            if (r.prompt.startsWith(common::printedToPdfText(QString()).left(4)))
                return int16_t(ms::vbOK);
            asked << r.prompt;
            if (answers.empty()) return int16_t(ms::vbOK);
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        });
        cls = std::make_unique<clsOtukiai>();
        cls->MainShow(QString());
        QApplication::processEvents();
        window = qobject_cast<frmList*>(cls->listWindow());
        ASSERT_NE(window, nullptr);
        grid = window->findChild<fg::FlexGrid*>(QStringLiteral("grid"));
        grid2 = window->findChild<fg::FlexGrid*>(QStringLiteral("grid2"));
        ASSERT_TRUE(grid && grid2);
    }
    void TearDown() override
    {
        common::frmPrCancel::Unload();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmPrintList")) w->close();
        cls.reset();
        QApplication::processEvents();
        ms::SetMsgBoxAnswerer(nullptr);
        ms::SubSetModalFlg(0);
        basStart::hooks() = m_saved;
        OtukiaiTest::TearDown();
    }

    template <class T = QAbstractButton>
    T* control(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString& name)
    {
        if (auto* b = control<QAbstractButton>(name)) b->click();
        QApplication::processEvents();
    }
    int column(const QString& caption)
    {
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->TextMatrix(0, c).trimmed() == caption) return c;
        return -1;
    }
    QStringList shownNames()
    {
        QStringList names;
        const int c = column(QStringLiteral("名前"));
        for (int r = 1; r < grid->Rows(); ++r) names << grid->TextMatrix(r, c);
        return names;
    }
    void refresh()
    {
        int16_t one = 1;
        QString none;
        window->ListNotify(one, none);
    }
    QString ini() const { return dataFolder() + QStringLiteral("Orbwide6.ini"); }
    int32_t addGift(int16_t kind, const QString& sina, int32_t date, int32_t price,
                    const QString& giver = QStringLiteral("伯母"))
    {
        OtukiaiState& s = otukiai();
        basMDBOtukiai::SubGiftClear();
        const int32_t code = OtukiaiCards::FncNextCardCode(kind);
        s.GiftRec.RecSeqCd = code;
        s.GiftRec.SinaNm = sina;
        s.GiftRec.GiftYear = int16_t(date / 10000);
        s.GiftRec.GiftMonth = int16_t(date / 100 % 100);
        s.GiftRec.GiftDay = int16_t(date % 100);
        s.GiftRec.SPrice = price;
        s.GiftRec.FromPersonNm = giver;
        EXPECT_TRUE(OtukiaiCards::FncCardStore(kind, false, QString(), QString()));
        return code;
    }

    std::unique_ptr<clsOtukiai> cls;
    frmList* window = nullptr;
    fg::FlexGrid* grid = nullptr;
    fg::FlexGrid* grid2 = nullptr;
    QStringList asked;
    std::deque<int16_t> answers;
    basStart::DispatchHooks m_saved;
};

// A memo box breaks lines with LF alone, older data with CR LF: a text sought across the break
// is found either way.
TEST(ListSearchText, FoundAcrossEitherKindOfLineBreak)
{
    const struct
    {
        const char* value;
        bool found;
    } cases[] = {{"お中元\r\nのお礼", true},
                 {"お中元\nのお礼", true},
                 {"お中元\rのお礼", true},
                 {"お中\t元のお礼", true},
                 {"お歳暮のお礼", false}};
    list::SubSearchReset();
    auto& s = list::searchState();
    s.SearchState[1] = 2;
    s.SearchKey[1].MojiCaption = QStringLiteral("備考");
    s.SearchKey[1].MojiValue = QStringLiteral("お中元のお礼");
    for (const auto& c : cases)
        EXPECT_EQ(list::FncMojiMatch(1, QString::fromUtf8(c.value)), c.found) << c.value;
    EXPECT_EQ(list::FncRemoveBreaks(QStringLiteral("一\n二\r\n三")), QStringLiteral("一二三"));
    list::SubSearchReset();
}

TEST_F(ListWindow, OpensOnTheAddressBookWithItsSevenToolIcons)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("rorov（住所録　一覧表）"));
    EXPECT_EQ(window->ActMainTabIdx(), 0);
    EXPECT_EQ(common::cards::cardState().CardType, 101);
    EXPECT_TRUE(control<QComboBox>(QStringLiteral("cboAddressNm"))->isVisible());
    // 検索, 一覧表印刷, はがき印刷, 一覧表の項目並替, カード表示, ヘルプ, 終了 from the left.
    std::vector<std::pair<int, QString>> placed;
    for (QToolButton* b : window->findChildren<QToolButton*>()) {
        if (!b->objectName().startsWith(QStringLiteral("imgToolIcon")) || b->isHidden()) continue;
        placed.emplace_back(b->x(), b->toolTip());
    }
    std::sort(placed.begin(), placed.end());
    QStringList tips;
    for (const auto& p : placed) tips << p.second;
    EXPECT_EQ(tips, (QStringList{"検索", "一覧表印刷", "はがき印刷", "一覧表の項目並替",
                                 "カード表示", "ヘルプ", "終了"}));
    // The gift lists show 住所録へ in the place of はがき印刷.
    click(QStringLiteral("ImgMainTabIcon1"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("rorov（いただき物　一覧表）"));
    EXPECT_FALSE(control<QToolButton>(QStringLiteral("imgToolIcon7"))->isVisible());
    EXPECT_TRUE(control<QToolButton>(QStringLiteral("imgToolIcon8"))->isVisible());
    EXPECT_FALSE(control<QComboBox>(QStringLiteral("cboAddressNm"))->isVisible());
}

TEST_F(ListWindow, KanaTabsShowTheirCardsAndTheTabIsRemembered)
{
    addCard(QStringLiteral("相田"), QStringLiteral("あいだ"));
    addCard(QStringLiteral("加藤"), QStringLiteral("カトウ"));
    addCard(QStringLiteral("佐藤"), QStringLiteral("ｻﾄｳ"));
    addCard(QStringLiteral("Smith"), QStringLiteral("smith"));
    addCard(QStringLiteral("無読"), QString());
    struct Case
    {
        int tab;
        QStringList names;
    };
    for (const Case& c :
         {Case{0, {"相田", "加藤", "佐藤", "Smith", "無読"}}, Case{1, {"相田"}}, Case{2, {"加藤"}},
          Case{3, {"佐藤"}}, Case{4, {}}, Case{11, {"Smith", "無読"}}}) {
        click(QStringLiteral("picTab%1").arg(c.tab));
        QStringList names = shownNames();
        names.sort();
        QStringList expected = c.names;
        expected.sort();
        EXPECT_EQ(names, expected) << c.tab;
        EXPECT_EQ(
            platform::ini::getInt(ini(), QStringLiteral("住所一覧"), QStringLiteral("タブ"), -1),
            c.tab);
        EXPECT_EQ(control<QLabel>(QStringLiteral("ken"))->text(),
                  QStringLiteral("0/%1").arg(c.names.size()));
    }
}

// The kana row's range is kept in the book for its query: the same row shown again leaves the
// book unwritten, another row replaces the range.
TEST_F(ListWindow, TheSameKanaRowShownAgainLeavesTheBookUnwritten)
{
    addCard(QStringLiteral("相田"), QStringLiteral("あいだ"));
    addCard(QStringLiteral("加藤"), QStringLiteral("カトウ"));
    const QString book = dataFolder() + QStringLiteral("Address1/Address.mdb");
    click(QStringLiteral("picTab0"));
    click(QStringLiteral("picTab1"));
    ASSERT_EQ(shownNames(), QStringList{QStringLiteral("相田")});
    const QDateTime written = QFileInfo(book).lastModified();
    QThread::msleep(30);
    click(QStringLiteral("picTab1"));
    refresh();
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("相田")});
    EXPECT_EQ(QFileInfo(book).lastModified(), written);
    click(QStringLiteral("picTab2"));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("加藤")});
    EXPECT_NE(QFileInfo(book).lastModified(), written);
}

TEST_F(ListWindow, ColumnsFromTheSettingsAndTheWidthLimit)
{
    // No settings: the 23 items, each 16 characters wide.
    ASSERT_EQ(grid->Cols(), 24);
    const int width = int(std::lround(16 * window->CharWidth() + 120));
    EXPECT_EQ(grid->ColWidth(1), width);
    EXPECT_EQ(grid2->ColWidth(23), width);
    EXPECT_EQ(grid->ColWidth(0), 0);
    // An item set to hidden gets no column and the next moves left.
    platform::ini::writeString(dataFolder() + QStringLiteral("OrbList.ini"),
                               QStringLiteral("住所録     (rorov)"), QStringLiteral("項目2"),
                               QStringLiteral(" 読み,10:0"));
    click(QStringLiteral("ImgMainTabIcon1"));
    click(QStringLiteral("ImgMainTabIcon0"));
    EXPECT_EQ(grid->Cols(), 23);
    EXPECT_EQ(grid->TextMatrix(0, 2).trimmed(), QStringLiteral("〒"));
    // One column made wider than 25000 twips is refused and set back.
    grid2->setColWidth(1, 25001);
    window->SubColWidthChange(1);
    EXPECT_EQ(asked, QStringList{QStringLiteral("１つの項目の幅が大きすぎます。")});
    EXPECT_EQ(grid2->ColWidth(1), width);
    // A narrower column is taken and kept in characters.
    grid2->setColWidth(1, width - 600);
    window->SubColWidthChange(1);
    EXPECT_EQ(grid->ColWidth(1), width - 600);
    EXPECT_EQ(platform::ini::getString(dataFolder() + QStringLiteral("OrbList.ini"),
                                       QStringLiteral("住所録     (rorov)"),
                                       QStringLiteral("項目1"), QString())
                  .section(QLatin1Char(':'), 1),
              QStringLiteral("1"));
}

TEST_F(ListWindow, HeaderClicksSortAndTheOrderIsSaved)
{
    addCard(QStringLiteral("B"), QStringLiteral("い"));
    addCard(QStringLiteral("C"), QStringLiteral("あ"));
    addCard(QStringLiteral("A"), QStringLiteral("う"));
    refresh();
    const int16_t name = int16_t(column(QStringLiteral("名前")));
    window->SubHeaderClick(name);
    const int16_t order = window->SortOrder();
    QStringList first = shownNames();
    window->SubHeaderClick(name);
    EXPECT_NE(window->SortOrder(), order);
    QStringList second = shownNames();
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first == (QStringList{"A", "B", "C"}) || first == (QStringList{"C", "B", "A"}));
    EXPECT_EQ(platform::ini::getString(ini(), QStringLiteral("一覧表のソート"),
                                       QStringLiteral("住所録ソート"), QString())
                  .trimmed(),
              QString::number(window->SortOrder()));
    // Another column sorts in the same direction.
    const int16_t yomi = int16_t(column(QStringLiteral("読み")));
    const int16_t kept = window->SortOrder();
    window->SubHeaderClick(yomi);
    EXPECT_EQ(window->SortOrder(), kept);
    EXPECT_EQ(window->SortCol(), yomi);
    // Each tab keeps its own keys, written with a blank before each number as the file has
    // always held them.
    click(QStringLiteral("ImgMainTabIcon1"));
    addGift(103, QStringLiteral("茶"), 20050101, 1000);
    addGift(103, QStringLiteral("酒"), 20060101, 2000);
    refresh();
    window->SubHeaderClick(2);
    const int16_t giftOrder = window->SortOrder();
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    for (const QString& line :
         {QStringLiteral("住所録項目個所= %1").arg(yomi),
          QStringLiteral("住所録ソート= %1").arg(kept), QStringLiteral("いただき物項目個所= 2"),
          QStringLiteral("いただき物ソート= %1").arg(giftOrder)})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                          << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ListWindow, RowChoiceShowsTheCardAndDeletionTakesTheSelectedRows)
{
    const int32_t a = addCard(QStringLiteral("相田"), QStringLiteral("あいだ"));
    addCard(QStringLiteral("井上"), QStringLiteral("いのうえ"));
    const int32_t c = addCard(QStringLiteral("上田"), QStringLiteral("うえだ"));
    refresh();
    ASSERT_EQ(grid->Rows(), 4);
    // A click on a row: that card is the one in view, the counter follows.
    grid->setRow(2);
    emit grid->Click();
    EXPECT_EQ(common::cards::cardState().RecSeqCd,
              common::cards::cardState().ListRow >= 0 ? grid->RowData(2).toInt() : -1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("ken"))->text(), QStringLiteral("2/3"));
    // A failing delete: the message, every row and card still there.
    for (int r = 1; r < grid->Rows(); ++r) grid->setIsSelected(r, r != 2);
    basMDBIoOrb::FncDBClose(101);
    answers = {ms::vbYes};
    click(QStringLiteral("imgRowEdit10"));
    EXPECT_EQ(asked.last(), QStringLiteral("カードを削除できませんでした。"));
    EXPECT_EQ(grid->Rows(), 4);
    basMDBIoOrb::SubDBOpen(101);
    // The address book asks the question that names the family; No keeps everything.
    asked.clear();
    answers = {ms::vbNo};
    click(QStringLiteral("imgRowEdit10"));
    EXPECT_TRUE(asked.first().startsWith(QStringLiteral("削除してよろしいですか？")));
    EXPECT_TRUE(asked.first().contains(QStringLiteral("家族の情報")));
    EXPECT_EQ(grid->Rows(), 4);
    answers = {ms::vbYes};
    for (int r = 1; r < grid->Rows(); ++r) grid->setIsSelected(r, r != 2);
    click(QStringLiteral("imgRowEdit10"));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("井上")});
    for (int32_t gone : {a, c})
        EXPECT_FALSE(basMDBIoOrb::FncRecExist(QStringLiteral("住所録メイン"),
                                              QStringLiteral("RecSeqCd=%1").arg(gone)));
}

TEST_F(ListWindow, GiftSearchByEraYearAndTheOptionStrip)
{
    click(QStringLiteral("ImgMainTabIcon2"));
    ASSERT_EQ(common::cards::cardState().CardType, 102);
    addGift(102, QStringLiteral("菓子"), 20050315, 3000);
    addGift(102, QStringLiteral("酒"), 20060101, 5000);
    addGift(102, QStringLiteral("茶"), 50101, 1000);
    refresh();
    EXPECT_EQ(grid->Rows(), 4);
    click(QStringLiteral("imgToolIcon0"));
    QWidget* search = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmListSearch") && w->isVisible()) search = w;
    ASSERT_NE(search, nullptr);
    auto* era = search->findChild<QComboBox*>(QStringLiteral("cboOtuReki"));
    auto* year = search->findChild<QLineEdit*>(QStringLiteral("txtOtuNen"));
    auto* start = search->findChild<QPushButton*>(QStringLiteral("cmdSearch"));
    ASSERT_TRUE(era && year && start);
    struct Case
    {
        QString era;
        QString year;
        QString where;
        QString label;
        QStringList rows;
    };
    for (const Case& c : {Case{QStringLiteral("平成"),
                               QStringLiteral("17"),
                               QStringLiteral("GiftDate >= 20050000 AND GiftDate <= 20059999"),
                               QStringLiteral("2005年度"),
                               {"菓子"}},
                          Case{QStringLiteral("西暦"),
                               QStringLiteral("5"),
                               QStringLiteral("GiftDate >= 50000 AND GiftDate <= 59999"),
                               QStringLiteral("5年度"),
                               {"茶"}}}) {
        if (!search->isVisible()) click(QStringLiteral("imgToolIcon0"));
        era->setCurrentIndex(era->findText(c.era));
        emit era->activated(era->currentIndex());
        year->setText(c.year);
        start->click();
        QApplication::processEvents();
        EXPECT_EQ(list::FncSearchWhere(2), c.where);
        EXPECT_EQ(control<QLabel>(QStringLiteral("lblSearchKey0"))->text(), c.label);
        QStringList rows;
        const int sina = column(QStringLiteral("品物"));
        for (int r = 1; r < grid->Rows(); ++r) rows << grid->TextMatrix(r, sina);
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(control<QLabel>(QStringLiteral("imgOpt11"))->isVisible());
    }
    // A year typed "1e7" is told naming the box and kept for correcting; 検索 refuses it and
    // the search stays as it was, never one for the year 17.
    if (!search->isVisible()) click(QStringLiteral("imgToolIcon0"));
    const QString before = list::FncSearchWhere(2);
    asked.clear();
    platform::testing::putInto(year, platform::testing::InputWay::Keys, QStringLiteral("1e7"));
    EXPECT_EQ(year->text(), QStringLiteral("1e7"));
    EXPECT_TRUE(asked.contains(QStringLiteral("年は数値で入力してください。")))
        << asked.join('|').toStdString();
    asked.clear();
    start->click();
    QApplication::processEvents();
    EXPECT_EQ(asked, QStringList{QStringLiteral("年は数値で入力してください。")});
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(list::FncSearchWhere(2), before);
    year->clear();
    search->hide();
    // The option strip's click shows every row again.
    click(QStringLiteral("imgOptCap0"));
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_TRUE(control<QLabel>(QStringLiteral("imgOpt10"))->isVisible());
    EXPECT_EQ(list::searchState().SearchState[2], 1);
}

// The gifts' search by a year of an era: a year beyond its era (昭和 70, 平成 35), typed,
// committed or pasted, stays whole in the box, never its first digit (another year, sought without
// a word); 検索 tells it naming the year of the search, keeps it for correcting and the search
// stays as it was. An era's last years are sought as their Western years.
TEST_F(ListWindow, AGiftSearchRefusesAnEraYearBeyondItsEra)
{
    using platform::testing::InputWay;
    click(QStringLiteral("ImgMainTabIcon2"));
    ASSERT_EQ(common::cards::cardState().CardType, 102);
    addGift(102, QStringLiteral("菓子"), 19890107, 3000);
    addGift(102, QStringLiteral("酒"), 20190430, 5000);
    addGift(102, QStringLiteral("茶"), 20030503, 1000);
    refresh();
    click(QStringLiteral("imgToolIcon0"));
    QWidget* search = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmListSearch") && w->isVisible()) search = w;
    ASSERT_NE(search, nullptr);
    auto* era = search->findChild<QComboBox*>(QStringLiteral("cboOtuReki"));
    auto* year = search->findChild<QLineEdit*>(QStringLiteral("txtOtuNen"));
    auto* start = search->findChild<QPushButton*>(QStringLiteral("cmdSearch"));
    ASSERT_TRUE(era && year && start);
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const platform::testing::SuiteCardDate& c : platform::testing::suiteEraYears()) {
            SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " + c.era + c.year);
            if (!search->isVisible()) click(QStringLiteral("imgToolIcon0"));
            era->setCurrentIndex(era->findText(QString::fromUtf8(c.era)));
            emit era->activated(era->currentIndex());
            const QString before = list::FncSearchWhere(2);
            asked.clear();
            platform::testing::putInto(year, way, QString::fromUtf8(c.year));
            const QString asPut = platform::testing::keptAsPut(QString::fromUtf8(c.year),
                                                               platform::text::NumberKind::Whole);
            EXPECT_EQ(year->text(), asPut);
            EXPECT_TRUE(asked.isEmpty()) << asked.join('|').toStdString();
            start->click();
            QApplication::processEvents();
            if (c.stored == 0) {
                EXPECT_EQ(asked,
                          QStringList{QStringLiteral("年度は正しい日付を入力してください。")});
                EXPECT_TRUE(search->isVisible());
                EXPECT_EQ(list::FncSearchWhere(2), before);
                EXPECT_EQ(year->text(), asPut);
                continue;
            }
            EXPECT_TRUE(asked.isEmpty()) << asked.join('|').toStdString();
            const QString western = QString::number(c.stored / 10000);
            EXPECT_EQ(list::FncSearchWhere(2), QStringLiteral("GiftDate >= ") + western +
                                                   QStringLiteral("0000 AND GiftDate <= ") +
                                                   western + QStringLiteral("9999"));
        }
    }
    year->clear();
    search->hide();
}

// The gifts' search by a Western year takes four places of the figure as the number reader
// makes it: a year pasted or committed with more places is told with the box's places and
// nothing of it goes in (its first four digits would be another year, sought without a word);
// full-width figures and a grouped year are taken as the year they are. Choosing an era takes a
// Western year out of the box whole.
TEST_F(ListWindow, AGiftSearchYearIsNeverCutToFourPlaces)
{
    using platform::testing::InputWay;
    click(QStringLiteral("ImgMainTabIcon2"));
    click(QStringLiteral("imgToolIcon0"));
    QWidget* search = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmListSearch") && w->isVisible()) search = w;
    ASSERT_NE(search, nullptr);
    auto* era = search->findChild<QComboBox*>(QStringLiteral("cboOtuReki"));
    auto* year = search->findChild<QLineEdit*>(QStringLiteral("txtOtuNen"));
    ASSERT_TRUE(era && year);
    ASSERT_EQ(era->currentIndex(), 0);
    struct Case
    {
        InputWay way;
        const char* text;
        const char* kept;
        const char* told;  // nullptr: nothing
    };
    const Case cases[] = {
        {InputWay::Paste, "20045", "", "年は4桁以内の数値で入力してください。"},
        {InputWay::Commit, "２００４５", "", "年は4桁以内の数値で入力してください。"},
        {InputWay::Paste, "2,004", "2004", nullptr},
        {InputWay::Commit, "２００４", "2004", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::testing::inputWayName(c.way)) + " " + c.text);
        asked.clear();
        platform::testing::putInto(year, c.way, QString::fromUtf8(c.text));
        EXPECT_EQ(year->text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(asked, c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList{});
    }
    // A Western year left in the box goes when an era is chosen, never cut to another year; a
    // year of an era stays.
    for (const char* chosen : {"平成", "令和"}) {
        SCOPED_TRACE(chosen);
        era->setCurrentIndex(0);
        emit era->activated(0);
        platform::testing::putInto(year, InputWay::Commit, QStringLiteral("２００４"));
        ASSERT_EQ(year->text(), QStringLiteral("2004"));
        era->setCurrentIndex(era->findText(QString::fromUtf8(chosen)));
        emit era->activated(era->currentIndex());
        EXPECT_EQ(year->text(), QString());
        platform::testing::putInto(year, InputWay::Commit, QStringLiteral("１６"));
        era->setCurrentIndex(era->findText(QStringLiteral("昭和")));
        emit era->activated(era->currentIndex());
        EXPECT_EQ(year->text(), QStringLiteral("16"));
    }
    year->clear();
    search->hide();
}

// The search dialog: a fixed frame in the Gothic font; the year takes digits, the text sought
// Japanese.
TEST_F(ListWindow, TheSearchDialogSwitchesTheInputMethodByBox)
{
    click(QStringLiteral("ImgMainTabIcon2"));
    click(QStringLiteral("imgToolIcon0"));
    QWidget* search = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmListSearch") && w->isVisible()) search = w;
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->minimumSize(), search->maximumSize());
    EXPECT_EQ(search->font().pointSizeF(), 9.75);
    auto* year = search->findChild<QLineEdit*>(QStringLiteral("txtOtuNen"));
    auto* text = search->findChild<QLineEdit*>(QStringLiteral("txtSearchMoji"));
    ASSERT_TRUE(year && text);
    search->activateWindow();
    QApplication::setActiveWindow(search);
    year->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(year->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    text->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(text->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    search->hide();
}

TEST_F(ListWindow, TabSwitchWaitsForTheCardWindow)
{
    // While a modal box is up the card window refuses; the tab and its list stay.
    ms::SubSetModalFlg(1);
    window->SubMainTabClick(1);
    EXPECT_EQ(window->ActMainTabIdx(), 0);
    EXPECT_EQ(window->VisibleMode(), 0);
    ms::SubSetModalFlg(0);
    window->SubMainTabClick(1);
    EXPECT_EQ(window->ActMainTabIdx(), 1);
    EXPECT_EQ(window->VisibleMode(), 1);
    // A click on the tab shown does nothing, not even the question.
    ms::SubSetModalFlg(1);
    window->SubMainTabClick(1);
    EXPECT_EQ(window->VisibleMode(), 1);
    ms::SubSetModalFlg(0);
}

TEST_F(ListWindow, NewBookFromTheSelector)
{
    common::WindowRegistry::Scoped naming(QStringLiteral("frmAddressNm"),
                                          [](QWidget*) -> QWidget* { return new TypedName; });
    addCard(QStringLiteral("相田"), QStringLiteral("あいだ"));
    refresh();
    auto* books = control<QComboBox>(QStringLiteral("cboAddressNm"));
    ASSERT_EQ(books->count(), 2);
    EXPECT_EQ(books->itemText(1), QStringLiteral("<<新規作成>>"));
    TypedName::next = QStringLiteral("友人'会");
    books->setCurrentIndex(1);
    emit books->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(TypedName::lastType, 0);
    ASSERT_EQ(books->count(), 3);
    EXPECT_EQ(books->itemText(1), QStringLiteral("友人'会"));
    EXPECT_EQ(books->itemText(2), QStringLiteral("<<新規作成>>"));
    EXPECT_EQ(books->currentIndex(), 1);
    EXPECT_EQ(otukiai().ActiveAddressCd, 2);
    EXPECT_EQ(grid->Rows(), 1);
    // Renaming changes the name only.
    TypedName::next = QStringLiteral("仕事");
    click(QStringLiteral("cmdAddressNm"));
    EXPECT_EQ(TypedName::lastType, 1);
    EXPECT_EQ(books->itemText(1), QStringLiteral("仕事"));
    EXPECT_EQ(
        scalar(dataFolder() + QStringLiteral("SetAdd.mdb"), QStringLiteral("SELECT AddressNm AS v"),
               QStringLiteral("FROM 住所録設定 WHERE AddressCd=2"), QStringLiteral("v"))
            .toString(),
        QStringLiteral("仕事"));
    // Back to the first book and its card.
    books->setCurrentIndex(0);
    emit books->activated(0);
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("相田")});
}

// The naming dialog itself, as the selector's <<新規作成>> and the button 住所録名変更 open it:
// its captions by mode, a blank name refused without a word, the trimmed name stored, and
// ｷｬﾝｾﾙ closing at once while books exist.
TEST_F(ListWindow, TheNamingDialogAsTheSelectorAndTheRenameButtonOpenIt)
{
    auto* books = control<QComboBox>(QStringLiteral("cboAddressNm"));
    ASSERT_EQ(books->count(), 2);
    const QString first = books->itemText(0);
    struct Seen
    {
        QString title, line0, line1, text, button;
        bool stayedOnBlank = false;
    };
    // Answers the dialog when it stands: the name typed (blank first), then the button pressed.
    const auto answer = [](Seen& seen, const QString& name, const char* button) {
        QTimer::singleShot(0, [&seen, name, button] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d || d->objectName() != QStringLiteral("frmAddressNm")) return;
            seen.title = d->windowTitle();
            seen.line0 = d->findChild<QLabel*>(QStringLiteral("lbl_0"))->text();
            seen.line1 = d->findChild<QLabel*>(QStringLiteral("lbl_1"))->text();
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("txtAddressNm"));
            seen.text = box->text();
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("cmdEdit_0"));
            seen.button = ok->text();
            box->setText(QStringLiteral("  "));
            ok->click();
            seen.stayedOnBlank = QApplication::activeModalWidget() == d;
            box->setText(name);
            d->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    };
    Seen created;
    answer(created, QStringLiteral(" 友人'会 "), "cmdEdit_0");
    books->setCurrentIndex(1);
    emit books->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(created.title, QStringLiteral("住所録の作成"));
    EXPECT_EQ(created.line0, QStringLiteral("住所録を作成します"));
    EXPECT_EQ(created.line1, QStringLiteral("名前をつけてください（全角10文字以内）"));
    EXPECT_EQ(created.text, QString());
    EXPECT_EQ(created.button, QStringLiteral("作成"));
    EXPECT_TRUE(created.stayedOnBlank);
    ASSERT_EQ(books->count(), 3);
    EXPECT_EQ(books->itemText(1), QStringLiteral("友人'会"));
    EXPECT_EQ(books->currentIndex(), 1);
    EXPECT_EQ(otukiai().ActiveAddressCd, 2);

    Seen renamed;
    answer(renamed, QStringLiteral("仕事 "), "cmdEdit_0");
    click(QStringLiteral("cmdAddressNm"));
    EXPECT_EQ(renamed.title, QStringLiteral("住所録名変更"));
    EXPECT_EQ(renamed.line0, QStringLiteral("住所録名を変更します"));
    EXPECT_EQ(renamed.line1, QStringLiteral("（全角10文字以内）"));
    EXPECT_EQ(renamed.text, QStringLiteral("友人'会"));
    EXPECT_EQ(renamed.button, QStringLiteral("変更"));
    EXPECT_EQ(books->itemText(1), QStringLiteral("仕事"));
    EXPECT_EQ(
        scalar(dataFolder() + QStringLiteral("SetAdd.mdb"), QStringLiteral("SELECT AddressNm AS v"),
               QStringLiteral("FROM 住所録設定 WHERE AddressCd=2"), QStringLiteral("v"))
            .toString(),
        QStringLiteral("仕事"));

    // ｷｬﾝｾﾙ in rename mode and in create mode with books: closed at once, no question.
    Seen kept;
    answer(kept, QStringLiteral("別名"), "cmdEdit_1");
    click(QStringLiteral("cmdAddressNm"));
    EXPECT_EQ(books->itemText(1), QStringLiteral("仕事"));
    Seen none;
    answer(none, QStringLiteral("別名"), "cmdEdit_1");
    asked.clear();
    books->setCurrentIndex(2);
    emit books->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(none.title, QStringLiteral("住所録の作成"));
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u'|').toStdString();
    EXPECT_EQ(books->count(), 3);
    EXPECT_EQ(books->currentIndex(), 0);
    EXPECT_EQ(books->itemText(0), first);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The naming dialog waits for the family: what was refused before it (a FIFO planted where a
// file of the book belongs) is told first, naming it.
TEST_F(ListWindow, WhatWasRefusedIsToldBeforeTheNamingDialogWaits)
{
    common::WindowRegistry::Scoped naming(QStringLiteral("frmAddressNm"),
                                          [](QWidget*) -> QWidget* { return new TypedName; });
    QStringList askedAtDialog;
    TypedName::onShow = [&] { askedAtDialog = asked; };
    const QString planted = dataFolder() + QStringLiteral("planted");
    ASSERT_EQ(::mkfifo(QFile::encodeName(planted).constData(), 0600), 0);
    platform::dataroot::refuse(planted);
    asked.clear();
    auto* books = control<QComboBox>(QStringLiteral("cboAddressNm"));
    TypedName::next = QStringLiteral("友人");
    books->setCurrentIndex(books->count() - 1);
    emit books->activated(books->count() - 1);
    QApplication::processEvents();
    TypedName::onShow = nullptr;
    ASSERT_EQ(askedAtDialog.size(), 1) << askedAtDialog.join(u'\n').toStdString();
    EXPECT_TRUE(askedAtDialog.first().contains(QStringLiteral("「%1」").arg(planted)));
    EXPECT_TRUE(platform::dataroot::takeNotice().isEmpty()) << "told twice";
    QFile::remove(planted);
}

TEST_F(ListWindow, PostcardCommandHandsTheChosenRowsOver)
{
    for (int i = 1; i <= 5; ++i)
        addCard(QStringLiteral("人%1").arg(i), QStringLiteral("ひと%1").arg(i));
    // A new user's list opens on the kana tab あ; these cards are under 全 and は.
    refresh();
    EXPECT_EQ(grid->Rows(), 1);
    click(QStringLiteral("picTab0"));
    ASSERT_EQ(grid->Rows(), 6);
    QSignalSpy quill(cls.get(), &clsOtukiai::QuillStart);
    // Rows 2 and 5 selected; the dialog asks and the selected rows are chosen.
    grid->setIsSelected(2, true);
    grid->setIsSelected(5, true);
    const int32_t second = grid->RowData(2).toInt();
    const int32_t fifth = grid->RowData(5).toInt();
    bool asked = false;
    QTimer::singleShot(0, [&asked] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        asked = modal->objectName() == QStringLiteral("frmAddQuill");
        modal->findChild<QRadioButton*>(QStringLiteral("opt0"))->setChecked(true);
        modal->findChild<QPushButton*>(QStringLiteral("btn0"))->click();
    });
    click(QStringLiteral("imgToolIcon7"));
    EXPECT_TRUE(asked);
    ASSERT_EQ(quill.count(), 1);
    EXPECT_EQ(quill.first().at(0).toString(), otukiai().DataRoot + QStringLiteral("orbwide.csv"));
    QFile f(handover::FncCsvPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = platform::text::fromCp932(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);  // two head lines, two cards, the end
    EXPECT_EQ(handover::FncSplitLine(lines[2])[74], QString::number(second));
    EXPECT_EQ(handover::FncSplitLine(lines[3])[74], QString::number(fifth));
    // The windows are gone: the postcard program takes over.
    EXPECT_EQ(cls->listWindow(), nullptr);
}

TEST_F(ListWindow, PostcardCommandCancelledKeepsTheWindowsAndTheOldFile)
{
    addCard(QStringLiteral("人"), QStringLiteral("ひと"));
    click(QStringLiteral("picTab6"));
    grid->setIsSelected(1, true);
    QSignalSpy quill(cls.get(), &clsOtukiai::QuillStart);
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->findChild<QPushButton*>(QStringLiteral("btn1"))->click();
    });
    click(QStringLiteral("imgToolIcon7"));
    EXPECT_EQ(quill.count(), 0);
    EXPECT_FALSE(QFile::exists(handover::FncCsvPath()));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ListWindow, GiftPartnersShowOnTheAddressListAlone)
{
    const int32_t a = addCard(QStringLiteral("相田"), QStringLiteral("あいだ"));
    addCard(QStringLiteral("井上"), QStringLiteral("いのうえ"));
    const int32_t c = addCard(QStringLiteral("上田"), QStringLiteral("うえだ"));
    click(QStringLiteral("picTab2"));
    click(QStringLiteral("ImgMainTabIcon1"));
    // An empty gift list answers 住所録へ with its message.
    click(QStringLiteral("imgToolIcon8"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("一覧表にデータがありません")});
    std::vector<int32_t> found = {c, a};
    int32_t upper = 1;
    window->OtuToAddNotify(found, upper);
    EXPECT_EQ(window->ActMainTabIdx(), 0);
    EXPECT_EQ(window->ListKanaTab(), 99);
    EXPECT_TRUE(control(QStringLiteral("picTab98"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("picTab1"))->isVisible());
    QStringList names = shownNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"上田", "相田"}));
    // 贈答一覧 does nothing; 住所録へ戻る returns to the stored kana tab.
    click(QStringLiteral("picTab99"));
    EXPECT_EQ(window->ListKanaTab(), 99);
    click(QStringLiteral("picTab98"));
    EXPECT_EQ(window->ListKanaTab(), 2);
    EXPECT_TRUE(control(QStringLiteral("picTab1"))->isVisible());
}

// 住所録へ from the gift list as the family uses it: with rows selected the choice of rows is
// asked, and the search lists the selected givers' cards; ｷｬﾝｾﾙ and the close box start nothing.
TEST_F(ListWindow, GiftPartnerSearchFromTheToolIconAndTheMenu)
{
    addCard(QStringLiteral("相田"), QStringLiteral("あいだ"), QStringLiteral("札幌市"));
    addCard(QStringLiteral("井上"), QStringLiteral("いのうえ"));
    const auto gift = [this](const QString& giver, const QString& sina) {
        addGift(103, sina, 20050101, 1000, giver);
    };
    click(QStringLiteral("ImgMainTabIcon1"));
    gift(QStringLiteral("相田"), QStringLiteral("茶"));
    gift(QStringLiteral("井上"), QStringLiteral("菓子"));
    gift(QStringLiteral("相田"), QStringLiteral("酒"));
    refresh();
    ASSERT_EQ(grid->Rows(), 4);
    const auto searchWindow = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmOtuAdd") && top->isVisible()) return top;
        return nullptr;
    };
    // Row 2 (井上) selected: the choice is asked; 選択されているデータ searches it alone.
    grid->setRow(2);
    emit grid->Click();
    for (int r = 1; r < grid->Rows(); ++r) grid->setIsSelected(r, r == 2);
    QString choiceTitle;
    QTimer::singleShot(0, [&choiceTitle] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QStringLiteral("frmOtuAddSel")) return;
        choiceTitle = modal->windowTitle();
        modal->findChild<QRadioButton*>(QStringLiteral("opt_0"))->setChecked(true);
        modal->findChild<QPushButton*>(QStringLiteral("btn_0"))->click();
    });
    click(QStringLiteral("imgToolIcon8"));
    EXPECT_EQ(choiceTitle, QStringLiteral("住所録検索リスト作成"));
    QWidget* search = searchWindow();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->windowTitle(), QStringLiteral("いただき物「誰から」の住所録"));
    // While the search window stands, the list takes no click: the tab stays on いただき物.
    {
        // Through the window, as the window system hands a click to the program.
        QWidget* icon = control<QToolButton>(QStringLiteral("ImgMainTabIcon2"));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          icon->mapTo(window, icon->rect().center()));
    }
    QApplication::processEvents();
    EXPECT_EQ(window->ActMainTabIdx(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), search);
    auto* found = search->findChild<fg::FlexGrid*>(QStringLiteral("Grid"));
    ASSERT_EQ(found->Rows(), 2);
    EXPECT_EQ(found->TextMatrix(1, 0), QStringLiteral("井上"));
    EXPECT_EQ(search->findChild<QLabel*>(QStringLiteral("lblMessage"))->text(),
              QStringLiteral("1件"));
    search->findChild<QPushButton*>(QStringLiteral("btn_1"))->click();
    QApplication::processEvents();
    EXPECT_EQ(searchWindow(), nullptr);
    EXPECT_TRUE(window->isEnabled());

    // ｷｬﾝｾﾙ, and the choice's close box, start no search.
    for (bool closeBox : {false, true}) {
        QTimer::singleShot(0, [closeBox] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (closeBox)
                modal->close();
            else
                modal->findChild<QPushButton*>(QStringLiteral("btn_1"))->click();
        });
        auto* menuEntry = window->findChild<QAction*>(QStringLiteral("mnuOptionItem1"));
        ASSERT_NE(menuEntry, nullptr);
        EXPECT_EQ(menuEntry->text(), QStringLiteral("住所録へ"));
        menuEntry->trigger();
        QApplication::processEvents();
        EXPECT_EQ(searchWindow(), nullptr) << closeBox;
    }

    // Every row (the choice's default): the two givers once each; 住所録へ shows their cards.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->findChild<QPushButton*>(QStringLiteral("btn_0"))->click();
    });
    click(QStringLiteral("imgToolIcon8"));
    search = searchWindow();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->findChild<fg::FlexGrid*>(QStringLiteral("Grid"))->Rows(), 3);
    EXPECT_EQ(search->findChild<fg::FlexGrid*>(QStringLiteral("Grid"))->TextMatrix(1, 1),
              QStringLiteral("札幌市"));
    answers.push_back(int16_t(ms::vbYes));
    asked.clear();
    search->findChild<QPushButton*>(QStringLiteral("btn_0"))->click();
    QApplication::processEvents();
    EXPECT_EQ(
        asked,
        QStringList{QStringLiteral("住所録に切り替えて、検索結果を表示します。よろしいですか。")});
    EXPECT_EQ(searchWindow(), nullptr);
    EXPECT_EQ(window->ActMainTabIdx(), 0);
    EXPECT_EQ(window->ListKanaTab(), 99);
    QStringList names = shownNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"井上", "相田"}));
    EXPECT_TRUE(window->isEnabled());
}

// ---- printing ---------------------------------------------------------------------------------

class ListWindowPrint : public ListWindow
{
protected:
    void SetUp() override
    {
        ListWindow::SetUp();
        pdf = m_root + QStringLiteral("list.pdf");
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
    }
    QWidget* openPrint()
    {
        click(QStringLiteral("imgToolIcon1"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmPrintList") && w->isVisible()) return w;
        ADD_FAILURE() << "no print dialog";
        return nullptr;
    }
    void press(QWidget* dialog, const char* name)
    {
        auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
        QApplication::processEvents();
    }
    QString pdf;
};

TEST_F(ListWindowPrint, EmptyListAndNoSelectionAreRefused)
{
    QWidget* dialog = openPrint();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(window->isEnabled());
    press(dialog, "cmdPR_0");
    EXPECT_EQ(asked.last(), QStringLiteral("印刷する項目がありません"));
    dialog->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isEnabled());
    addCard(QStringLiteral("人"), QStringLiteral("ひと"));
    click(QStringLiteral("picTab6"));
    dialog = openPrint();
    ASSERT_NE(dialog, nullptr);
    press(dialog, "opt_0");
    press(dialog, "cmdPR_0");
    EXPECT_EQ(asked.last(), QStringLiteral("印刷する行が選択されていません"));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ListWindowPrint, AddressWithAnOfficeAfterNineBlocksStartsThePageAfter)
{
    // Four cards with an office (eight blocks) and one without make nine blocks.
    for (int i = 1; i <= 4; ++i)
        addCard(QStringLiteral("甲%1").arg(i), QStringLiteral("あ%1").arg(i), QString(),
                QStringLiteral("会社%1").arg(i));
    addCard(QStringLiteral("乙5"), QStringLiteral("い5"));
    addCard(QStringLiteral("丙6"), QStringLiteral("う6"), QString(), QStringLiteral("会社6"));
    refresh();
    const int16_t yomi = int16_t(column(QStringLiteral("読み")));
    while (window->SortCol() != yomi || window->SortOrder() != 1) window->SubHeaderClick(yomi);
    QWidget* dialog = openPrint();
    ASSERT_NE(dialog, nullptr);
    answers = {ms::vbOK};
    press(dialog, "cmdPR_0");
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    ASSERT_EQ(text.pages.size(), 2u);
    EXPECT_GT(text.pages[0].width, text.pages[0].height);
    EXPECT_TRUE(text.find(QStringLiteral("乙5"), 0));
    EXPECT_TRUE(text.find(QStringLiteral("丙6"), 1));
    EXPECT_TRUE(text.find(QStringLiteral("会社6"), 1));
}

TEST_F(ListWindowPrint, GiftsFifteenAPageUnderTheSearchKey)
{
    click(QStringLiteral("ImgMainTabIcon1"));
    for (int i = 1; i <= 16; ++i)
        addGift(103, QStringLiteral("品%1").arg(i, 2, 10, QLatin1Char('0')), 20050101 + i,
                1000 * i);
    addGift(103, QStringLiteral("別年"), 20100101, 10);
    list::SearchKeyType& key = list::searchState().SearchKey[1];
    key.KeyCount = 2;
    key.Key[1] = {QStringLiteral("年度"),
                  QStringLiteral("GiftDate"),
                  QStringLiteral("20050000"),
                  QStringLiteral("2005年度"),
                  1,
                  QStringLiteral(">=")};
    key.Key[2] = {QStringLiteral("年度"),
                  QStringLiteral("GiftDate"),
                  QStringLiteral("20059999"),
                  QString(),
                  1,
                  QStringLiteral("<=")};
    list::searchState().SearchState[1] = 2;
    refresh();
    ASSERT_EQ(grid->Rows(), 17);
    QWidget* dialog = openPrint();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("いただき物の印刷"));
    answers = {ms::vbOK, ms::vbNo};
    press(dialog, "cmdPR_0");
    EXPECT_EQ(asked.last(), QStringLiteral("メモの印刷をしますか？"));
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    ASSERT_EQ(text.pages.size(), 2u);
    EXPECT_TRUE(text.find(QStringLiteral("検索キー"), 0));
    EXPECT_TRUE(text.find(QStringLiteral("2005年度"), 0));
    EXPECT_TRUE(text.find(QStringLiteral("伯母"), 0));
    int firstPage = 0;
    for (int i = 1; i <= 16; ++i)
        if (text.find(QStringLiteral("品%1").arg(i, 2, 10, QLatin1Char('0')), 0)) ++firstPage;
    EXPECT_EQ(firstPage, 15);
    EXPECT_FALSE(text.find(QStringLiteral("別年")));
}

TEST_F(ListWindowPrint, CancelAtTheMemoQuestionKeepsTheDialog)
{
    click(QStringLiteral("ImgMainTabIcon2"));
    addGift(102, QStringLiteral("品"), 20050101, 1000);
    refresh();
    QWidget* dialog = openPrint();
    ASSERT_NE(dialog, nullptr);
    answers = {ms::vbOK, ms::vbCancel};
    press(dialog, "cmdPR_0");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(pdf));
}

// The picture buttons as the pointer passes over the tool strip and the delete icon: one raised
// frame at a time, sunken while held.
TEST_F(ListWindow, PictureButtonsAreFramedUnderThePointerAndSunkenWhileHeld)
{
    using Frame = common::ui::BevelToolButton::Frame;
    auto* search = control<common::ui::BevelToolButton>(QStringLiteral("imgToolIcon0"));
    auto* help = control<common::ui::BevelToolButton>(QStringLiteral("imgToolIcon4"));
    auto* del = control<common::ui::BevelToolButton>(QStringLiteral("imgRowEdit10"));
    ASSERT_TRUE(search && help && del);
    // The pointer moves over the list window itself, whatever window lies beside it.
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    auto at = [this](QWidget* w) {
        return w->mapTo(window, QPoint(w->width() / 2, w->height() / 2));
    };
    QTest::mouseMove(handle, at(search));
    EXPECT_EQ(search->frame(), Frame::Raised);
    QTest::mouseMove(handle, at(help));
    EXPECT_EQ(search->frame(), Frame::None);
    EXPECT_EQ(help->frame(), Frame::Raised);
    QTest::mousePress(handle, Qt::LeftButton, {}, at(help));
    EXPECT_EQ(help->frame(), Frame::Sunken);
    // Released off the button: nothing runs and the frame goes.
    QTest::mouseMove(handle, at(del));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(del));
    QTest::mouseMove(handle, at(del));
    EXPECT_EQ(help->frame(), Frame::None);
    EXPECT_EQ(del->frame(), Frame::Raised);
    EXPECT_TRUE(asked.isEmpty()) << asked.join('|').toStdString();
    window->grab().save(platform::testing::artifactFolder() + "socialbook-list-hover.png");
}

// The window as drawn from the book's skin: the strip painted for the slots in use, the
// background tiled under it, the main-tab column with the shown tab's picture and its foot.
TEST_F(ListWindow, TheWindowIsPaintedFromTheBooksSkin)
{
    // At its least the whole window, frame and caption as the suite counts them, is the
    // standard 800 × 504 pixels, so it fits the smallest screen.
    window->resize(window->minimumSize());
    EXPECT_EQ(common::basFrmDisp::FormWidth(window), 800 * 15);
    EXPECT_EQ(common::basFrmDisp::FormHeight(window), 504 * 15);
    QWidget* strip = control<QWidget>(QStringLiteral("picTool"));
    QWidget* column = control<QWidget>(QStringLiteral("picMainTab"));
    ASSERT_TRUE(strip && column);
    EXPECT_EQ(strip->x(), 96);
    EXPECT_EQ(strip->height(), 64);
    EXPECT_EQ(strip->geometry().right(), window->width() - 1);

    // Seven icons on the address list: seven slots, then the separator and the fill.
    const QImage bar = strip->grab().toImage();
    const QImage slot = OtukiaiSkin::toolPiece(1, 64).toImage();
    const QImage sep = OtukiaiSkin::toolPiece(2, 64).toImage();
    const QImage fill = OtukiaiSkin::toolPiece(3, 64).toImage();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(bar.pixelColor(34 + 56 * k + 55, 20), slot.pixelColor(55, 20)) << k;
    EXPECT_EQ(bar.pixelColor(34 + 56 * 7 + 6, 20), sep.pixelColor(6, 20));
    EXPECT_EQ(bar.pixelColor(bar.width() - 30, 20), fill.pixelColor(10, 20));

    // The background under the strip: the top row of tiles, 70 pixels apart.
    const QImage whole = window->grab().toImage();
    const int y0 = strip->geometry().bottom() + 1;
    const QImage topTile = OtukiaiSkin::backPiece(0).toImage();
    for (const int x : {430, 440, 450})
        EXPECT_EQ(whole.pixelColor(x, y0 + 6), topTile.pixelColor(x % 70, 6)) << x;

    // The shown tab's picture reaches the column's right edge beside its icon; another tab
    // moves it.
    auto tabPixel = [column](int tab) {
        return column->grab().toImage().pixelColor(column->width() - 1, 64 + 12 + 64 * tab + 30);
    };
    const QColor paper(255, 255, 250);
    EXPECT_EQ(tabPixel(0), paper);
    click(QStringLiteral("ImgMainTabIcon1"));
    EXPECT_EQ(tabPixel(1), paper);
    EXPECT_NE(tabPixel(0), paper);
    auto* foot = control<QWidget>(QStringLiteral("imgMainTab21"));
    EXPECT_EQ(foot->y(), column->height() - 11);
    window->grab().save(platform::testing::artifactFolder() + "socialbook-list-skin.png");
}

// The frame of the tool icon the pointer leaves is erased from the strip's slot piece, not just
// repainted by the icon; the delete icon's frame is drawn on its own base.
TEST_F(ListWindow, TheFrameOfTheIconLeftIsErasedFromTheStrip)
{
    QWidget* strip = control<QWidget>(QStringLiteral("picTool"));
    QWidget* search = control<QWidget>(QStringLiteral("imgToolIcon0"));
    QWidget* help = control<QWidget>(QStringLiteral("imgToolIcon4"));
    QWidget* del = control<QWidget>(QStringLiteral("imgRowEdit10"));
    QWidget* base = control<QWidget>(QStringLiteral("picCmdBase1"));
    ASSERT_TRUE(strip && search && help && del && base);
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    auto centre = [this](QWidget* w) {
        return w->mapTo(window, QPoint(w->width() / 2, w->height() / 2));
    };
    // Pixels of the frame around a button, on the picture of its strip.
    auto frame = [](const QImage& image, QWidget* b) {
        const QRect r = b->geometry();
        return QList<QColor>{image.pixelColor(r.left() + r.width() / 2, r.top() + 1),
                             image.pixelColor(r.left() + 1, r.top() + r.height() / 2),
                             image.pixelColor(r.left() + r.width() / 2, r.bottom() - 1),
                             image.pixelColor(r.right() + 1, r.top() + r.height() / 2)};
    };
    const QList<QColor> raised{Qt::white, Qt::white, Qt::black, Qt::black};
    const QImage before = strip->grab().toImage();
    // The pointer comes from the list, wherever an earlier window left it.
    QTest::mouseMove(handle, grid->mapTo(window, QPoint(5, 5)));
    QTest::mouseMove(handle, centre(search));
    EXPECT_EQ(frame(strip->grab().toImage(), search), raised);
    QTest::mouseMove(handle, centre(help));
    EXPECT_EQ(frame(strip->grab().toImage(), search), frame(before, search));
    EXPECT_EQ(frame(strip->grab().toImage(), help), raised);
    QTest::mouseMove(handle, strip->mapTo(window, QPoint(strip->width() - 10, 10)));
    EXPECT_EQ(frame(strip->grab().toImage(), help), frame(before, help));

    const QImage bare = base->grab().toImage();
    QTest::mouseMove(handle, centre(del));
    EXPECT_EQ(frame(base->grab().toImage(), del), raised);
    QTest::mouseMove(handle, base->mapTo(window, QPoint(1, 1)));
    EXPECT_EQ(frame(base->grab().toImage(), del), frame(bare, del));
}

// With large fonts (fewer twips per pixel) the window's pictures grow by 15 / twips per pixel.
class ListWindowFonts : public ListWindow, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        common::basFrmDisp::ScreenMetrics m;
        m.twipsPerPixelX = m.twipsPerPixelY = GetParam();
        common::basFrmDisp::SetMetrics(m);
        ListWindow::SetUp();
    }
    void TearDown() override
    {
        ListWindow::TearDown();
        common::basFrmDisp::ResetMetrics();
        common::basFrmDisp::SubSetPixelScale();
    }
};

TEST_P(ListWindowFonts, PicturesGrowWithLargeFonts)
{
    const double factor = 15.0 / GetParam();
    auto* topic = window->findChild<QLabel*>(QStringLiteral("imgTopic"));
    auto* strip = window->findChild<QLabel*>(QStringLiteral("imgOpt10"));
    auto* stripAll = window->findChild<QLabel*>(QStringLiteral("imgOpt11"));
    ASSERT_TRUE(topic && strip && stripAll);
    EXPECT_EQ(topic->size(), QSize(int(std::lround(84 * factor)), int(std::lround(64 * factor))));
    EXPECT_EQ(strip->size(), QSize(int(std::lround(150 * factor)), int(std::lround(20 * factor))));
    EXPECT_EQ(stripAll->size(), strip->size());
    EXPECT_EQ(topic->hasScaledContents(), factor > 1);
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, ListWindowFonts, ::testing::Values(15.0, 12.0),
                         [](const ::testing::TestParamInfo<double>& i) {
                             return i.param < 15 ? std::string("large") : std::string("normal");
                         });

// The list's icons drawn ahead on the pool are the very pictures the main thread draws.
TEST(ListPicturesAhead, IconsDrawnAheadAreTheIconsDrawnHere)
{
    const auto icons = [] {
        std::vector<QImage> out;
        for (int i = 0; i < 3; ++i) out.push_back(ListPictures::mainTab(i).pixmap(32).toImage());
        for (int i = 0; i <= 8; ++i) out.push_back(ListPictures::tool(i).pixmap(32).toImage());
        out.push_back(ListPictures::deleteIcon().pixmap(26).toImage());
        return out;
    };
    PicturesAhead::SubForget();
    const std::vector<QImage> here = icons();
    PicturesAhead::SubForget();
    ListPictures::SubDrawAhead();
    const std::vector<QImage> ahead = icons();
    PicturesAhead::SubForget();
    ASSERT_EQ(ahead.size(), here.size());
    for (size_t i = 0; i < here.size(); ++i) {
        EXPECT_FALSE(ahead[i].isNull()) << i;
        EXPECT_TRUE(ahead[i] == here[i]) << i;
    }
}

}  // namespace
}  // namespace socialbook::test
