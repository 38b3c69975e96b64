/*
 * Shows the sticker kinds as a scrolling palette from which they are dragged onto the plan,
 * edited, added or deleted. SubSealDisp reads the list and builds a picture and a caption for each
 * entry, and layoutStickers places them to suit the width. A mouse press copies the sticker into
 * the shared life().Plan, and the drag and the delete button work from that copy. Adding and
 * deleting run in separate dialogs that answer by signal while the palette is disabled. frmCaldel,
 * at the end, is the question asked before a delete.
 */
#include "lifeplanner/plan/frmCalIco.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDrag>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/StickerPictures.h"
#include "lifeplanner/data/basLife.h"
#include "lifeplanner/plan/LifePlanIcons.h"
#include "lifeplanner/plan/frmAddBmp.h"
#include "lifeplanner/plan/frmPlan.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"

namespace lifeplanner {

namespace {

namespace box = common::basModalShow;
using platform::ui::twipsToPixelsX;
using platform::ui::twipsToPixelsY;

// The distance from one sticker to the next, not its size: a picture 495 twips wide leaves a gap
// of 145 in a column of 640. At 96 dots per inch 15 twips make a pixel, so the picture is 33
// pixels wide.
constexpr int kStickerColWidth = 640;  // twips
constexpr int kStickerRowHeight = 940;
constexpr int kImage = 495;
constexpr int kPanelHeight = 1515;

// The stickers' sheet: it draws the red selection frame round the framed sticker itself, so the
// frame is no window over the picture.
class SealSheet : public QWidget
{
public:
    using QWidget::QWidget;
    // A null rectangle takes the frame away. update() asks for the repaint, without which the old
    // frame would stay on the screen.
    void setFrame(const QRect& frame)
    {
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_frame.isNull()) return;
        QPainter p(this);
        p.setPen(QPen(QColor(0xff, 0, 0), 2));
        // A pen two pixels wide is drawn centred on its line, so the rectangle is pulled in by one
        // to keep the whole stroke inside m_frame.
        p.drawRect(m_frame.adjusted(1, 1, -1, -1));
    }

private:
    QRect m_frame;
};

// File names are appended to this directly, so the path has to end with a separator.
QString stickerFolder() { return life().LifeFolder() + LifeTemplates::kLifebmp; }

}  // namespace

