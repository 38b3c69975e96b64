/*
 * Shows the album's pictures one at a time, in a small or an enlarged layout. PicturesStore fills
 * m_entries, m_current picks the entry, and show_current puts it on the labels after checkCurrent
 * has read its copy. PLUGIN_initialize has to supply the database before PLUGIN_set_skin, which
 * loads the button pictures and the entries and draws the first layout. Menu, buttons, drops and
 * the slide timer change m_current or the store and then redraw. The child labels' events pass
 * through eventFilter, which also keeps the pressed and hover look of the buttons.
 */
#include "infopanel/parts/PicturesPlugin.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "common/ui/basModalShow.h"
#include "infopanel/data/modCommon.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace infopanel {

using namespace common::basModalShow;

namespace {

// Longest single run of the slide timer; the rest of a longer interval waits in m_remaining and is
// counted off by slideTick.
constexpr int kPeriodMs = 30000;

}  // namespace

PicturesPlugin::PicturesPlugin(QWidget* parent) : PanelPart(parent)
{
    setObjectName(QStringLiteral("ctlPictures"));
    setAcceptDrops(true);
    m_imgPicture = new QLabel(this);
    m_imgPicture->setObjectName(QStringLiteral("imgPicture"));
    m_imgPicture->setAlignment(Qt::AlignCenter);
    m_imgPicture->installEventFilter(this);
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->installEventFilter(this);
    m_lblIndex = new QLabel(this);
    m_lblIndex->setObjectName(QStringLiteral("lblIndex"));
    m_lblIndex->hide();
    // The position is the command number used by buttonCommand: 0 next, 1 previous, 2 add, 3
    // delete. It also selects the bitmap and row in draw_button, so the order must stay the same
    // in all three places.
    static const char* const kButtons[] = {"picButtons_0", "picButtons_1", "picButtons_2",
                                           "picButtons_3"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QLabel(this);
        b->setObjectName(QLatin1String(kButtons[i]));
        // Without tracking, moves arrive only while a mouse button is held, and the hover look
        // would not appear.
        b->setMouseTracking(true);
        b->setCursor(Qt::PointingHandCursor);
        b->installEventFilter(this);
        b->hide();
        m_buttons[size_t(i)] = b;
    }
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuPictures"));
    const auto item = [this](const char* name, const char* caption, auto slot) {
        QAction* a = m_menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item("mnuPictures_next", "次の写真→", [this] { show_next(); });
    item("mnuPictures_previous", "前の写真←", [this] { show_previous(); });
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuPictures_line0"));
    item("mnuPictures_edit_title", "タイトル変更", [this] { edit_title(); });
    item("mnuPictures_add", "写真を追加", [this] { addCommand(); });
    item("mnuPictures_delete", "写真を削除", [this] { deleteCommand(); });
    m_tmrSlide_show.setSingleShot(false);
    connect(&m_tmrSlide_show, &QTimer::timeout, this, &PicturesPlugin::slideTick);
}

PicturesPlugin::~PicturesPlugin() { PLUGIN_stop_slide_show(); }

void PicturesPlugin::PLUGIN_initialize(common::clsDBIO* database, const QString& folder)
{
    // A call without a database leaves the earlier state as it was; if none was ever given,
    // PLUGIN_set_skin refuses the skin.
    if (!database) return;
    m_db = database;
    m_folder = folder;
    PLUGIN_stop_slide_show();
}

bool PicturesPlugin::PLUGIN_set_skin(const PanelSkinType& skin)
{
    if (!m_db) return false;
    m_skin = skin;
    const QColor colour = modCommon::vb_color(skin.pictures_lngLabel_color);
    for (QLabel* l : {m_lblTitle, m_lblIndex}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
    }
    m_lblTitle->setFont(platform::ui::makeFont(QString::fromUtf8("ＭＳ ゴシック"),
                                               std::max(1, skin.pictures_normal_lngLabel_font_size),
                                               true));
    m_lblIndex->setFont(
        platform::ui::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"),
                               std::max(1, skin.pictures_max_lngIndex_label_font_size), true));
    m_lblIndex->move(skin.pictures_max_lngIndex_label_left, skin.pictures_max_lngIndex_label_top);
    // Next and previous share one size, add and delete another. draw_button cuts its cells by the
    // label sizes, so the geometry must be set before any button is drawn.
    const QSize index(skin.pictures_max_lngIndex_button_width,
                      skin.pictures_max_lngIndex_button_height);
    const QSize action(skin.pictures_max_lngAction_button_width,
                       skin.pictures_max_lngAction_button_Height);
    m_buttons[0]->setGeometry(
        QRect(QPoint(skin.pictures_max_lngNext_button_left, skin.pictures_max_lngNext_button_top),
              index));
    m_buttons[1]->setGeometry(
        QRect(QPoint(skin.pictures_max_lngPrev_button_left, skin.pictures_max_lngPrev_button_top),
              index));
    m_buttons[2]->setGeometry(QRect(
        QPoint(skin.pictures_max_lngAdd_button_left, skin.pictures_max_lngAdd_button_top), action));
    m_buttons[3]->setGeometry(QRect(
        QPoint(skin.pictures_max_lngDel_button_left, skin.pictures_max_lngDel_button_top), action));
    for (QLabel* b : m_buttons) b->hide();
    if (!load_button_pictures()) return false;
    // A new skin returns the album to the small layout and, below, to its first picture.
    m_mode = 0;
    if (!load_all_data()) return false;
    m_current = 0;
    redraw_all();
    return true;
}

