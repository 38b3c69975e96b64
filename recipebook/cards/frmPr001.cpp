/*
 * Builds a fixed-size dialog and runs the print jobs started from it. Button clicks pass through
 * doPrintButton to run(), which binds a target, shows the progress box and emits GoPrint; the
 * connected handler draws, and run() then cleans up. m_cancel joins the two sides: the progress
 * box sets it and cancelled() reads it while the handler draws. The mode has to be set before
 * SubSetPr001 is called and before a run starts, because both test it. m_msgWin and
 * m_closingFromCode together decide whether a close is accepted.
 */
#include "recipebook/cards/frmPr001.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/print/PrintState.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/foodcard/basPrSh.h"
#include "recipebook/search/PrintDialogParts.h"
#include "recipebook/search/SearchWindows.h"

namespace recipebook::cards {

namespace {

// Takes lengths in units of 15 to the pixel, so a width of 5355 becomes 357 pixels. Integer
// division drops any remainder.
void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

// The decoration pictures of the two card layouts, drawn here so that no picture file has to
// be shipped: a figure in an apron at a table, a place setting, a border tile and the three
// block captions.
QPixmap drawPicture(int kind)
{
    // Indexed by kind, so only 0 to 5 are valid. Kind 0 is the picture for card type 1; kinds 1 to
    // 5 are the type 2 set, in the order imgPRNT2() returns them.
    static const QSize sizes[6] = {{119, 150}, {57, 43}, {11, 5}, {85, 34}, {99, 34}, {85, 34}};
    QPixmap pm(sizes[kind]);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case 0:  // a figure in an apron at a table
            p.setBrush(QColor(255, 224, 189));
            p.drawEllipse(QRect(40, 10, 40, 40));
            p.setBrush(QColor(240, 120, 120));
            p.drawRoundedRect(QRect(30, 50, 60, 60), 10, 10);
            p.setBrush(Qt::white);
            p.drawRect(QRect(45, 65, 30, 40));
            p.setBrush(QColor(160, 110, 60));
            p.drawRect(QRect(5, 110, 109, 12));
            p.drawRect(QRect(15, 122, 8, 26));
            p.drawRect(QRect(96, 122, 8, 26));
            break;
        case 1:  // fork, plate and knife
            p.setPen(QPen(Qt::darkGray, 2));
            p.drawLine(6, 6, 6, 38);
            p.drawLine(2, 6, 2, 14);
            p.drawLine(10, 6, 10, 14);
            p.setBrush(Qt::white);
            p.drawEllipse(QRect(15, 6, 28, 28));
            p.drawEllipse(QRect(21, 12, 16, 16));
            p.drawLine(50, 6, 50, 38);
            break;
        case 2:  // a red and an orange square
            p.fillRect(QRect(0, 0, 5, 5), QColor(220, 40, 40));
            p.fillRect(QRect(6, 0, 5, 5), QColor(255, 150, 30));
            break;
        // Kinds 3 to 5 are the captions: kind - 3 picks the word, so kind 4 gives "作り方". The text
        // starts 30 pixels in, to the right of the small mark drawn first.
        default: {
            const char* const words[3] = {"材料", "作り方", "メモ"};
            p.setBrush(kind == 3   ? QColor(255, 99, 71)
                       : kind == 4 ? QColor(120, 120, 120)
                                   : QColor(70, 90, 180));
            if (kind == 3)
                p.drawEllipse(QRect(2, 8, 18, 18));
            else if (kind == 4)
                p.drawRoundedRect(QRect(2, 12, 26, 16), 4, 4);
            else
                p.drawLine(4, 30, 20, 4);
            QFont f(QStringLiteral("ＭＳ ゴシック"));
            f.setPixelSize(16);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRect(30, 0, pm.width() - 30, 34), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromUtf8(words[kind - 3]));
            break;
        }
    }
    return pm;
}

}  // namespace