// The order matters: SubSealDisp needs the scroll area and the sheet, so it comes after the
// widgets. The size is set last, and the resize event it brings lays the stickers out again for
// the real width.
frmCalIco::frmCalIco(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("シール"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_scr = new QScrollArea(this);
    m_scr->setObjectName(QStringLiteral("Scr"));
    m_scr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One click on the scroll bar's arrow moves the sheet by a row of stickers.
    m_scr->verticalScrollBar()->setSingleStep(twipsToPixelsY(kStickerRowHeight));
    // Made without a parent because setWidget hands it to the scroll area, which then owns it. The
    // scroll area does not resize it; layoutStickers sets its size.
    m_sheet = new SealSheet;
    m_sheet->setObjectName(QStringLiteral("picSheet"));
    m_scr->setWidget(m_sheet);
    layout->addWidget(m_scr, 1);

    m_picCtrl = new QWidget(this);
    m_picCtrl->setObjectName(QStringLiteral("picCtrl"));
    // The panel's height holds its buttons, the eraser's whole picture with its caption and the
    // two notes in the system's font: never less than the height it was drawn with, more where
    // the font needs it, so that none of them is cut.
    m_picCtrl->setMinimumHeight(twipsToPixelsY(kPanelHeight));
    m_picCtrl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* panel = new QVBoxLayout(m_picCtrl);
    auto* line = new QFrame(m_picCtrl);
    line->setObjectName(QStringLiteral("linCtrl"));
    line->setFrameShape(QFrame::HLine);
    panel->addWidget(line);
    auto* buttons = new QHBoxLayout;
    static const char* const captions[] = {"編集", "追加", "削除"};
    for (int i = 0; i < 3; ++i) {
        m_cmdEdit[i] = new QPushButton(QString::fromUtf8(captions[i]), m_picCtrl);
        m_cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit%1").arg(i));
        connect(m_cmdEdit[i], &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
        buttons->addWidget(m_cmdEdit[i]);
    }
    panel->addLayout(buttons);
    auto* eraser = new QHBoxLayout;
    m_imgErase = new QLabel(m_picCtrl);
    m_imgErase->setObjectName(QStringLiteral("imgErase"));
    m_imgErase->setPixmap(
        LifePlanIcons::FncEraserIcon(QSize(twipsToPixelsX(kImage), twipsToPixelsY(kImage))));
    // The size in logical pixels, so that on a screen with scaling the label is as large as the
    // picture appears, not as large as its raw dots.
    m_imgErase->setFixedSize(m_imgErase->pixmap().deviceIndependentSize().toSize());
    // The eraser goes through the same event filter as the stickers, so pressing and dragging work
    // alike for both.
    m_imgErase->installEventFilter(this);
    eraser->addWidget(m_imgErase);
    auto* eraserText = new QLabel(QStringLiteral("消しゴム"), m_picCtrl);
    eraserText->setObjectName(QStringLiteral("lblErase"));
    eraser->addWidget(eraserText);
    eraser->addStretch(1);
    panel->addLayout(eraser);
    for (const char* text :
         {"シールの項目は全て支出項目です。", "消しゴムを貼り付けるとシールは消えます。"}) {
        auto* label = new QLabel(QString::fromUtf8(text), m_picCtrl);
        label->setWordWrap(true);
        panel->addWidget(label);
    }
    layout->addWidget(m_picCtrl);

    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &frmCalIco::onPictureChanged);

    SubSealDisp();
    // Beside the main window, right edges aligned, then where the user left it.
    QWidget* main = basLifeMain::MainForm();
    const int width = 3015, height = 5805;
    // The main window's right edge less the palette's width. With the window at x 100 and 1000
    // pixels wide, at 15 twips a pixel, that is 16500 - 3015 = 13485 twips.
    const int left = main ? platform::ui::pixelsToTwipsX(main->x() + main->width()) - width : 0;
    const int top = main ? platform::ui::pixelsToTwipsY(main->y()) : 0;
    // With no data path set there is no settings file to take a place from, so just the size is
    // applied.
    if (!life().LifePath.isEmpty())
        common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("cal_ico"), top, left, height,
                                              width, life().LifeIni());
    else
        resize(twipsToPixelsX(width), twipsToPixelsY(height));
}

frmCalIco::~frmCalIco() = default;

// Rebuilds the palette from the table. m_list, m_images and m_labels run in parallel, so entry i
// of one belongs to entry i of the others. The labels are deleted at once, so this must not be
// called from within a label's own mouse event. The selection goes back to the first sticker;
// layoutStickers turns it into 0 when the list is empty.
void frmCalIco::SubSealDisp()
{
    for (QLabel* l : m_images) delete l;
    for (QLabel* l : m_labels) delete l;
    m_images.clear();
    m_labels.clear();
    m_list.clear();
    m_selIndex = 1;
    LifeState& s = life();
    // With the database closed the list stays empty and the palette shows no stickers.
    if (s.Db && s.Db->isOpen()) m_list = basLifeSeal::FncSealRead(*s.Db, stickerFolder());
    for (size_t i = 0; i < m_list.size(); ++i) {
        auto* image = new QLabel(m_sheet);
        image->setObjectName(QStringLiteral("imgTheme%1").arg(i + 1));
        image->setScaledContents(true);
        image->resize(twipsToPixelsX(kImage), twipsToPixelsY(kImage));
        const QString file = stickerFolder() + m_list[i].SealBmpNm.trimmed();
        // An image that StickerPictures already holds for the file is used; a null one means the
        // file is read here.
        QImage ahead = StickerPictures::take(file);
        image->setPixmap(ahead.isNull() ? QPixmap(file) : QPixmap::fromImage(std::move(ahead)));
        image->installEventFilter(this);
        auto* label = new QLabel(m_list[i].SealNm, m_sheet);
        label->setObjectName(QStringLiteral("lblTheme%1").arg(i + 1));
        m_images.push_back(image);
        m_labels.push_back(label);
        // Labels added to a sheet that is already visible stay hidden until shown, which is the
        // case on each reload.
        image->show();
        label->show();
    }
    layoutStickers();
}