bool PicturesPlugin::load_button_pictures()
{
    m_activeButton = -1;
    m_buttonState = 0;
    // strDir is joined without a separator, so it has to end with its own. With lngSize 2 the
    // files are pidx2.bmp and pact2.bmp; if either does not load, the skin is refused.
    m_indexSource = QPixmap(m_skin.strDir + QStringLiteral("pidx%1.bmp").arg(m_skin.lngSize));
    if (m_indexSource.isNull()) return false;
    m_actionSource = QPixmap(m_skin.strDir + QStringLiteral("pact%1.bmp").arg(m_skin.lngSize));
    return !m_actionSource.isNull();
}

void PicturesPlugin::free_button_pictures()
{
    // After this draw_button gives the labels an empty pixmap until load_button_pictures runs
    // again.
    m_indexSource = QPixmap();
    m_actionSource = QPixmap();
}

void PicturesPlugin::draw_button(int i)
{
    if (i < 0 || i > 3) return;
    // Each bitmap is a grid: the columns are the states 0 normal, 1 hover and 2 pressed, the rows
    // the two buttons of the pair. For button 3 pressed, with a label of 40 by 20, column 2 and
    // row 1 give the cell at x 80, y 20 of the action picture.
    const QPixmap& source = i < 2 ? m_indexSource : m_actionSource;
    const QSize size = m_buttons[size_t(i)]->size();
    // Only the active button has a state of its own; the others are drawn from column 0.
    const int column = i == m_activeButton ? m_buttonState : 0;
    const int row = i % 2;
    m_buttons[size_t(i)]->setPixmap(
        source.isNull()
            ? QPixmap()
            : source.copy(column * size.width(), row * size.height(), size.width(), size.height()));
}

bool PicturesPlugin::load_all_data()
{
    return m_db && PicturesStore::load_all_data(*m_db, m_entries);
}

