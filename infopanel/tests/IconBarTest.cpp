#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "infopanel/app/IconBar.h"
#include "infopanel/app/frmWeather.h"
#include "infopanel/net/modInet.h"
#include "infopanel/tests/PanelTestSupport.h"

using namespace infopanel;

namespace {

// The two bars in a window of their own, laid out for the 1024 screen over a plain background,
// with the strips the build drew.
class IconBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        paneltest::setUpSuite();
        window = std::make_unique<QWidget>();
        window->setFixedSize(900, 300);
        window->setAutoFillBackground(true);
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xE8));
        window->setPalette(pal);
        top = new IconBar(IconBar::Top, &state, window.get());
        bottom = new IconBar(IconBar::Bottom, &state, window.get());
        watch = new IconBarWatch(&state, window.get());
        top->icon_layout(1024, 10, 10);
        bottom->icon_layout(1024, 10, 150);
        EXPECT_TRUE(top->icon_load_pictures(1024));
        EXPECT_TRUE(bottom->icon_load_launcher_pictures(1024));
        bottom->icon_draw_all();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    QPoint centre(IconBar* bar, int i) const { return bar->iconRect(i).center(); }
    // The pointer moves there (the pointer watch reads where it is).
    static void moveTo(IconBar* bar, const QPoint& p)
    {
        QCursor::setPos(bar->mapToGlobal(p));
        QTest::mouseMove(bar, p);
    }
    QImage cellPicture(IconBar* bar, int i) const { return bar->picture().copy(bar->iconRect(i)); }

    IconWindowState state;
    std::unique_ptr<QWidget> window;
    IconBar* top = nullptr;
    IconBar* bottom = nullptr;
    IconBarWatch* watch = nullptr;
};

}  // namespace

TEST_F(IconBars, HitTestAndTooltipsOfTheTopBar)
{
    // Nothing set up: weather, rain, mailer and the information check are disabled.
    struct Case
    {
        QPoint at;
        int result;
        const char* tip;
    };
    const Case cases[] = {
        {{10, 10}, -4, "地域またはインターネットが未設定です"},
        {{86 + 10, 10}, -4, "地域またはインターネットが未設定です"},
        {{2 * 86 + 10, 10}, -4, "メーラーが未設定です"},
        {{3 * 86 + 10, 10}, -4, "オフラインです"},
        {{4 * 86 + 10, 10}, 4, "お買物情報を表示します"},
        {{5 * 86 + 10, 10}, 5, "ＴＶ番組表を表示します"},
        {{6 * 86 + 58, 53}, 6, "生活情報パネルの設定を行います"},
        {{4 * 86 + 70, 10}, -3, ""},  // the gap between two icons
        {{10, 54}, -1, ""},           // below the icons
        {{-1 + 0, -1}, -1, ""},
        {{7 * 86 + 1, 10}, -2, ""},  // past the bar
        {{7 * 86 - 1, 10}, -3, ""},  // in the last gap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(top->icon_hit_test(c.at), c.result) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(top->toolTip(), QString::fromUtf8(c.tip)) << c.at.x();
    }
    // The bottom bar has no tooltips.
    EXPECT_EQ(bottom->icon_hit_test(centre(bottom, 3)), 3);
    EXPECT_TRUE(bottom->toolTip().isEmpty());

    // While a check runs, icons 0-3 animate, do nothing on a click and say so.
    top->icon_set_inet_syncing(2);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(top->icon_hit_test(centre(top, i)), -4);
        EXPECT_EQ(top->toolTip(), QString::fromUtf8("最新情報をチェックしています"));
    }
    EXPECT_EQ(top->icon_hit_test(centre(top, 4)), 4);
    EXPECT_EQ(top->toolTip(), QString::fromUtf8("お買物情報を表示します"));
}