// Places the stickers row by row. A viewport of 180 pixels is 2700 twips at 96 dots per inch and
// so holds 4 columns; the sixth sticker (i = 5) then gets column 1, row 1 and stands at 760, 1120
// twips. It needs m_selIndex between 1 and the number of stickers unless the list is empty.
void frmCalIco::layoutStickers()
{
    auto* sheet = static_cast<SealSheet*>(m_sheet);
    sheet->setFrame(QRect());
    const int barWidth = m_scr->verticalScrollBar()->sizeHint().width();
    // Before the first layout the viewport may have no width; the palette's standard width less
    // the scroll bar is taken then.
    const int width = m_scr->viewport()->width() > 0 ? m_scr->viewport()->width()
                                                     : twipsToPixelsX(3015) - barWidth;
    // At least one column, since a narrower viewport would otherwise give 0 and the divisions
    // below would fail.
    const int columns = std::max(1, platform::ui::pixelsToTwipsX(width) / kStickerColWidth);
    for (size_t i = 0; i < m_images.size(); ++i) {
        const int c = int(i) % columns;
        const int r = int(i) / columns;
        const int left = twipsToPixelsX(120 + kStickerColWidth * c);
        const int top = twipsToPixelsY(180 + kStickerRowHeight * r);
        m_images[i]->move(left, top);
        m_labels[i]->move(left, top + twipsToPixelsY(640));
    }
    // Rounded up: 9 stickers in 4 columns are (9 + 3) / 4 = 3 rows, which makes the sheet 180 + 3
    // * 940 = 3000 twips high.
    const int rows = (int(m_images.size()) + columns - 1) / columns;
    m_sheet->resize(width, twipsToPixelsY(180 + kStickerRowHeight * std::max(rows, 0)));
    if (m_list.empty()) {
        m_selIndex = 0;
        return;
    }
    const QPoint at = m_images[size_t(m_selIndex - 1)]->pos();
    // The frame starts 40 twips left of and above the picture and is 600 wide, so it passes the
    // 495 wide picture by 65 on the other sides.
    sheet->setFrame(QRect(at.x() - twipsToPixelsX(40), at.y() - twipsToPixelsY(40),
                          twipsToPixelsX(600), twipsToPixelsY(600)));
}

// The place beside the main window (or the stored one) was kept inside the work area for the
// size the palette had when it was made; it opens as wide as its buttons need, and beside a main
// window that fills a small screen's width its right part would then be past the screen's edge.
void frmCalIco::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    platform::ui::keepInWorkArea(this);
}

void frmCalIco::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Never smaller than the buttons need.
    const QSize least(twipsToPixelsX(3000), twipsToPixelsY(2750));
    // This resize raises a nested resize event, which ends there because the size then meets the
    // minimum.
    if (width() < least.width() || height() < least.height())
        resize(std::max(width(), least.width()), std::max(height(), least.height()));
    // The number of columns depends on the width, so the stickers are placed anew on each change
    // of size.
    layoutStickers();
}

// The index counts from 1, as m_selIndex does. Besides moving the frame, this fills the current
// sticker in the shared plan; it must run before startDrag, which sends the code found there.
void frmCalIco::imgTheme_MouseDown(int index)
{
    if (index < 1 || index > SealCount()) return;
    m_selIndex = index;
    layoutStickers();
    const basLifeSeal::SealListRec& rec = SealList(index);
    LifePlanModel& m = life().Plan;
    m.CurSealCd = int16_t(rec.SealNo.toInt());
    m.CurSealNm = rec.SealNm;
    m.CurSealBmpNm = rec.SealBmpNm;
    m.CurSealKubun = rec.SealKubun;
    m.CurSealYosan = float(rec.SealYosan);
}

// Makes the eraser the current sticker. The bitmap name is a mere mark, not a file in the sticker
// folder. m_selIndex and the red frame stay on the sticker chosen before.
void frmCalIco::imgErase_MouseDown()
{
    LifePlanModel& m = life().Plan;
    m.CurSealCd = basLifeSeal::kEraserCd;
    m.CurSealNm.clear();
    m.CurSealBmpNm = QStringLiteral("erase");
    m.CurSealKubun = 0;
}