void PicturesPlugin::layout(bool maximised)
{
    const PanelSkinType& s = m_skin;
    const QRect area = maximised ? QRect(s.pictures_max_lngLeft, s.pictures_max_lngTop,
                                         s.pictures_max_lngWidth, s.pictures_max_lngHeight)
                                 : QRect(s.pictures_lngLeft, s.pictures_lngTop, s.pictures_lngWidth,
                                         s.pictures_lngHeight);
    resize(area.size());
    // The album looks drawn on the panel: the panel's picture under it is its background.
    m_background = QPixmap(area.size().isEmpty() ? QSize(1, 1) : area.size());
    // White remains where there is no parent to draw from. The pixmap is at least 1 by 1, since a
    // painter cannot start on a null one.
    m_background.fill(Qt::white);
    if (QWidget* panel = parentWidget()) {
        QPainter p(&m_background);
        // The area is in the panel's coordinates and lands at 0, 0 of the pixmap. Leaving out the
        // DrawChildren flag keeps the panel's children, this album among them, out of the
        // background.
        panel->render(&p, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    }
    const QRect image =
        maximised ? QRect(s.pictures_max_lngImage_left, s.pictures_max_lngImage_top,
                          s.pictures_max_lngImage_width, s.pictures_max_lngImage_height)
                  : QRect(s.pictures_normal_lngImage_left, s.pictures_normal_lngImage_top,
                          s.pictures_normal_lngImage_width, s.pictures_normal_lngImage_height);
    // The picture keeps one pixel free on each side for the border: an image box of 102 by 77
    // gives a frame of 100 by 75. paintEvent grows the frame by the same pixel to find the box
    // again.
    m_frame = image.adjusted(1, 1, -1, -1);
    QFont f = m_lblTitle->font();
    f.setPointSize(std::max(
        1, maximised ? s.pictures_max_lngLabel_font_size : s.pictures_normal_lngLabel_font_size));
    m_lblTitle->setFont(f);
    m_lblIndex->setVisible(maximised);
    // Each enlarged layout starts with every button in its normal look.
    if (maximised) {
        m_activeButton = -1;
        m_buttonState = 0;
    }
    for (int i = 0; i < 4; ++i) {
        m_buttons[size_t(i)]->setVisible(maximised);
        if (maximised) draw_button(i);
    }
    // Comes last because placing the picture and the title needs the frame and the font size set
    // above.
    show_current();
}

void PicturesPlugin::redraw_all() { layout(m_mode == 1); }

// Makes m_current point to an entry whose copy reads and leaves its picture in m_shown, or returns
// false. A copy that is neither a picture nor unreadable counts as removed: its row is deleted,
// the entries are reloaded and the same index is tried again, now naming the following entry. If
// the last of three entries goes, m_current falls from 2 to 1; if the only one goes, it becomes -1
// and the loop ends.
bool PicturesPlugin::checkCurrent()
{
    while (m_current >= 0 && m_current < count()) {
        const PictureEntryType& e = m_entries[size_t(m_current)];
        QImage image;
        const PicturesStore::CopyState state = PicturesStore::read_copy(m_folder, e, &image);
        if (state == PicturesStore::CopyState::Picture) {
            m_shown = QPixmap::fromImage(image);
            return true;
        }
        if (state == PicturesStore::CopyState::Unreadable) {
            // A copy that no longer reads stays listed, told once, until the family deletes
            // it: it may be a picture a later program can read, and it is theirs to remove.
            if (!m_toldUnreadable.contains(e.id)) {
                m_toldUnreadable.insert(e.id);
                FncMsgBox(QString::fromUtf8("画像ファイルが壊れているか、データがありません"));
            }
            break;
        }
        FncMsgBox(QString::fromUtf8("画像ファイルが削除されました"));
        // e refers into m_entries, so it must not be used after the reload on the next line.
        PicturesStore::delete_data(*m_db, m_folder, e);
        load_all_data();
        if (m_current >= count()) m_current = count() - 1;
    }
    m_shown = QPixmap();
    return false;
}

void PicturesPlugin::show_current()
{
    const bool maximised = m_mode == 1;
    const bool shown = checkCurrent();
    const PanelSkinType& s = m_skin;
    if (shown) {
        // Fitted into the frame, keeping its proportions, and centred.
        const QSize fitted = m_shown.size().scaled(m_frame.size(), Qt::KeepAspectRatio);
        // A picture of 1600 by 1200 in a frame of 100 by 100 becomes 100 by 75 and starts 12
        // pixels below the frame's top. A picture smaller than the frame is enlarged in the same
        // way.
        m_imgPicture->setGeometry(QRect(m_frame.left() + (m_frame.width() - fitted.width()) / 2,
                                        m_frame.top() + (m_frame.height() - fitted.height()) / 2,
                                        fitted.width(), fitted.height()));
        // The proportions are already in fitted; keeping them a second time could round a side to
        // one pixel less than the label.
        m_imgPicture->setPixmap(
            m_shown.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Only the panel's small album is enlarged by a double click.
        m_imgPicture->setToolTip(
            maximised ? QString() : QString::fromUtf8("ダブルクリックすると拡大して表示します。"));
        m_imgPicture->show();
    } else {
        m_imgPicture->hide();
        m_imgPicture->setPixmap(QPixmap());
    }
    // An entry keeps its title also while its copy does not read.
    if (m_current >= 0 && m_current < count()) {
        m_lblTitle->setText(m_entries[size_t(m_current)].title);
        m_lblTitle->setToolTip(QString::fromUtf8("ダブルクリックで変更できます"));
    } else {
        m_lblTitle->setText(QString::fromUtf8("(登録なし)"));
        m_lblTitle->setToolTip(QString::fromUtf8(
            "ダブルクリックすると登録した画像にタイトルをつけることができます。"));
    }
    // Sized to its text first, because the centring below works from the label's real width.
    m_lblTitle->adjustSize();
    const int bandLeft = maximised ? s.pictures_max_lngLabel_left : s.pictures_normal_lngLabel_left;
    const int bandWidth =
        maximised ? s.pictures_max_lngLabel_width : s.pictures_normal_lngLabel_width;
    const int top = maximised ? s.pictures_max_lngLabel_top : s.pictures_normal_lngLabel_top;
    // Centred on its band; a title wider than the band overhangs it equally on both sides.
    const int width = m_lblTitle->width();
    // In a band starting at 10 and 200 wide, a title 80 wide starts at 70, and one 240 wide starts
    // at -10.
    m_lblTitle->setGeometry(bandLeft + (bandWidth - width) / 2, top, width, m_lblTitle->height());
    if (maximised) {
        // m_current counts from 0 and the reader from 1, so the first of five pictures shows "1 /
        // 5".
        m_lblIndex->setText(count() < 1
                                ? QStringLiteral("- / -")
                                : QStringLiteral("%1 / %2").arg(m_current + 1).arg(count()));
        m_lblIndex->adjustSize();
    }
    // The fill of the frame depends on count(), so the album itself has to repaint too, not only
    // its labels.
    update();
}

void PicturesPlugin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_background.isNull()) p.drawPixmap(0, 0, m_background);
    const QRect back = m_frame.adjusted(-1, -1, 1, 1);
    p.setPen(Qt::black);
    p.setBrush(count() > 0 ? Qt::black : Qt::white);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so right and
    // bottom are taken in by one to stay inside the box.
    p.drawRect(back.adjusted(0, 0, -1, -1));
}