frmPr001::frmPr001(QWidget* owner) : PrintDialogWindow(owner)
{
    setObjectName(QStringLiteral("frmPr001"));
    setWindowTitle(QStringLiteral("印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    buildControls();
    // Paired with SubSetModalFlg(0) in closeEvent: the flag is up from construction, before the
    // dialog is even shown, until a close is accepted.
    common::basModalShow::SubSetModalFlg(1);
}

frmPr001::~frmPr001() = default;

void frmPr001::buildControls()
{
    setFixedSize(5400 / 15, 4020 / 15);
    lblTitle = new QLabel(QStringLiteral("○○を印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    placeTw(lblTitle, 0, 120, 5355, 285);
    lblPRType = new QLabel(QStringLiteral("Ａ４用紙　縦向き　に印刷します"), this);
    lblPRType->setObjectName(QStringLiteral("lblPRType"));
    lblPRType->setAlignment(Qt::AlignCenter);
    placeTw(lblPRType, 30, 1470, 5385, 240);
    auto* lblInfo =
        new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    placeTw(lblInfo, 30, 1710, 5385, 240);
    picSelect = new QWidget(this);
    picSelect->setObjectName(QStringLiteral("picSelect"));
    placeTw(picSelect, 60, 2130, 5265, 1125);
    auto* ask =
        new QLabel(QStringLiteral("どちらの料理カードを印刷するか選択してください。"), picSelect);
    placeTw(ask, 240, 120, 4800, 300);
    auto* band = new QWidget(picSelect);
    // A plain child widget does not paint its palette colour by itself; without this the band
    // would not show.
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    band->setPalette(pal);
    placeTw(band, 60, 630, 5115, 405);
    const char* types[2] = {"料理カード（タイプ１）", "料理カード（タイプ２）"};
    // Both buttons have picSelect as parent, which makes them exclusive and lets one show() or
    // hide() cover the whole choice. They are created after the band and so stack above it.
    for (int i = 0; i < 2; ++i) {
        optType[size_t(i)] = new QRadioButton(QString::fromUtf8(types[i]), picSelect);
        optType[size_t(i)]->setObjectName(QStringLiteral("optType_%1").arg(i));
        placeTw(optType[size_t(i)], i == 0 ? 210 : 2670, 720, 2400, 300);
    }
    optType[0]->setChecked(true);
    picSelect->hide();
    cmdPR = addPrintButtons(this, 3510, [this](int index) { cmdPRClick(index); });
    // These labels stay hidden. They only carry the pictures lent out by imgPRNT() and imgPRNT2(),
    // and they die with the dialog, so a borrowed pointer must not outlive it.
    m_imgPRNT = new QLabel(this);
    m_imgPRNT->setObjectName(QStringLiteral("imgPRNT"));
    m_imgPRNT->setPixmap(drawPicture(0));
    m_imgPRNT->hide();
    for (int i = 0; i < 5; ++i) {
        m_imgPRNT2[size_t(i)] = new QLabel(this);
        m_imgPRNT2[size_t(i)]->setObjectName(QStringLiteral("imgPRNT2_%1").arg(i));
        m_imgPRNT2[size_t(i)]->setPixmap(drawPicture(i + 1));
        m_imgPRNT2[size_t(i)]->hide();
    }
}

void frmPr001::ProTitleCap(const QString& text) { lblTitle->setText(text.trimmed()); }
void frmPr001::ProPRCap(const QString& text) { lblPRType->setText(text.trimmed()); }

void frmPr001::ProOptVisible(int16_t value)
{
    if (value == -1) picSelect->show();
}

int16_t frmPr001::PrintType() const
{
    // isHidden() looks at the widget's own hide state, not at whether it is on screen, so a chosen
    // type 2 is still reported while the dialog itself is not visible.
    return picSelect->isHidden() || optType[0]->isChecked() ? 1 : 2;
}

const QWidget* frmPr001::imgPRNT() const { return m_imgPRNT; }

std::array<const QWidget*, 5> frmPr001::imgPRNT2() const
{
    return {m_imgPRNT2[0], m_imgPRNT2[1], m_imgPRNT2[2], m_imgPRNT2[3], m_imgPRNT2[4]};
}

bool frmPr001::cancelled()
{
    // Drawing holds the GUI thread, so a click on the cancel button is delivered only here. Other
    // clicks come in too, which is why run() guards itself with m_busy.
    QCoreApplication::processEvents();
    return m_cancel == 1;
}

void frmPr001::SubSetCancelFlag(int16_t value)
{
    if (m_receiver) m_receiver(value);
}

void frmPr001::SubSetPr001(PrintCancelOwner* owner)
{
    // The mode must already be 41, so ProPrMode has to come first; otherwise the call leaves the
    // receiver as it was.
    if (m_mode != 41 || !owner) return;
    // QPointer can watch only a QObject, hence the cast from the interface. Once the owner is
    // destroyed, or if it is no QObject at all, the receiver does nothing.
    QPointer<QObject> alive(dynamic_cast<QObject*>(owner));
    m_receiver = [owner, alive](int16_t flag) {
        if (alive) owner->SubSetPrKACancelFlag(flag);
    };
}

void frmPr001::SubFrmUnload()
{
    // Must be set before close(): after a print the progress box is only marked for deletion, so
    // m_msgWin may still be set and closeEvent would refuse.
    m_closingFromCode = true;
    close();
}

void frmPr001::cmdPRClick(int index)
{
    doPrintButton(
        this, index, [this](bool preview) { run(preview); }, [this] { SubFrmUnload(); });
}

void frmPr001::run(bool preview)
{
    // cancelled() processes events in the middle of a run, so a second button click can arrive
    // here; it is dropped instead of nesting another job.
    if (m_busy) return;
    // The recipe layouts are A4 portrait: the target gets that paper.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = 0;
    // Without a target nothing has been changed that needs undoing: the busy flag and the cursor
    // are set only after this.
    if (!preparePrintTarget(this, preview, m_preview)) return;
    m_busy = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_msgWin = showPrintProgress(this, preview, [this](PrintProgressWindow* box) {
        // The local flag stops a drawing that polls cancelled(); the receiver tells an owner that
        // keeps a flag of its own.
        connect(box, &PrintProgressWindow::CmdCancelClick, this, [this] {
            m_cancel = 1;
            SubSetCancelFlag(1);
        });
        // The food list tells, on two lines, how its run is stopped.
        if (m_mode == 22) {
            QLabel* label = box->lblMsg();
            const QRect line = label->geometry();
            label->setWordWrap(true);
            label->setText(
                QStringLiteral("印刷中です。\n中止したいときはキャンセルボタンを押してください。"));
            // Starts one line height higher and is two and a half high, to hold two lines: a label
            // 20 high at top 40 moves to top 20 with height 50.
            label->setGeometry(0, line.top() - line.height(), box->width(), line.height() * 5 / 2);
        }
    });
    // The dialog survives a preview and can run again, so a cancel left from the run before has to
    // be cleared.
    m_cancel = 0;
    SubSetCancelFlag(0);
    // The handler draws during this call; the lines below rely on the drawing being over.
    Q_EMIT GoPrint();
    if (m_msgWin) {
        m_msgWin->SubFrmUnload();
        m_msgWin->deleteLater();
    }
    QApplication::restoreOverrideCursor();
    m_busy = false;
    // A print unloads the dialog even when it was cancelled.
    if (!preview) {
        SubFrmUnload();
        return;
    }
    // A cancelled preview is never opened: it is dropped and the dialog comes back for another
    // try.
    if (m_cancel == 1) {
        dropPreview(m_preview);
        setEnabled(true);
        show();
        return;
    }
    if (m_preview) {
        // "印刷実行" of the preview prints the same document on the printer.
        connect(m_preview, &common::frmPreViewMain::PrExecute, this, [this] {
            // Runs while exec() below is still blocking. It binds the printer in place of the
            // preview, and GoPrint makes the owner draw the document a second time.
            if (!preparePrintTarget(this, false, m_preview)) return;
            m_cancel = 0;
            SubSetCancelFlag(0);
            Q_EMIT GoPrint();
        });
        m_preview->SubEndDoc();
        // Blocks until the preview is closed, so the connection above has to be made before it.
        m_preview->exec();
        dropPreview(m_preview);
    }
    setEnabled(true);
    show();
}

bool frmPr001::basPrRyM(const QString& text, const QStringList& names)
{
    // Name lookup before :: passes over functions, so this reaches the outer basPrRyM and not this
    // method itself.
    return basPrRyM::FncPrRyoriList(text, names, [this] { return cancelled(); });
}

bool frmPr001::basPrShStart(const QString& text, int16_t lastIndex)
{
    // The cancel check is handed over here; basPrShLine passes none, so this call has to open the
    // run.
    return foodcard::basPrSh::SubPrintStart(text, lastIndex, [this] { return cancelled(); });
}

bool frmPr001::basPrShLine(int16_t index, uint8_t kubun, const QString& cd, int16_t keijyo)
{
    return foodcard::basPrSh::FncPrintShokuhin(index, kubun, cd, keijyo);
}

void frmPr001::showEvent(QShowEvent* event)
{
    PrintDialogWindow::showEvent(event);
    // run() calls show() again after a preview; without this the dialog would jump back from where
    // the user had moved it.
    if (m_placed) return;
    m_placed = true;
    // The dialog opens in the middle of the screen, whoever opened it.
    if (const QScreen* screen =
            this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize size = frameGeometry().size();
        // Adding the screen's own origin keeps this right on a second monitor. A frame 370 wide on
        // a 1920 wide screen starts 775 from its left edge.
        move(area.left() + (area.width() - size.width()) / 2,
             area.top() + (area.height() - size.height()) / 2);
    }
}

void frmPr001::closeEvent(QCloseEvent* event)
{
    // The close box is refused while a print runs; closing from code is not.
    if (m_msgWin && !m_closingFromCode) {
        event->ignore();
        return;
    }
    // From here on no cancel value reaches the owner.
    m_receiver = nullptr;
    common::basModalShow::SubSetModalFlg(0);
    PrintDialogWindow::closeEvent(event);
}

}  // namespace recipebook::cards
