/*
 * Collects small helpers for the daily log's windows: file and picture checks, dates and era
 * years, tab bars, input boxes and row pictures. Most stand alone and work on the widgets or
 * values passed in. Two of them act on the shared card state, and the two focus helpers share one
 * watcher per box, so their effects add up whichever is called first.
 */
#include "dailylog/app/basNikkaHelpers.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "common/cards/basFixed.h"
#include "common/text/NumberBox.h"
#include "common/ui/basFrmDisp.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataPicture.h"
#include "platform/vb/Vb.h"

namespace dailylog::basOrb2 {

// 0 means the file can be read and 1 that it cannot, the reverse of a bool, so compare the result
// with 0.
int16_t FncFileOpenChk(const QString& path)
{
    // Through the layer: a link, FIFO or device at a picture's name is refused, never opened.
    return platform::dataroot::canRead(path) ? 0 : 1;
}

}  // namespace dailylog::basOrb2

namespace dailylog::basFixed {

namespace eras = common::cards::basFixed;

int16_t FncMonthDays(int16_t year, int16_t month)
{
    const QDate first = platform::vb::DateSerial(year, month, 1);
    // Counts the days from the first of this month to the first of the next: February 2024 gives
    // 29. December asks for month 13, which DateSerial, as in VB, carries into January of the next
    // year.
    return int16_t(first.daysTo(platform::vb::DateSerial(year, month + 1, 1)));
}

// Brings the date boxes into line after the era choice changed from previousEra. Index 0 is the
// western calendar and higher ones are eras. Western to era and era to western are converted;
// between two different eras the year is cleared, as the number means nothing in the other era. An
// empty year leaves everything as it is.
void SubChkGengoYear(QLineEdit* year, QLineEdit* month, QLineEdit* day, QComboBox* era,
                     const QString& previousEra)
{
    if (year->text().trimmed().isEmpty()) return;
    const int selected = era->currentIndex();
    // A negative index, for a name not found, counts as the western calendar.
    const int previous = std::max(0, eras::FncGengoIndex(previousEra));
    if (selected == 0 && previous == 0) return;
    if (selected > 0 && previous > 0) {
        if (previous != selected) year->clear();
        return;
    }
    // Such a year is not converted: the choice goes back to western and the text stays. The test
    // uses the value before it is narrowed to int16_t.
    if (selected > 0 && platform::vb::Val(year->text()) > 2087) {
        era->setCurrentIndex(0);
        return;
    }
    int16_t y = int16_t(platform::vb::Val(year->text()));
    int16_t m = int16_t(platform::vb::Val(month->text()));
    int16_t d = int16_t(platform::vb::Val(day->text()));
    // Remembers which boxes held a number. Blank ones count as 1 for the conversion but are not
    // filled in afterwards. A lone 1989 is thus converted as 1 January, still in 昭和, so choosing
    // 平成 clears the year.
    const bool yGiven = y != 0, mGiven = m != 0, dGiven = d != 0;
    if (!yGiven) y = 1;
    if (!mGiven) m = 1;
    if (!dGiven) d = 1;
    if (selected > 0) {
        QString name;
        eras::SubSeirekiToWareki(name, y, m, d);
        // The date lies in another era than the chosen one, so there is no year to show; month and
        // day are left alone.
        if (eras::FncGengoIndex(name) != selected) {
            year->clear();
            return;
        }
        common::numberbox::SubNumberBoxLength(year, 2);
    } else {
        // The name comes from previousEra because the combo box already shows the new choice. For
        // 昭和, year 60 becomes 1985.
        eras::SubWarekiToSeireki(eras::GengoNames().at(previous), y, m, d);
        common::numberbox::SubNumberBoxLength(year, 4);
    }
    if (yGiven && y > 0) year->setText(QString::number(y));
    if (mGiven) month->setText(QString::number(m));
    if (dGiven) day->setText(QString::number(d));
}

}  // namespace dailylog::basFixed

namespace dailylog::basOrb {

// Draws in two passes over the labels picTab_<start> onwards. The first paints each tab's frame
// and caption, the second adds the bottom edge to all but the selected one, which so looks open to
// the page below. selected counts like the label names, captions from 0: with start 2, tab 3 takes
// captions[1].
void SubDrawTabBar(int16_t start, int16_t count, QWidget* window, const QStringList& captions,
                   float height, int16_t selected)
{
    const double tx = common::basFrmDisp::TwipsPerPixelX();
    const double ty = common::basFrmDisp::TwipsPerPixelY();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            auto* tab = window->findChild<QLabel*>(QStringLiteral("picTab_%1").arg(start + i));
            if (!tab) continue;
            // The second pass continues on the picture the first one stored in the label.
            QPixmap pix = pass == 0 ? QPixmap(tab->size()) : tab->pixmap();
            if (pass == 0) pix.fill(tab->palette().color(QPalette::Window));
            if (pass == 1 && start + i == selected) continue;
            QPainter p(&pix);
            const QColor fore = tab->palette().color(QPalette::WindowText);
            // Positions are in twips and are turned into pixels inside line(); height is expected
            // in twips too.
            const double w = tab->width() * tx;
            const double h = height;
            auto line = [&](double x1, double y1, double x2, double y2, const QColor& c) {
                p.setPen(c);
                p.drawLine(QPointF(x1 / tx, y1 / ty), QPointF(x2 / tx, y2 / ty));
            };
            if (pass == 0) {
                line(0, 70, 0, h - 20, fore);
                line(20, 70, 20, h, Qt::white);
                line(w - 10, 70, w - 10, h, fore);
                line(w - 20, 70, w - 20, h, QColor(128, 128, 128));
                line(100, 20, w - 70, 20, fore);
                line(100, 30, w - 70, 30, Qt::white);
                line(0, 70, 70, 20, fore);
                line(w, 70, w - 70, 20, fore);
                p.setPen(fore);
                // drawText takes the baseline, so the ascent is added to put the top of the text
                // 130 twips down.
                p.drawText(QPointF(30 / tx, 130 / ty + p.fontMetrics().ascent()),
                           captions.value(i));
            } else {
                line(0, h, w, h, Qt::white);
                line(0, h - 20, w, h - 20, fore);
            }
            // The painter has to let go of the pixmap before the label takes it over.
            p.end();
            tab->setPixmap(pix);
        }
    }
}

}  // namespace dailylog::basOrb

