/*
 * Shows one picture, lets the user replace it from a file or the scanner or clear it, and hands
 * the outcome to the owner on closing. The state is a path, m_path, and not the image: SubFromFile
 * and SubScan each end with a file on disk, store its path and call showPicture, which loads it,
 * sizes the window to it and resets the zoom. m_changed records that the user replaced or cleared
 * the picture. closeEvent reports both by PhotoUnload and then emits ULoadForm.
 */
#include "common/cards/frmPhoto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basStart.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/Paths.h"
#include "platform/scanner/Scanner.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace common::cards {

namespace ms = common::basModalShow;
namespace ui = platform::ui;

namespace {
// The entries are separated by ";;"; SubFromFile cuts out the first one, which covers both
// formats, as the preselected filter.
const QString kOpenFilter = QStringLiteral(
    "ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ (*.bmp)JPEGﾌｧｲﾙ(*.jpg) (*.bmp *.jpg);;bmp ファイル (*.bmp);;jpg ファイル "
    "(*.jpg)");
// These two serve both as entries of the save dialog and as the value SubScan compares the
// selected filter with, so the same constants must be used in both places.
const QString kBmpFilter = QStringLiteral("bmp (*.bmp)");
const QString kJpgFilter = QStringLiteral("JPEG（*.jpg） (*.jpg)");

// The room on the primary screen without the taskbar, in twips, the unit in which showPicture
// calculates. With no screen, 1024 x 768 pixels are assumed.
QSize screenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {ui::pixelsToTwipsX(r.width()), ui::pixelsToTwipsY(r.height())};
}

// Wraps number and text in one pair of quotes: 20005 with text T gives エラー '20005, T'.
QString errorText(int number, const QString& text)
{
    return QStringLiteral("エラー '") + QString::number(number) + QStringLiteral(", ") + text +
           QStringLiteral("'");
}
}  // namespace

frmPhoto::frmPhoto(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPhoto"));
    setWindowTitle(QStringLiteral("画像の取り込み"));
    lblZoom = new QLabel(QStringLiteral("表示倍率"), this);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    cmb = new QComboBox(this);
    cmb->setObjectName(QStringLiteral("cmb"));
    // Each entry carries its percentage as item data, which onZoom reads, so the captions can
    // change freely. The list is filled before the signal is connected; otherwise adding the first
    // entry would already call onZoom.
    cmb->addItem(QStringLiteral("100%"), 100);
    cmb->addItem(QStringLiteral("75%"), 75);
    cmb->addItem(QStringLiteral("50%"), 50);
    LEAD1 = new LeadImage(this);
    LEAD1->setObjectName(QStringLiteral("LEAD1"));
    lblPhotoNm = new QLabel(this);
    lblPhotoNm->setObjectName(QStringLiteral("lblPhotoNm"));
    const std::pair<int, const char*> buttons[] = {
        {10, "ﾌｧｲﾙから"}, {11, "TWAINから"}, {12, "TWAIN設定"}, {2, "クリア"}, {4, "閉じる"}};
    // Runs parallel to the table above: the caption and number at one index belong to the button
    // at the same index. The number only forms the object name, such as cmdEdit_10.
    QPushButton** targets[] = {&cmdFile, &cmdScan, &cmdSource, &cmdClear, &cmdClose};
    for (int i = 0; i < 5; ++i) {
        *targets[i] = new QPushButton(QString::fromUtf8(buttons[i].second), this);
        (*targets[i])->setObjectName(QStringLiteral("cmdEdit_%1").arg(buttons[i].first));
    }
    connect(cmb, &QComboBox::currentIndexChanged, this, &frmPhoto::onZoom);
    connect(cmdFile, &QPushButton::clicked, this, &frmPhoto::SubFromFile);
    connect(cmdScan, &QPushButton::clicked, this, &frmPhoto::SubScan);
    connect(cmdSource, &QPushButton::clicked, this, &frmPhoto::SubSelectSource);
    connect(cmdClear, &QPushButton::clicked, this, &frmPhoto::SubClear);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    cardForms().Dialogs.Add(this);
}