TEST_F(IconBars, AFailedMailCheckSaysWhyOnTheMailIconUntilACheckWorks)
{
    top->icon_set_mailer_ready(false);
    const QPoint mail(2 * 86 + 10, 10);
    EXPECT_EQ(top->icon_hit_test(mail), 2);
    EXPECT_EQ(top->toolTip(), QString::fromUtf8("設定したメーラーを起動します"));
    using F = modInet::Pop3Session::Failure;
    const struct
    {
        F failure;
        const char* tip;
    } cases[] = {
        {F::Certificate, "メールを確認できませんでした（メールサーバーの証明書を確認できません）"},
        {F::PlainTextRefused,
         "メールを確認できませんでした（メールサーバーが暗号化に対応していません）"},
        {F::Login, "メールを確認できませんでした（アカウント名またはパスワードが違います）"},
        {F::NoAnswer, "メールを確認できませんでした（メールサーバーから応答がありません）"},
        {F::BadAnswer, "メールを確認できませんでした（メールサーバーの応答が正しくありません）"},
    };
    for (const auto& c : cases) {
        top->icon_set_mail_failure(modInet::Pop3Session::failureText(c.failure));
        EXPECT_EQ(top->icon_hit_test(mail), 2);
        EXPECT_EQ(top->toolTip(), QString::fromUtf8(c.tip));
    }
    top->icon_set_mail_failure(modInet::Pop3Session::failureText(F::None));
    EXPECT_EQ(top->icon_hit_test(mail), 2);
    EXPECT_EQ(top->toolTip(), QString::fromUtf8("設定したメーラーを起動します"));
}

TEST_F(IconBars, AFailedMailCheckIsToldOnTheIconWithNoMailerSetToo)
{
    // An account is set and no mail program: the icon starts nothing, and still says why the
    // check failed.
    top->icon_set_mailer_ready(true);
    const QPoint mail(2 * 86 + 10, 10);
    EXPECT_EQ(top->icon_hit_test(mail), -4);
    EXPECT_EQ(top->toolTip(), QString::fromUtf8("メーラーが未設定です"));
    using F = modInet::Pop3Session::Failure;
    top->icon_set_mail_failure(modInet::Pop3Session::failureText(F::Certificate));
    EXPECT_EQ(top->icon_hit_test(mail), -4);
    EXPECT_EQ(top->toolTip(),
              QString::fromUtf8(
                  "メールを確認できませんでした（メールサーバーの証明書を確認できません）"));
    top->icon_set_mail_failure(modInet::Pop3Session::failureText(F::None));
    EXPECT_EQ(top->icon_hit_test(mail), -4);
    EXPECT_EQ(top->toolTip(), QString::fromUtf8("メーラーが未設定です"));
}

TEST_F(IconBars, StatesPickTheirStripCells)
{
    EXPECT_EQ(top->icon(0).picSource, IconBar::StripInet2);
    EXPECT_EQ(top->drawnCell(0), QPoint(0, 0));
    EXPECT_EQ(top->drawnCell(1), QPoint(1, 0));
    EXPECT_EQ(top->drawnCell(2), QPoint(2, 0));
    EXPECT_EQ(top->drawnCell(3), QPoint(8, 0));
    EXPECT_EQ(top->drawnCell(4), QPoint(14, 0));
    EXPECT_EQ(top->drawnCell(6), QPoint(24, 0));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bottom->drawnCell(i), QPoint(0, i));

    // Chance of rain: its tenth picks the column; outside 0-10 the not-available cell.
    struct Rain
    {
        int rain;
        int strip;
        QPoint cell;
    };
    const Rain rains[] = {{35, IconBar::StripRain, {3, 0}},   {100, IconBar::StripRain, {10, 0}},
                          {-1, IconBar::StripRain, {0, 0}},   {0, IconBar::StripRain, {0, 0}},
                          {-10, IconBar::StripInet2, {1, 0}}, {110, IconBar::StripInet2, {1, 0}}};
    for (const Rain& r : rains) {
        top->icon_set_weather(1000, r.rain);
        EXPECT_EQ(top->icon(1).picSource, r.strip) << r.rain;
        EXPECT_EQ(top->drawnCell(1), r.cell) << r.rain;
        EXPECT_FALSE(top->icon(1).bDisabled) << r.rain;
    }
    EXPECT_EQ(top->icon(0).picSource, IconBar::StripWeather);
    EXPECT_EQ(top->icon(0).lngKind, IconType::Animation);
    // A code outside 1000-9999: the weather cell is not available, and so is a rain cell
    // without a tenth.
    top->icon_set_weather(999, 110);
    EXPECT_EQ(top->icon(0).picSource, IconBar::StripInet2);
    EXPECT_TRUE(top->icon(0).bDisabled);
    EXPECT_TRUE(top->icon(1).bDisabled);

    top->icon_set_inet_connected(1);
    EXPECT_EQ(top->drawnCell(3), QPoint(0, 7));
    top->icon_set_inet_connected(2);
    EXPECT_EQ(top->drawnCell(3), QPoint(0, 4));
    top->icon_set_inet_offline(1);
    EXPECT_EQ(top->icon(3).lngKind, IconType::Rollover);
    EXPECT_EQ(top->drawnCell(3), QPoint(9, 0));
    EXPECT_FALSE(top->icon(3).bDisabled);
    top->icon_set_inet_offline(2);
    EXPECT_EQ(top->drawnCell(3), QPoint(8, 0));
    EXPECT_TRUE(top->icon(3).bDisabled);
    top->icon_set_mailer_ready(false);
    EXPECT_EQ(top->drawnCell(2), QPoint(3, 0));
    top->icon_set_mail_arrived(true);
    EXPECT_EQ(top->drawnCell(2), QPoint(0, 3));
    EXPECT_TRUE(top->icon(2).bDisabled);
}