// The drag carries the current code as decimal text, for example 120. exec does not return until
// the drag has ended. Qt owns the drag object and its data, so neither is deleted here.
void frmCalIco::startDrag(QWidget* source, const QPixmap& picture)
{
    auto* drag = new QDrag(source);
    auto* data = new QMimeData;
    data->setData(frmPlan::kStickerMime, QByteArray::number(life().Plan.CurSealCd));
    drag->setMimeData(data);
    if (!picture.isNull()) drag->setPixmap(picture);
    drag->exec(Qt::CopyAction);
}

// Handles the mouse for the sticker pictures and the eraser; what comes from other objects goes to
// the base class. Index 0 stands for the eraser and 1 upwards for the stickers. The mouse events
// handled here return true, so the labels themselves do not see them.
bool frmCalIco::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QLabel*>(watched);
    const auto found = std::find(m_images.begin(), m_images.end(), widget);
    const bool eraser = widget == m_imgErase;
    if (!widget || (!eraser && found == m_images.end()))
        return QWidget::eventFilter(watched, event);
    const int index = eraser ? 0 : int(found - m_images.begin()) + 1;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_pressAt = static_cast<QMouseEvent*>(event)->position().toPoint();
            m_pressed = widget;
            if (eraser)
                imgErase_MouseDown();
            else
                imgTheme_MouseDown(index);
            return true;
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(event);
            // A drag starts once the pointer has moved the system's drag distance from the press,
            // so a slightly shaky click remains a click.
            if (m_pressed == widget && (move->buttons() & Qt::LeftButton) &&
                (move->position().toPoint() - m_pressAt).manhattanLength() >=
                    QApplication::startDragDistance()) {
                // Cleared before the drag because the drag takes the button's release; otherwise
                // the next move could start a second one.
                m_pressed = nullptr;
                startDrag(widget, widget->pixmap());
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_pressed = nullptr;
            return true;
        case QEvent::MouseButtonDblClick:
            if (!eraser) imgTheme_DblClick(index);
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// Also serves the edit button. It selects the sticker as a press does, then watches its picture
// file and opens it in the program the desktop has for it.
void frmCalIco::imgTheme_DblClick(int index)
{
    if (index < 1 || index > SealCount()) return;
    m_selIndex = index;
    m_editPath.clear();
    const basLifeSeal::SealListRec& rec = SealList(index);
    if (!rec.SealBmpNm.trimmed().isEmpty()) {
        imgTheme_MouseDown(index);
        m_editPath = stickerFolder() + rec.SealBmpNm.trimmed();
    }
    if (basLife::FncFileOpenChk(m_editPath) != 0) return;
    // The desktop's editor for the picture; the palette shows the picture again whenever the
    // file is written.
    if (!m_watcher->files().isEmpty()) m_watcher->removePaths(m_watcher->files());
    // Watching begins before the editor opens, so that an early save is noticed.
    m_watcher->addPath(m_editPath);
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_editPath));
}

void frmCalIco::onPictureChanged(const QString& path)
{
    // A late notice for a picture edited earlier is ignored.
    if (m_editPath.isEmpty() || path != m_editPath) return;
    // An editor that saves by replacing the file ends the watch: watch the new file.
    if (!m_watcher->files().contains(path) && basLife::FncFileOpenChk(path) == 0)
        m_watcher->addPath(path);
    if (m_selIndex >= 1 && m_selIndex <= SealCount())
        m_images[size_t(m_selIndex - 1)]->setPixmap(QPixmap(m_editPath));
}