void PicturesPlugin::show_next()
{
    if (count() < 1) return;
    // Wraps round: with five pictures index 4 is followed by 0. A single picture follows itself
    // and its copy is read again.
    m_current = m_current + 1 >= count() ? 0 : m_current + 1;
    show_current();
}

void PicturesPlugin::show_previous()
{
    if (count() < 1) return;
    // The same ring backwards: from index 0 of five pictures the step leads to 4.
    m_current = m_current - 1 < 0 ? count() - 1 : m_current - 1;
    show_current();
}

bool PicturesPlugin::add_picture_file(const QString& path)
{
    // The cheap test of the kind comes before the file is decoded. The limit is not tested in this
    // method, so a caller asks limitReached first, as addCommand and dropEvent do.
    if (!m_db || !PicturesStore::acceptedKind(path)) return false;
    // Only a picture that reads is taken: a file merely named like one would sit in the album
    // as a picture that never shows.
    if (!PicturesStore::decodes(path)) {
        FncMsgBox(QString::fromUtf8("画像ファイルが壊れているか、データがありません"));
        return false;
    }
    if (!PicturesStore::add_data(*m_db, m_folder, path)) return false;
    load_all_data();
    // Selects the last entry, which is the new one as long as the store lists additions at the
    // end.
    m_current = count() - 1;
    show_current();
    return true;
}

// Not a silent query: at the limit it also tells the user, so it is meant to be called once, when
// a picture is about to be added.
bool PicturesPlugin::limitReached()
{
    if (count() < PicturesStore::kMaxPictures) return false;
    FncMsgBox(
        QString::fromUtf8("登録できる画像は") +
        modCommon::full_width_digits(QString::number(PicturesStore::kMaxPictures)) +
        QString::fromUtf8("枚までです。\r\n不要な写真を削除してからもう一度やり直してください。"));
    return true;
}

void PicturesPlugin::addCommand()
{
    if (limitReached()) return;
    QString file;
    if (chooseFile) {
        file = chooseFile();
    } else {
        // The list shows the filter's own caption; the dialog reads its patterns from the last
        // parentheses, where they stand apart by blanks.
        file = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QString::fromUtf8("ピクチャ (*.bmp;*.jpg;*.jpeg;*.gif) (*.bmp *.jpg *jpeg *.gif)"),
            nullptr, QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    }
    // An empty name means that the choice was cancelled.
    if (!file.isEmpty()) add_picture_file(file);
}

void PicturesPlugin::deleteCommand()
{
    if (count() <= 0) return;
    if (FncMsgBox(QString::fromUtf8("現在表示されている写真を削除してもよろしいですか？"),
                  vbYesNo) == vbNo)
        return;
    delete_current();
}