TEST_F(IconBars, AnimationTimersStepTheirOwnIcons)
{
    top->icon_set_weather(1000, 30);
    top->icon_set_mail_arrived(false);
    top->icon_set_inet_connected(2);
    // The 170 ms step moves the connection icon but not the mail icon, which the 510 ms step
    // moves together with the weather.
    top->icon_animate();
    EXPECT_EQ(top->icon(3).lngCol, 1);
    EXPECT_EQ(top->icon(2).lngCol, 0);
    EXPECT_EQ(top->icon(0).lngCol, 0);
    top->icon_animate_weather();
    EXPECT_EQ(top->icon(2).lngCol, 1);
    EXPECT_EQ(top->icon(0).lngCol, 1);
    top->icon_animate_weather();
    EXPECT_EQ(top->icon(0).lngCol, 0);  // two frames
    for (int k = 0; k < 4; ++k) top->icon_animate();
    EXPECT_EQ(top->icon(3).lngCol, 0);  // five frames, then back to the first

    // During a check every animated icon moves with the 170 ms step and the 510 ms one rests.
    top->icon_set_inet_syncing(2);
    top->icon_animate();
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(top->icon(i).lngCol, 1) << i;
    top->icon_animate_weather();
    EXPECT_EQ(top->icon(0).lngCol, 1);
    EXPECT_EQ(top->drawnCell(3), QPoint(1, 6));
    top->icon_set_inet_connected(2);
    EXPECT_FALSE(state.g_bChecking);
}

TEST_F(IconBars, HoverPlaysTheRolloverOnceAndStaysOnItsLastFrame)
{
    const QImage normal = cellPicture(top, 4);
    moveTo(top, centre(top, 4));
    EXPECT_EQ(top->state(), 1);
    EXPECT_EQ(top->hoverIcon(), 4);
    EXPECT_EQ(top->drawnCell(4), QPoint(15, 0));
    EXPECT_NE(cellPicture(top, 4), normal);
    EXPECT_EQ(state.m_lngHover_bar, 0);
    EXPECT_EQ(state.m_lngHover_icon, 4);
    EXPECT_TRUE(state.tmrIcon_rollovered.isActive());
    // Three steps of 310 ms reach the last rollover column; the timer then stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state.tmrIcon_rollovered.isActive(); }, 3000));
    EXPECT_EQ(top->drawnCell(4), QPoint(17, 0));
    QTest::qWait(400);
    EXPECT_EQ(top->drawnCell(4), QPoint(17, 0));

    // Moving to the next icon returns the first to normal and starts the next one's rollover.
    moveTo(top, centre(top, 5));
    EXPECT_EQ(top->drawnCell(4), QPoint(14, 0));
    EXPECT_EQ(cellPicture(top, 4), normal);
    EXPECT_EQ(top->drawnCell(5), QPoint(20, 0));
    // Leaving onto a free place of the bar ends the hover.
    moveTo(top, QPoint(5 * 86 + 75, 10));
    EXPECT_EQ(top->hoverIcon(), -1);
    EXPECT_EQ(top->drawnCell(5), QPoint(19, 0));
    EXPECT_EQ(state.m_lngHover_icon, -1);
    EXPECT_FALSE(state.m_bCheck_mouse);
}