frmPhoto::~frmPhoto() { cardForms().Dialogs.Remove(objectName()); }

// Runs once, at the first show, so the display mode, display type and path must be set before
// that. In mode 1 only the zoom and the close button remain, which makes the window a viewer.
void frmPhoto::SubLoad()
{
    if (m_loaded) return;
    m_loaded = true;
    m_changed = false;
    if (m_dispMode == 1) {
        for (QPushButton* b : {cmdFile, cmdScan, cmdSource, cmdClear}) b->hide();
    }
    showPicture();
}

void frmPhoto::showEvent(QShowEvent* event)
{
    SubLoad();
    QDialog::showEvent(event);
}

// Places everything for a client area given in twips. m_area must already hold the size of the
// picture area, and clientHeight leaves out the bottom margin, which is added here.
void frmPhoto::layoutTwips(int clientWidth, int clientHeight)
{
    // The buttons keep a margin from the window's sides and bottom, so their borders show
    // beside the window frame.
    setFixedSize(ui::twipsToPixelsX(clientWidth), ui::twipsToPixelsY(clientHeight + kMargin));
    const int top = ui::twipsToPixelsY(450);
    lblZoom->setGeometry(ui::twipsToPixelsX(120), ui::twipsToPixelsY(90), ui::twipsToPixelsX(900),
                         ui::twipsToPixelsY(300));
    cmb->setGeometry(ui::twipsToPixelsX(1080), ui::twipsToPixelsY(60), ui::twipsToPixelsX(1100),
                     ui::twipsToPixelsY(330));
    LEAD1->setGeometry(0, top, ui::twipsToPixelsX(m_area.width()),
                       ui::twipsToPixelsY(m_area.height()));
    lblPhotoNm->setGeometry(ui::twipsToPixelsX(30), top + ui::twipsToPixelsY(m_area.height() + 30),
                            ui::twipsToPixelsX(std::max(0, m_area.width() - 60)),
                            ui::twipsToPixelsY(300));
    const int buttonTop = ui::twipsToPixelsY(clientHeight - kButtonHeight);
    // The five buttons share the whole width; the two scanner buttons, whose captions are the
    // longest, take a little more of it than the other three.
    const int room = clientWidth - 2 * kMargin;
    // With a room of 6000 the scanner buttons get 6000 / 5 + 60 = 1260 each and the others (6000 -
    // 2520) / 3 = 1160 each, which fills the 6000 exactly. The lower limits keep the captions
    // readable in a narrow window.
    const int scanTwips = std::max(1020, room / 5 + 60);
    const int otherTwips = std::max(860, (room - 2 * scanTwips) / 3);
    int x = ui::twipsToPixelsX(kMargin);
    for (QPushButton* b : {cmdFile, cmdScan, cmdSource, cmdClear, cmdClose}) {
        const int w = ui::twipsToPixelsX(b == cmdScan || b == cmdSource ? scanTwips : otherTwips);
        b->setGeometry(x, buttonTop, w, ui::twipsToPixelsY(kButtonHeight));
        // Adding up the widths already rounded to pixels makes each button start exactly where the
        // previous one ends.
        x += w;
    }
}