// The index stays where it was, so the following picture moves into view: deleting index 1 of five
// shows the former index 2. Deleting the last one steps back to the new last, and an emptied album
// ends at -1, for which show_current writes the text for no entry.
void PicturesPlugin::delete_current()
{
    if (m_current >= 0 && m_current < count())
        PicturesStore::delete_data(*m_db, m_folder, m_entries[size_t(m_current)]);
    load_all_data();
    if (m_current >= count()) m_current = count() - 1;
    redraw_all();
}

void PicturesPlugin::edit_title()
{
    if (count() <= 0 || m_current < 0 || m_current >= count()) return;
    // The dialog runs its own event loop, in which the slide timer goes on ticking. The flag makes
    // slideTick leave m_current alone, so the answer is stored for the picture that was asked
    // about. Every way out below this line has to clear it.
    m_titleEdit = true;
    // The limit counts half-width characters, and a full-width one takes two: a limit of 40 is
    // announced as 20 full-width or 40 half-width characters.
    const int limit = m_skin.pictures_lngLabel_max_length;
    const QString prompt = QString::fromUtf8("タイトルを、全角") +
                           modCommon::full_width_digits(QString::number(limit / 2)) +
                           QString::fromUtf8("文字（半角") +
                           modCommon::full_width_digits(QString::number(limit)) +
                           QString::fromUtf8(
                               "文字）以内で記入してください。"
                               "これを超えた文字は切り取られます。");
    const QString current = m_entries[size_t(m_current)].title;
    QString answer =
        askTitle ? askTitle(prompt, current)
                 : QInputDialog::getText(this, FncAppTitle(), prompt, QLineEdit::Normal, current);
    // Cut to the limit first, then trimmed. A cancelled dialog gives an empty text, as does an
    // answer of blanks, and both keep the old title.
    answer = platform::vb::Trim(modCommon::fit_to_bytes(answer, limit));
    if (!answer.isEmpty()) {
        if (!PicturesStore::update_title(*m_db, m_entries[size_t(m_current)], answer))
            FncMsgBox(QString::fromUtf8("タイトルを保存できませんでした。"));
        // Reloaded after a failed save as well, so the label shows what the store holds and not
        // the answer.
        load_all_data();
        if (m_current >= count()) m_current = count() - 1;
        redraw_all();
    }
    m_titleEdit = false;
}

int32_t PicturesPlugin::PLUGIN_size_normalize()
{
    // Takes up a slide show that enlarging had halted. The current piece of the interval starts
    // afresh, while m_remaining still holds the pieces after it.
    if (m_slideShow && m_tmrSlide_show.interval() > 0) m_tmrSlide_show.start();
    m_mode = 0;
    redraw_all();
    return 0;
}

int32_t PicturesPlugin::PLUGIN_size_maximize()
{
    // Only the timer stops; m_slideShow stays set, which is how PLUGIN_size_normalize knows that
    // it should go on.
    m_tmrSlide_show.stop();
    m_mode = 1;
    redraw_all();
    return 0;
}

void PicturesPlugin::PLUGIN_start_slide_show(int32_t intervalMs)
{
    // An interval under five seconds only stops the timer; the stored interval and the remainder
    // are left as they are.
    if (intervalMs < 5000) {
        m_tmrSlide_show.stop();
        return;
    }
    m_interval = intervalMs;
    // An interval of 70000 runs as 30000 with 40000 remaining; slideTick then adds pieces of 30000
    // and 10000 before the picture changes.
    if (intervalMs > kPeriodMs) {
        m_tmrSlide_show.setInterval(kPeriodMs);
        m_remaining = intervalMs - kPeriodMs;
    } else {
        m_tmrSlide_show.setInterval(intervalMs);
        m_remaining = 0;
    }
    // While the album is enlarged only the values are kept, and the timer starts when it returns
    // to its small size.
    if (m_mode == 0) m_tmrSlide_show.start();
    m_slideShow = true;
}

void PicturesPlugin::PLUGIN_stop_slide_show()
{
    m_tmrSlide_show.stop();
    m_remaining = 0;
    m_slideShow = false;
}