TEST_F(IconBars, PointerWatchEndsTheHoverWhenThePointerLeftWithoutAMove)
{
    moveTo(bottom, centre(bottom, 2));
    EXPECT_EQ(bottom->hoverIcon(), 2);
    EXPECT_TRUE(state.tmrIcon_check_mouse.isActive());
    // The pointer is now far from the bar, and no move event reaches it.
    QCursor::setPos(window->mapToGlobal(QPoint(890, 290)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bottom->hoverIcon() == -1; }, 1000));
    EXPECT_EQ(bottom->drawnCell(2), QPoint(0, 2));
    EXPECT_FALSE(state.tmrIcon_check_mouse.isActive());
    EXPECT_FALSE(state.m_bCheck_mouse);
}

TEST_F(IconBars, ClicksPressedLookAndDrags)
{
    QSignalSpy clicks(bottom, &IconBar::iconClicked);
    // Press and release on the same icon: one click, the icon stays hovered.
    QTest::mousePress(bottom, Qt::LeftButton, {}, centre(bottom, 3));
    EXPECT_EQ(bottom->state(), 2);
    EXPECT_EQ(bottom->drawnCell(3), QPoint(4, 3));
    QTest::mouseRelease(bottom, Qt::LeftButton, {}, centre(bottom, 3));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
    EXPECT_EQ(bottom->state(), 1);
    EXPECT_EQ(bottom->hoverIcon(), 3);
    EXPECT_EQ(state.m_lngPressed_icon, -1);

    // Press on icon 3 and release on icon 4: no click; icon 3 looks normal again.
    QTest::mousePress(bottom, Qt::LeftButton, {}, centre(bottom, 3));
    QTest::mouseRelease(bottom, Qt::LeftButton, {}, centre(bottom, 4));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(bottom->state(), 0);
    EXPECT_EQ(bottom->drawnCell(3), QPoint(0, 3));
    EXPECT_EQ(state.m_lngPressed_icon, -1);

    // A press on a disabled icon, in a gap or beside the icons is no click.
    QSignalSpy topClicks(top, &IconBar::iconClicked);
    for (const QPoint& at : {centre(top, 0), QPoint(4 * 86 + 70, 10), QPoint(10, 60)}) {
        QTest::mouseClick(top, Qt::LeftButton, {}, at);
        EXPECT_LT(state.m_lngPressed_icon, 0);
        EXPECT_EQ(top->state(), 0);
    }
    EXPECT_EQ(topClicks.count(), 0);
    QTest::mouseClick(top, Qt::LeftButton, {}, centre(top, 6));
    ASSERT_EQ(topClicks.count(), 1);
    EXPECT_EQ(topClicks.at(0).at(0).toInt(), 6);
}

TEST_F(IconBars, CaptionsSitUnderTheirIcons)
{
    for (int i = 0; i < 10; ++i) {
        QLabel* l = bottom->caption(i);
        EXPECT_EQ(l->y(), 150 + 47);
        EXPECT_EQ(l->x(), 10 + (64 - l->width()) / 2 + i * 80) << i;
        EXPECT_EQ(l->font().pointSize(), 9);
    }
    EXPECT_EQ(top->caption(3)->text(), QString::fromUtf8("情報チェック"));
    EXPECT_EQ(top->caption(3)->y(), 10 + 52);
    EXPECT_EQ(top->width(), 7 * 86);
    EXPECT_EQ(bottom->width(), 10 * 80);
}

TEST(IconBarPictures, WeatherPictureFileNames)
{
    struct Case
    {
        int code;
        bool night;
        int hour;
        const char* file;
    };
    const Case cases[] = {{1000, true, 20, "10001.gif"},  {1000, true, 12, "10000.gif"},
                          {1000, false, 20, "10000.gif"}, {2020, true, 3, "20201.gif"},
                          {2100, true, 3, "21000.gif"},   {4050, true, 5, "40501.gif"},
                          {1300, true, 6, "13000.gif"},   {3050, true, 18, "30501.gif"}};
    for (const Case& c : cases)
        EXPECT_EQ(modWeather::weather_icon_file(c.code, c.night, c.hour),
                  QString::fromLatin1(c.file))
            << c.code;
}