// Loads m_path and fits the window to the picture. An empty path gives the empty window without a
// message; a file that fails to load is reported and then treated the same way.
void frmPhoto::showPicture()
{
    const QString path = platform::vb::Trim(m_path);
    bool loaded = false;
    if (!path.isEmpty()) {
        // Load returns 0 on success.
        loaded = LEAD1->Load(path) == 0;
        if (!loaded) ms::FncMsgBox(path + msg::kNotFound, ms::vbInformation, msg::kQuestionTitle);
    }
    const QSize screen = screenTwips();
    const int frameW = basApi::FncFrameWidth(0);
    const int frameH = basApi::FncFrameHeight();
    const int caption = basApi::FncCaptionHeight(0);
    int clientW = 4800, clientH = 0;
    m_area = QSize(4800, 3600);
    if (loaded) {
        const int w = LEAD1->pictureWidthTwips();
        const int h = LEAD1->pictureHeightTwips();
        // The window is at least about 4800 twips wide and at most 300 short of the screen. On a
        // screen of 15360, a picture 3000 wide leaves the 4800, one of 6000 makes the window 6000,
        // and one of 16000 is cut to 15060 less the frame. In that last case the window also moves
        // to the left edge so that it fits.
        if (w >= screen.width() - 300) {
            clientW = screen.width() - 300 - frameW;
            m_area.setWidth(clientW);
            move(0, y());
        } else if (w >= 4700) {
            clientW = w;
            m_area.setWidth(w);
        }
        if (h >= screen.height() - 300 - frameH - caption - kExtraHeight - kMargin) {
            const int windowH = screen.height() - 300;
            // Everything in the window that is not picture is taken off the permitted height:
            // buttons, margin, frame, caption and the extra rows. The same parts are added again
            // below and in layoutTwips, so the whole window comes to windowH. A new part in the
            // layout must be counted in both places.
            m_area.setHeight(windowH - (kButtonHeight + kMargin + frameH + caption + kExtraHeight));
            move(x(), 0);
        } else if (h >= 3600) {
            m_area.setHeight(h);
        }
    } else {
        LEAD1->clearPicture();
    }
    clientH = m_area.height() + kButtonHeight + kExtraHeight;
    lblPhotoNm->setText(m_dispType == 0 && loaded ? path : QString());
    layoutTwips(clientW, clientH);
    // A new picture starts at 100%. Setting the index calls onZoom only when it changes, so with
    // 100% already selected onZoom is called directly; otherwise the new picture would not be
    // fitted.
    if (cmb->currentIndex() == 0)
        onZoom(0);
    else
        cmb->setCurrentIndex(0);
}

// Fits the picture at the chosen percentage of its own pixel size: 640 x 480 at 75% becomes 480 x
// 360. Updates are held back meanwhile, so no half-changed state is painted, and the repaint then
// shows the result at once.
void frmPhoto::onZoom(int index)
{
    if (index < 0) return;
    LEAD1->setUpdatesEnabled(false);
    if (LEAD1->hasPicture()) {
        const double percent = cmb->itemData(index).toDouble();
        const int w = int(platform::vb::Round(LEAD1->image().width() * percent / 100.0));
        const int h = int(platform::vb::Round(LEAD1->image().height() * percent / 100.0));
        basStart::SubLeadFitRect(LEAD1, w, h);
    }
    LEAD1->setUpdatesEnabled(true);
    LEAD1->repaint();
}

void frmPhoto::SubFromFile()
{
    QString selected = kOpenFilter.section(QStringLiteral(";;"), 0, 0);
    const QString chosen = cardForms().ChooseFile(this, false, kOpenFilter, selected);
    // Cancelling, or choosing something that is not a plain file, leaves the present picture, path
    // and m_changed as they were.
    if (chosen.isEmpty()) return;
    if (const QString refusal = platform::paths::notPlainFileRefusal(chosen); !refusal.isEmpty()) {
        ms::FncMsgBox(refusal, ms::vbExclamation);
        return;
    }
    m_path = chosen;
    showPicture();
    m_changed = true;
}