// Buttons 0, 1 and 2 edit, add and delete. Edit goes by m_selIndex, which is 0 in an empty
// palette, while delete goes by the code in the shared plan.
void frmCalIco::cmdEdit_Click(int index)
{
    LifePlanModel& m = life().Plan;
    switch (index) {
        case 0:
            if (m_selIndex != 0) imgTheme_DblClick(m_selIndex);
            break;
        case 1: {
            setEnabled(false);
            auto* add = new frmAddBmp(this);
            // Kept so that closing the palette can close the dialog as well. The handler clears it
            // because the dialog deletes itself.
            m_addBmp = add;
            connect(add, &frmAddBmp::ULoadForm, this, [this](int16_t result) {
                m_addBmp = nullptr;
                setEnabled(true);
                // Result 1 means cancelled; anything else rebuilds the list.
                if (result != 1) reload();
            });
            add->show();
            break;
        }
        case 2: {
            // The eraser is no row of the table, so there is nothing to delete and no message is
            // shown.
            if (m.CurSealCd == basLifeSeal::kEraserCd) return;
            if (!basLifeSeal::FncSealDeletable(m.CurSealCd)) {
                box::FncMsgBox(QStringLiteral("このシールは削除できません。"), box::vbExclamation,
                               QStringLiteral("シールの削除"));
                return;
            }
            setEnabled(false);
            auto* ask = new frmCaldel(this);
            m_calDel = ask;
            if (m_selIndex >= 1 && m_selIndex <= SealCount())
                ask->setProSelPic(m_images[size_t(m_selIndex - 1)]->pixmap());
            connect(ask, &frmCaldel::ULoadForm, this, &frmCalIco::onCalDelClosed);
            ask->show();
            break;
        }
        default:
            break;
    }
}

// Result 1 leaves everything as it was. Otherwise the row is deleted, and CmdClick tells the code
// and the category only if that worked. The list is rebuilt in either case, so it shows what the
// table now holds.
void frmCalIco::onCalDelClosed(int16_t result)
{
    m_calDel = nullptr;
    setEnabled(true);
    if (result == 1) return;
    LifeState& s = life();
    const int16_t code = s.Plan.CurSealCd;
    const int16_t kubun = s.Plan.CurSealKubun;
    if (s.Db && s.Db->isOpen() && basLifeSeal::FncSealDelete(*s.Db, code))
        emit CmdClick(code, kubun);
    reload();
}

void frmCalIco::reload()
{
    // The window's place is saved here too, not just on closing.
    if (!life().LifePath.isEmpty())
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("cal_ico"), life().LifeIni());
    SubSealDisp();
}

void frmCalIco::closeEvent(QCloseEvent* event)
{
    m_list.clear();
    if (!life().LifePath.isEmpty())
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("cal_ico"), life().LifeIni());
    // Closing a dialog makes it report, and that handler clears the pointer tested here. Both are
    // closed before ULoadForm tells that the palette itself is going.
    if (m_addBmp) m_addBmp->close();
    if (m_calDel) m_calDel->close();
    emit ULoadForm();
    QWidget::closeEvent(event);
}

frmCaldel::frmCaldel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCaldel"));
    setWindowTitle(QStringLiteral("シールの削除確認メッセージ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // As with frmAddBmp, the dialog frees itself after closing, so the palette drops m_calDel when
    // the answer arrives.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setStyleSheet(QStringLiteral("QFrame { background: #fccece; border-radius: 8px; }"));
    auto* top = new QHBoxLayout(panel);
    m_pic = new QLabel(panel);
    m_pic->setObjectName(QStringLiteral("pic"));
    // 375 twips are 25 pixels at 96 dots per inch, so the sticker is shown smaller than in the
    // palette.
    m_pic->setFixedSize(twipsToPixelsX(375), twipsToPixelsY(375));
    m_pic->setScaledContents(true);
    top->addWidget(m_pic);
    top->addWidget(new QLabel(QStringLiteral("このシールを削除します。"), panel), 1);
    layout->addWidget(panel);
    for (const char* text :
         {"このシールを削除すると",
          "①今後ライフプランでこのシールを貼り付ける事ができな　くなります。",
          "②過去のライフプランに貼り付けられているこのシールが　全てはがされます。",
          "このシールを削除してよろしいですか？"}) {
        // The ideographic blanks mark where the lines break.
        auto* label = new QLabel(
            QString::fromUtf8(text).replace(QStringLiteral("　"), QStringLiteral("\n")), this);
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* button =
            new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("キャンセル"), this);
        button->setObjectName(QStringLiteral("cmdEdit%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] {
            // Set before close(), because closeEvent sends this value: 0 for OK, 1 for cancel.
            m_result = int16_t(i == 0 ? 0 : 1);
            close();
        });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

void frmCaldel::setProSelPic(const QPixmap& picture) { m_pic->setPixmap(picture); }

void frmCaldel::closeEvent(QCloseEvent* event)
{
    // The answer goes out once, however often the dialog is closed; a second report would run the
    // delete again.
    if (!m_reported) {
        m_reported = true;
        emit ULoadForm(m_result);
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
