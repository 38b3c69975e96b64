/*
 * Builds a fixed-size window that shows one of the six entries of advicePages() at a time. The
 * constructor makes the widgets once, and SubShowPage then refills them for each page, reading the
 * pictures from pictureFolder(). Clicks on plain labels arrive through eventFilter, which either
 * calls SubShowPage or opens the photo in a viewer. m_page and m_photoName carry the current page
 * from one call to the next, and EvtRPhoto keeps a second viewer from opening over the first.
 */
#include "recipebook/advice/frmAdvice.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/cards/frmPhoto.h"
#include "common/ui/UiMetrics.h"
#include "platform/probehook/PictureDrawing.h"
#include "recipebook/advice/AdviceTexts.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"

namespace recipebook::advice {
namespace {

// Set for both the window and the text boxes' base colour, so the boxes show no edge against the
// window.
const QColor kBack(0xDD, 0xFF, 0xDD);

// The window's own pictures, drawn here.
QPixmap pageButton(bool current)
{
    // The same size as the imgPage labels in the constructor; a change here needs the same change
    // there.
    QPixmap pm(150, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(current ? QColor(40, 130, 60) : QColor(150, 190, 150), current ? 2 : 1));
    p.setBrush(current ? QColor(255, 250, 220) : QColor(240, 252, 240));
    // Inset by 2 so that the outline, up to 2 wide, stays inside the pixmap.
    p.drawRoundedRect(pm.rect().adjusted(2, 2, -2, -2), 10, 10);
    return pm;
}

QPixmap frame(bool portrait)
{
    // SubShowPage gives imgFlame these same sizes, 190 x 250 for portrait and 333 x 237 for
    // landscape.
    QPixmap pm(portrait ? 190 : 333, portrait ? 250 : 237);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 120, 70), 10));
    p.setBrush(Qt::NoBrush);
    // A pen 10 wide reaches 5 to each side of its line, so an inset of 6 keeps the whole outer
    // band in the picture.
    p.drawRoundedRect(pm.rect().adjusted(6, 6, -6, -6), 8, 8);
    p.setPen(QPen(QColor(220, 190, 140), 3));
    p.drawRoundedRect(pm.rect().adjusted(14, 14, -14, -14), 4, 4);
    return pm;
}

// titleSize measures this text and drawTitle draws it; one source for both keeps the width right.
const QString& headingText()
{
    static const QString heading = QStringLiteral("楽しくテーブルセッティング");
    return heading;
}

// Shared by the measuring and the drawing for the same reason: another font in one of them would
// cut the heading or leave a gap.
QFont headingFont() { return common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 16, true); }

// The picture is as wide as its heading needs, whatever the font the desktop gives.
QSize titleSize()
{
    // The text starts at x 62, past the plate that ends at 52 (centre 30, radius 22), and 8 is
    // spare room at the right. A heading 200 wide gives 62 + 200 + 8 = 270.
    return {62 + QFontMetrics(headingFont()).horizontalAdvance(headingText()) + 8, 60};
}

void drawTitle(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 120));
    p.drawEllipse(QPoint(30, 30), 22, 22);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(30, 30), 14, 14);
    p.setPen(QColor(40, 110, 60));
    p.setFont(headingFont());
    // The left edge must equal the 62 that titleSize counts in.
    p.drawText(QRect(62, 0, size.width() - 62, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               headingText());
}

void drawComment(QPainter& p, const QSize& size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 170, 120), 2));
    p.setBrush(Qt::white);
    // The margins of 4 leave room for the pen, and the bottom gives up 14. The 180 x 60 picture
    // gets a box of 172 x 42.
    const QRect box = QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -14);
    p.drawRoundedRect(box, 12, 12);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("器と布でひと工夫"));
}

// A file that cannot be read gives a null pixmap, so the label goes blank and the page still
// opens.
QPixmap load(const QString& path)
{
    QImage image;
    return image.load(path) ? QPixmap::fromImage(image) : QPixmap();
}

}  // namespace