// Scans from the source chosen in SubSelectSource. Since the dialog keeps only a path, the image
// has to be saved to a file before it can be shown; cancelling the save dialog drops the scan and
// keeps the previous picture.
void frmPhoto::SubScan()
{
    const platform::scanner::ScanResult scan = platform::scanner::acquire(cardForms().ScanSource);
    using platform::scanner::Status;
    if (scan.status != Status::Good) {
        // The two message constants are completed with the error number and the closing bracket;
        // other failures show the general text of 20080 followed by the scanner's own message.
        if (scan.status == Status::NoDevice)
            ms::FncMsgBox(msg::kScannerMissing + QStringLiteral("20084)"), ms::vbExclamation);
        else if (scan.status == Status::Cancelled)
            ms::FncMsgBox(msg::kScanCancelled + QStringLiteral("20090)"), ms::vbExclamation);
        else
            ms::FncMsgBox(
                errorText(20080, FncDecodeError(20080) + QStringLiteral(" ") + scan.message),
                ms::vbExclamation, QStringLiteral("ｲﾒｰｼﾞ 取り込み ｴﾗｰ"));
        return;
    }
    QString selected = kJpgFilter;
    QString chosen = cardForms().ChooseFile(
        this, true, kBmpFilter + QStringLiteral(";;") + kJpgFilter, selected);
    if (chosen.isEmpty()) return;
    // A name without a known picture suffix gets the one of the selected filter, because the
    // suffix decides the format when saving. "scan" becomes "scan.bmp" under the bmp filter,
    // "scan.png" becomes "scan.png.jpg" under the other, and "scan.JPG" stays, as the comparison
    // is in lower case.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix != QStringLiteral("bmp") && suffix != QStringLiteral("jpg") &&
        suffix != QStringLiteral("jpeg"))
        chosen += selected == kBmpFilter ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    if (!scan.image.save(chosen)) {
        ms::FncMsgBox(errorText(20005, FncDecodeError(20005)), ms::vbExclamation,
                      QStringLiteral("ﾌｧｲﾙ 保存ｴﾗｰ"));
        return;
    }
    m_path = chosen;
    showPicture();
    m_changed = true;
}

void frmPhoto::SubSelectSource()
{
    QString error;
    const QStringList found = platform::scanner::devices(&error);
    if (found.isEmpty()) {
        ms::FncMsgBox(FncDecodeError(20079), ms::vbExclamation);
        return;
    }
    const QString chosen = cardForms().ChooseSource(this, found);
    // Kept in cardForms() and not in the dialog, so the choice outlives this window. Cancelling
    // keeps the earlier source.
    if (!chosen.isEmpty()) cardForms().ScanSource = chosen;
}

// Empties the window but deletes no file. On closing, the owner receives m_changed true with an
// empty path, which is how it learns that the picture was removed.
void frmPhoto::SubClear()
{
    m_path.clear();
    lblPhotoNm->clear();
    basLeadControl::SubLeadPicClear(LEAD1);
    LEAD1->clearPicture();
    m_changed = true;
}

void frmPhoto::closeEvent(QCloseEvent* event)
{
    // A second close event must not report again. The dialog is taken off the list before
    // ULoadForm, so receivers of that signal no longer find it there; the destructor's removal
    // covers a window destroyed without being closed.
    if (!m_unloaded) {
        m_unloaded = true;
        Q_EMIT PhotoUnload(m_changed, m_path);
        LEAD1->clearPicture();
        cardForms().Dialogs.Remove(objectName());
        Q_EMIT ULoadForm();
    }
    event->accept();
}