#include "common/cards/CardsState.h"

namespace dailylog::basOrb {

void SetKenkouSelection(int16_t stored, int16_t changed)
{
    common::cards::cardState().StoredFlg = stored;
    common::cards::cardState().ChgFlg = changed;
}

// Resets these four fields and no others; CardType, for one, keeps its value.
void SubCardStateClear()
{
    common::cards::CardState& s = common::cards::cardState();
    s.ChgFlg = 0;
    s.StoredFlg = 0;
    s.RecSeqCd = 0;
    s.PhotoNm.clear();
}

}  // namespace dailylog::basOrb

#include <QImage>
#include <QRegularExpressionValidator>

#include "dailylog/data/basMDBFamily.h"

namespace dailylog::basMoji {

void SubSetNumberOnly(QLineEdit* box)
{
    // The pattern also accepts an empty text, so the box can be cleared, and it refuses full-width
    // digits. The box is the validator's parent because setValidator does not take ownership.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

}  // namespace dailylog::basMoji

namespace dailylog::basMDBFamily {

QImage FncGetSealPicture(const QString& comFolder, int16_t sealCd)
{
    const QString path = FncSealPicturePath(comFolder, sealCd);
    return platform::dataroot::readImage(path);
}

}  // namespace dailylog::basMDBFamily

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "common/text/basApi.h"

namespace dailylog::basApi2 {
namespace {

// Watches one box for the focus: on getting it the input method is set, on losing it the
// caret may go home.
class FocusWatch : public QObject
{
public:
    // The box becomes the parent, so the watcher is deleted together with it.
    FocusWatch(QWidget* box, int16_t open, bool ime, bool home)
        : QObject(box), m_open(open), m_ime(ime), m_home(home)
    {
    }
    // Adds a request to those already made. After SubImeOnFocus(box, 1), SubCaretHomeOnBlur passes
    // open 0 with ime false, so the stored 1 survives and home is switched on.
    void set(int16_t open, bool ime, bool home)
    {
        if (ime) {
            m_open = open;
            m_ime = true;
        }
        m_home = m_home || home;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn && m_ime) common::basApi::SubImeMode(box, m_open);
        if (event->type() == QEvent::FocusOut && m_home) {
            if (auto* line = qobject_cast<QLineEdit*>(box)) line->setCursorPosition(0);
            if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
                // textCursor() returns a copy; moving it has no effect on the box until it is set
                // again.
                QTextCursor c = text->textCursor();
                c.movePosition(QTextCursor::Start);
                text->setTextCursor(c);
            }
        }
        // The event is only observed: answering true would keep the box from handling its own
        // focus change.
        return false;
    }

private:
    int16_t m_open = 0;
    bool m_ime = false;
    bool m_home = false;
};

void watch(QWidget* box, int16_t open, bool ime, bool home)
{
    if (!box) return;
    // Looks for a watcher among the box's children so that repeated calls extend one instead of
    // stacking filters. The class has no Q_OBJECT, hence dynamic_cast.
    for (QObject* child : box->children())
        if (auto* w = dynamic_cast<FocusWatch*>(child)) {
            w->set(open, ime, home);
            return;
        }
    box->installEventFilter(new FocusWatch(box, open, ime, home));
}

}  // namespace

void SubImeOnFocus(QWidget* box, int16_t open) { watch(box, open, true, false); }

void SubCaretHomeOnBlur(QWidget* box) { watch(box, 0, false, true); }

}  // namespace dailylog::basApi2

#include <QColor>

namespace dailylog::basOrb {

// Paints the background of one row, pale yellow with a red dot when active, otherwise in the given
// colour.
QPixmap FncRowStripPicture(bool active, const QColor& back)
{
    QPixmap pm(349, 32);
    pm.fill(active ? QColor(255, 255, 192) : back);
    QPainter p(&pm);
    // The sunken edge: dark along the top and left, light along the bottom and right.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, 348, 0);
    p.drawLine(0, 0, 0, 31);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, 347, 1);
    p.drawLine(1, 1, 1, 30);
    p.setPen(Qt::white);
    // Drawn after the dark lines, so the light colour wins in the two corners they share, (0, 31)
    // and (348, 0).
    p.drawLine(0, 31, 348, 31);
    p.drawLine(348, 0, 348, 31);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, 30, 347, 30);
    p.drawLine(347, 1, 347, 30);
    if (active) {
        // Switched on after the edges are drawn, so those lines stay sharp and the dot alone is
        // smoothed. The dot is centred in the 32 pixel height, from 12 to 20.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(160, 0, 0));
        p.setBrush(QColor(230, 0, 0));
        p.drawEllipse(QPointF(9.5, 16), 4, 4);
    }
    return pm;
}

}  // namespace dailylog::basOrb