frmAdvice::frmAdvice(QWidget* parent) : RyoriChildWindow(parent)
{
    setObjectName(QStringLiteral("frmAdvice"));
    setWindowTitle(QStringLiteral("楽しくテーブルセッティング"));
    // CustomizeWindowHint drops the default title bar controls; the two hints after it bring back
    // the title and the close button, without minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(760, 560);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    pal.setColor(QPalette::Base, kBack);
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));

    imgTitle = new QLabel(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    // Both pictures keep their drawing, so the check of what a person sees reads their texts.
    const QSize title = titleSize();
    imgTitle->setGeometry(10, 8, title.width(), title.height());
    platform::probehook::showDrawnPicture(imgTitle, title, drawTitle);
    imgComment = new QLabel(this);
    imgComment->setObjectName(QStringLiteral("imgComment_0"));
    imgComment->setGeometry(560, 10, 180, 60);
    platform::probehook::showDrawnPicture(imgComment, QSize(180, 60), drawComment);
    const auto& pages = advicePages();
    // Each page has two labels on the same rectangle, the drawn button and the bold title made
    // after it and so lying above. Both get the event filter, so a click counts whichever of them
    // receives it.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QLabel(this);
        b->setObjectName(QStringLiteral("imgPage_%1").arg(i));
        b->setGeometry(12, 90 + 56 * i, 150, 44);
        b->installEventFilter(this);
        imgPage[size_t(i)] = b;
        auto* t = new QLabel(pages[size_t(i)].title, this);
        t->setObjectName(QStringLiteral("lblTitle_%1").arg(i));
        t->setGeometry(12, 90 + 56 * i, 150, 44);
        t->setAlignment(Qt::AlignCenter);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        t->installEventFilter(this);
        lblTitle[size_t(i)] = t;
    }
    const QColor rules[] = {QColor(60, 160, 80), QColor(160, 160, 160)};
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        // The first rule is 2 wide at x 176, the second 1 wide at x 180.
        line->setGeometry(176 + 4 * i, 86, 1 + (1 - i), 440);
        line->setAutoFillBackground(true);
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, rules[i]);
        line->setPalette(lp);
    }
    imgFlame = new QLabel(this);
    imgFlame->setObjectName(QStringLiteral("imgFlame"));
    // The y of 108 set here lasts: SubShowPage changes x and size but passes the label's own y
    // back in.
    imgFlame->move(392, 108);
    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img_0"));
    img->setScaledContents(true);
    img->installEventFilter(this);
    txtAdvice = new QPlainTextEdit(this);
    txtAdvice->setObjectName(QStringLiteral("txtAdvice_0"));
    txtAdvice->setGeometry(196, 360, 548, 110);
    txtAdvice->setFrameShape(QFrame::NoFrame);
    txtAdvice->setReadOnly(true);
    txtAdvice->installEventFilter(this);
    imgSub = new QLabel(this);
    imgSub->setObjectName(QStringLiteral("imgSub_0"));
    imgSub->setGeometry(196, 474, 160, 76);
    imgSub->setScaledContents(true);
    txtComment = new QPlainTextEdit(
        QStringLiteral("いつもの器と身近な布で、食卓はぐっと楽しくなります。"), this);
    txtComment->setObjectName(QStringLiteral("txtComment_0"));
    txtComment->hide();
    txtComment->installEventFilter(this);
    cmdEdit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit_4"));
    cmdEdit->setGeometry(640, 510, 100, 32);
    connect(cmdEdit, &QPushButton::clicked, this, &frmAdvice::close);

    move(0, 0);
    // Comes last because SubShowPage writes to the labels and the text box made above, which are
    // null until then.
    SubShowPage(0);
}

frmAdvice::~frmAdvice() = default;

// Ends in a slash, since callers append the file name directly.
QString frmAdvice::pictureFolder()
{
    return RyoriTemplates::installedFolder() + ryori().RyoriPicFolder + u'/';
}

common::cards::frmPhoto* frmAdvice::photoViewer() const { return EvtRPhoto.data(); }

void frmAdvice::SubShowPage(int page)
{
    // A number outside 0 to 5 leaves the page on show as it is.
    if (page < 0 || page > 5) return;
    m_page = page;
    // Redraws all six buttons, which also takes the highlight off the page shown before.
    for (int i = 0; i < 6; ++i) imgPage[size_t(i)]->setPixmap(pageButton(i == page));
    img->clear();
    const AdvicePage& p = advicePages()[size_t(page)];
    const QPixmap framePicture = frame(p.portrait);
    imgFlame->setPixmap(framePicture);
    if (p.portrait) {
        // The frame covers x 460 to 650 and y 108 to 358, the photo x 480 to 630 and y 130 to 330,
        // so the photo sits inside it with about 20 to spare at the sides.
        imgFlame->setGeometry(460, imgFlame->y(), framePicture.width(), 250);
        img->setGeometry(480, 130, 150, 200);
    } else {
        imgFlame->setGeometry(392, imgFlame->y(), 333, 237);
        img->setGeometry(420, 130, 290, 193);
    }
    // Frame and photo overlap; the photo has to be on top to be seen and to receive the click that
    // opens the viewer.
    img->raise();
    // Kept even when the picture fails to load, so openViewer still hands over the path.
    m_photoName = p.photo;
    img->setPixmap(load(pictureFolder() + p.photo));
    imgSub->setPixmap(load(pictureFolder() + p.subPicture));
    // Works on a copy, because replace changes the string in place and the page data is shared and
    // const.
    txtAdvice->setPlainText(QString(p.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmAdvice::openViewer()
{
    // One viewer at a time: a click while it is open does nothing.
    if (EvtRPhoto) return;
    auto* viewer = new common::cards::frmPhoto(this);
    // Closing the viewer deletes it. EvtRPhoto is a QPointer and turns null by itself then, so no
    // dangling pointer is left.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    EvtRPhoto = viewer;
    viewer->ProDispMode(1);
    viewer->ProPhotoNm(pictureFolder() + m_photoName);
    connect(viewer, &common::cards::frmPhoto::ULoadForm, this, [this] { EvtRPhoto = nullptr; });
    // Must be set before show(), as Qt does not apply a changed modality to a visible window.
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->show();
}

bool frmAdvice::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of whichever mouse button. Returning true ends the event here; other
    // events go on to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 6; ++i)
            if (watched == imgPage[size_t(i)] || watched == lblTitle[size_t(i)]) {
                SubShowPage(i);
                return true;
            }
        if (watched == img) {
            openViewer();
            return true;
        }
    }
    // The texts are not for editing: the focus goes on to "閉じる".
    if (event->type() == QEvent::FocusIn && (watched == txtAdvice || watched == txtComment))
        cmdEdit->setFocus();
    return RyoriChildWindow::eventFilter(watched, event);
}

}  // namespace recipebook::advice