// Gives the text for an error number, or an empty string for a number not listed, such as 20010 or
// 20016.
QString frmPhoto::FncDecodeError(int n)
{
    static const std::pair<int, const char*> texts[] = {
        {20000, "処理に失敗しました。"},
        {20001, "ﾒﾓﾘが足りません。"},
        {20002, "ﾋﾞｯﾄﾏｯﾌﾟのﾊﾝﾄﾞﾙがありません。"},
        {20003, "ﾒﾓﾘが足りません。"},
        {20004, "ﾌｧｲﾙのﾎﾟｼﾞｼｮﾝ取得ｴﾗｰ。"},
        {20005, "ﾌｧｲﾙの書込みｴﾗｰ。"},
        {20006, "ﾌｧｲﾙを提供できません - 中止"},
        {20007, "ﾌｧｲﾙの読込みｴﾗｰ"},
        {20008, "無効なﾌｧｲﾙ名です。"},
        {20009, "無効なﾌｧｲﾙﾌｫｰﾏｯﾄです。"},
        {20011, "無効な幅と高さです。"},
        {20012, "ｲﾒｰｼﾞﾌｫｰﾏｯﾄは認識されましたが、ｻﾌﾞﾀｲﾌﾟはｻﾎﾟｰﾄされていません。"},
        {20013, "無効なﾊﾟﾗﾒｰﾀです。"},
        {20014, "ﾌｧｲﾙを開くことができません。"},
        {20015, "認識できない圧縮ﾌｫｰﾏｯﾄです。"},
        {20017, "VGA ｶｰﾄﾞだけが 256色(8ﾋﾞｯﾄ)をｻﾎﾟｰﾄします。"},
        {20018, "ﾌﾟﾘﾝﾀｰ ｴﾗｰ"},
        {20019, "CRC ﾃﾞｰﾀﾁｪｯｸ ｴﾗｰ"},
        {20021, "無効な QFactor です。"},
        {20022, "TARGA がｲﾝｽﾄｰﾙされていません。"},
        {20023, "無効な圧縮ﾌｫｰﾏｯﾄです。"},
        {20024, "無効な X ｵﾘｼﾞﾝです。"},
        {20025, "無効な Y ｵﾘｼﾞﾝは無効です。"},
        {20026, "無効なﾋﾞﾃﾞｵﾓｰﾄﾞです。"},
        {20027, "無効な ﾋﾞｯﾄ数/ﾋﾟｸｾﾙ です。"},
        {20028, "無効なｳｨﾝﾄﾞｳｻｲｽﾞです。"},
        {20029, "[ESC]ｷｰが押されました。"},
        {20063, "固定ﾊﾟﾚｯﾄﾃﾞｰﾀが見つかりません。"},
        {20064, "固定ﾊﾟﾚｯﾄﾃﾞｰﾀが見つかりません。"},
        {20065, "ｽﾀﾝﾌﾟｲﾒｰｼﾞが見つかりません。"},
        {20070, "Group3 無効なｺｰﾄﾞです。"},
        {20071, "Group3 EOFｺｰﾄﾞです。"},
        {20072, "Group3 ｺｰﾄﾞの終端です。"},
        {20073, "ｽｷｬﾝﾗｲﾝのEOFが早すぎます。"},
        {20078, "誤ったﾊﾞｰｼﾞｮﾝ番号です。"},
        {20079, "Twain - ｿｰｽﾏﾈｰｼﾞｬが見つかりません。"},
        {20080, "Twain - 原因不明で失敗しました。"},
        {20081, "Twain - ｵﾍﾟﾚｰｼｮﾝ実行にﾒﾓﾘが足りません。"},
        {20082, "Twain - ﾃﾞｰﾀｿｰｽがありません。"},
        {20083, "Twain - DS はｱﾌﾟﾘｹｰｼｮﾝ接続再数に達しました。"},
        {20084, "Twain - DS 又は DSM にｴﾗｰ, ｱﾌﾟﾘｹｰｼｮﾝ継続不能。"},
        {20085, "Twain - 機能が見つかりません。"},
        {20086, "Twain - MSG DG DAT の連結を認識できません。"},
        {20087, "Twain - ﾃﾞｰﾀﾊﾟﾗﾒｰﾀが範囲外です。"},
        {20088, "Twain - DG DAT MSG が順不同です。"},
        {20089, "Twain - DSM_Entry 内に ｱﾌﾟﾘｹｰｼｮﾝ/ｿｰｽの配置先が見つからない。"},
        {20090, "Twain - ｵﾍﾟﾚｰｼｮﾝがｷｬﾝｾﾙされました。"}};
    // Two runs of numbers share one text each and are answered before the search; the table has no
    // entries for them.
    if (n >= 20030 && n <= 20062) return QStringLiteral("内部ｴﾗｰ");
    if (n >= 20074 && n <= 20077) return QStringLiteral("終端ｺｰﾄﾞが早すぎます。");
    for (const auto& [number, text] : texts)
        if (number == n) return QString::fromUtf8(text);
    return QString();
}

}  // namespace common::cards