TEST_F(IconBars, WeatherWindowShowsBothAreasAndAlternatesTheirFrames)
{
    std::array<modInet::WeatherType, 2> records;
    modInet::WeatherType& a = records[0];
    a.valid = true;
    a.timestamp = QDateTime(QDate(2026, 12, 17), QTime(6, 0));
    a.areaname = QString::fromUtf8("東京都東京地方");
    a.weather1 = 1000;
    a.weather2 = 3100;
    a.rain11 = 10;
    a.rain12 = 20;
    a.rain13 = 101;
    a.rain21 = 0;
    a.rain22 = 100;
    a.high2 = 12;
    a.low2 = -101;
    frmWeather w(top, 0xE0F0FF, window.get());
    const auto text = [&](const char* name) {
        return w.findChild<QLabel*>(QLatin1String(name))->text();
    };
    const QString designedArea2 = text("lblArea1");
    // Before any forecast the window shows its designed texts.
    EXPECT_EQ(designedArea2, QString::fromUtf8("未設定"));
    for (const char* name : {"lblDate0", "lblDate1", "lblDate2", "lblDate3"})
        EXPECT_EQ(text(name), QString::fromUtf8("００日")) << name;
    for (const char* name : {"lblRain0", "lblRain9", "lblTemperature0", "lblTemperature3"})
        EXPECT_EQ(text(name), QStringLiteral("-")) << name;
    w.fill(records);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("お天気情報"));
    EXPECT_EQ(text("lblDate0"), QString::fromUtf8("１７(木)"));
    EXPECT_EQ(text("lblDate1"), QString::fromUtf8("１８(金)"));
    EXPECT_EQ(text("lblDate2"), text("lblDate0"));
    EXPECT_EQ(text("lblDate3"), text("lblDate1"));
    EXPECT_EQ(text("lblArea0"), QString::fromUtf8("東京都東京地方"));
    EXPECT_EQ(text("lblRain0"), QStringLiteral("10"));
    EXPECT_EQ(text("lblRain2"), QStringLiteral("-"));
    EXPECT_EQ(text("lblRain4"), QStringLiteral("100"));
    EXPECT_EQ(text("lblTemperature0"), QStringLiteral("12"));
    EXPECT_EQ(text("lblTemperature1"), QStringLiteral("-"));
    // The missing second area keeps its designed texts and shows the not-available cell.
    EXPECT_EQ(text("lblArea1"), designedArea2);
    EXPECT_TRUE(w.shown(0));
    EXPECT_TRUE(w.shown(1));
    EXPECT_FALSE(w.shown(2));
    EXPECT_FALSE(w.shown(3));
    const QRect cell(frmWeather::place(0), top->cellSize());
    const QRect missing(frmWeather::place(2), top->cellSize());
    const QImage firstFrame = w.canvas().copy(cell);
    const QImage notAvailable = w.canvas().copy(missing);
    EXPECT_NE(notAvailable.pixel(top->cellSize().width() / 2, top->cellSize().height() / 2),
              w.canvas().pixel(2, 2));
    // Every 350 ms the shown pictures take their other frame; the missing one stays.
    EXPECT_TRUE(w.tmrWeather_anim.isActive());
    EXPECT_EQ(w.tmrWeather_anim.interval(), 350);
    w.icon_draw_weather_dialog(false);
    EXPECT_NE(w.canvas().copy(cell), firstFrame);
    EXPECT_EQ(w.canvas().copy(missing), notAvailable);
    w.icon_draw_weather_dialog(false);
    EXPECT_EQ(w.canvas().copy(cell), firstFrame);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(IconBarPictures, RainAndTemperatureTexts)
{
    EXPECT_EQ(icon_rain_text(0), QStringLiteral("0"));
    EXPECT_EQ(icon_rain_text(100), QStringLiteral("100"));
    EXPECT_EQ(icon_rain_text(-1), QStringLiteral("-"));
    EXPECT_EQ(icon_rain_text(101), QStringLiteral("-"));
    EXPECT_EQ(icon_temperature_text(-100), QStringLiteral("-100"));
    EXPECT_EQ(icon_temperature_text(-101), QStringLiteral("-"));
    EXPECT_EQ(icon_temperature_text(35), QStringLiteral("35"));
}