void PicturesPlugin::slideTick()
{
    // The timer is left running here, so the tick is merely skipped and the next one comes after
    // the same period.
    if (m_titleEdit) return;
    // Stopped before show_next, which may put up a message through checkCurrent, so no further
    // tick changes the picture while that message stands.
    m_tmrSlide_show.stop();
    if (m_remaining > 0) {
        const int next = std::min(m_remaining, kPeriodMs);
        m_remaining -= next;
        m_tmrSlide_show.setInterval(next);
        m_tmrSlide_show.start();
        return;
    }
    show_next();
    // Sets the whole interval again, since the timer may still hold the length of the last piece,
    // such as 10000 out of 70000.
    PLUGIN_start_slide_show(m_interval);
}

void PicturesPlugin::mouseDoubleClickEvent(QMouseEvent*)
{
    // The album does not enlarge itself: it reports the double click, and its size changes when
    // PLUGIN_size_maximize is called.
    if (m_mode == 0) Q_EMIT partEvent(QStringLiteral("DblClick"), {});
}

void PicturesPlugin::mouseReleaseEvent(QMouseEvent* event)
{
    // The menu belongs to the album's free area and its picture; the labels pass their clicks
    // on to the album, but are not part of that area.
    QWidget* over = childAt(event->position().toPoint());
    if (over == m_lblTitle || over == m_lblIndex) return;
    if (event->button() == Qt::RightButton) m_menu->popup(event->globalPosition().toPoint());
}

void PicturesPlugin::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is let in at this point; whether it is a local file is tested in dropEvent.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PicturesPlugin::dropEvent(QDropEvent* event)
{
    if (limitReached()) return;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    // Only the first of several dropped files is taken.
    add_picture_file(urls.first().toLocalFile());
    event->acceptProposedAction();
}

void PicturesPlugin::buttonCommand(int index)
{
    switch (index) {
        case 0:
            show_next();
            break;
        case 1:
            show_previous();
            break;
        case 2:
            addCommand();
            break;
        case 3:
            deleteCommand();
            break;
        default:
            break;
    }
}

bool PicturesPlugin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_imgPicture) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (m_mode == 0) Q_EMIT partEvent(QStringLiteral("DblClick"), {});
            // Consumed, so the double click does not travel on to mouseDoubleClickEvent and go out
            // a second time.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            m_menu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop) {
            if (event->type() == QEvent::DragEnter)
                dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            else
                dropEvent(static_cast<QDropEvent*>(event));
            return true;
        }
        return false;
    }
    if (watched == m_lblTitle && event->type() == QEvent::MouseButtonDblClick) {
        edit_title();
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        QLabel* b = m_buttons[size_t(i)];
        if (watched != b) continue;
        // Valid only in the mouse cases of the switch below; Leave and the default case must not
        // touch it.
        auto* me = static_cast<QMouseEvent*>(event);
        // Keeps at most one button active. When another button takes over, the former one is
        // redrawn in its normal look. The fields are set before the drawing because draw_button
        // reads them.
        const auto setState = [&](int state) {
            if (m_activeButton == i && m_buttonState == state) return;
            const int previous = m_activeButton;
            m_activeButton = state == 0 ? -1 : i;
            m_buttonState = state;
            if (previous >= 0 && previous != i) draw_button(previous);
            draw_button(i);
        };
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // Any mouse button presses a button and runs it on release.
                setState(2);
                return true;
            case QEvent::MouseButtonDblClick:
                // The second press of a double click is no new press: the button runs once.
                setState(1);
                return true;
            case QEvent::MouseMove:
                // A pressed button ignores moves, so dragging off it and back keeps the press;
                // where the pointer is counts at release.
                if (m_buttonState != 2 || m_activeButton != i)
                    setState(b->rect().contains(me->position().toPoint()) ? 1 : 0);
                return true;
            case QEvent::MouseButtonRelease: {
                // Without a press on this button nothing runs. The release that ends a double
                // click stops here too, because the second press set state 1, not 2.
                if (m_activeButton != i || m_buttonState != 2) return true;
                // The row just below the button still counts for a release.
                const QPointF at = me->position();
                // On a button 20 pixels high a release at y 20.5 is inside and one at y 21 is not.
                const bool inside =
                    at.x() >= 0 && at.x() < b->width() && at.y() >= 0 && int(at.y()) <= b->height();
                // The pressed look is dropped before the command runs, since the command may open
                // a dialog or lay the album out anew.
                setState(inside ? 1 : 0);
                if (inside) buttonCommand(i);
                return true;
            }
            case QEvent::Leave:
                setState(0);
                return false;
            default:
                return false;
        }
    }
    return PanelPart::eventFilter(watched, event);
}

}  // namespace infopanel
