/*
 * Diagnoses the ledger on each show event and turns the result number into a picture, a short text
 * and a tooltip. The constructor builds and lays out the two labels; showEvent then loads,
 * diagnoses, displays and closes, in that order. Grades 1 to 5 show a picture alone, other results
 * show picture 1 with the text label over it. A double-click on either label or on the control
 * itself ends in one DblClick signal.
 */
#include "panelctl/ledger/frmKakei.h"

#include <QLabel>
#include <QMouseEvent>

#include "panelctl/ledger/KakeiPictures.h"
#include "panelctl/ledger/LedgerMessages.h"
#include "panelctl/ledger/basSindan.h"
#include "platform/ui/Twips.h"

namespace panelctl::ledger {

namespace {
constexpr int kWidthTwips = 1785;
constexpr int kHeightTwips = 1695;
constexpr double kLabelPoints = 8.25;
}  // namespace

frmKakei::frmKakei(QWidget* parent) : PanelControl(parent)
{
    setObjectName(QStringLiteral("frmKakei"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
    imgKekka = new QLabel(this);
    imgKekka->setObjectName(QStringLiteral("imgKekka"));
    imgKekka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgKekka->setPixmap(KakeiPictures::picture(1));
    lblKekka = new QLabel(msg::kDesignCaption, this);
    lblKekka->setObjectName(QStringLiteral("lblKekka"));
    lblKekka->setWordWrap(true);
    lblKekka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKekka->setAttribute(Qt::WA_TranslucentBackground);
    for (QLabel* l : {imgKekka, lblKekka}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    SubCtrlScale();
}

QRect frmKakei::scaled(int left, int top, int width, int height) const
{
    const double tpp = platform::ui::twipsPerPixelX();
    // Adding 0.5 before the truncating cast rounds to the nearest pixel, which holds only for
    // values that are not negative.
    const auto px = [&](int twips) { return int(twips * m_scale / tpp + 0.5); };
    return QRect(px(left), px(top), px(width), px(height));
}

void frmKakei::showEvent(QShowEvent* event)
{
    PanelControl::showEvent(event);
    // Must precede SubDispKekka, which diagnoses on the databases this leaves open; SubCloseAll
    // ends that access before the event returns.
    basSindan::SubSindanInit();
    m_scale = 1.0;
    SubCtrlScale();
    SubSetToolTip();
    SubDispKekka();
    resize(scaled(0, 0, kWidthTwips, kHeightTwips).size());
    basSindan::SubCloseAll();
}

void frmKakei::SubCtrlScale()
{
    const double tpp = platform::ui::twipsPerPixelX();
    // Below 15 twips a pixel the factor cancels the division in scaled(), so the pixel size stays
    // the same: at 12 twips it is 0.8, and 1785 * 0.8 / 12 is still 119.
    m_scale = tpp >= 15 ? 1.0 : tpp / 15.0;
    // Design values are the base, so showing again gives the same geometry.
    imgKekka->setGeometry(scaled(0, 0, kWidthTwips, kHeightTwips));
    lblKekka->setGeometry(scaled(60, 300, 1665, 1185));
    lblKekka->setFont(
        platform::ui::makeFont(QString::fromUtf8("ＭＳ ゴシック"), kLabelPoints * m_scale));
    resize(scaled(0, 0, kWidthTwips, kHeightTwips).size());
}

void frmKakei::SubSetToolTip()
{
    imgKekka->setToolTip(msg::kLongTip);
    lblKekka->setToolTip(msg::kLongTip);
}

void frmKakei::SubGetKekka(QString& text, int& picture)
{
    // Hidden first, so the early return for grades leaves it hidden; only results with a text
    // reach show() below.
    lblKekka->hide();
    switch (m_sindanNo) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            text.clear();
            // Runs from 6 for grade 1 down to 2 for grade 5, which keeps picture 1 for ungraded
            // results.
            picture = 7 - m_sindanNo;
            return;
        case basSindan::kNoBudget:
            text = msg::kNoBudget;
            break;
        case basSindan::kLocked:
            text = msg::kLocked;
            break;
        // Takes 0 (a budget but no grade) and 7 (no yearly database) alike.
        default:
            text = msg::kInvite;
            break;
    }
    picture = 1;
    lblKekka->show();
}

void frmKakei::SubDispKekka()
{
    m_sindanNo = basSindan::SubKakeiSindan().SindanNo;
    QString text;
    SubGetKekka(text, m_pictureIndex);
    lblKekka->setText(text);
    imgKekka->setPixmap(KakeiPictures::picture(m_pictureIndex));
    // An index of 2 or more occurs only for a grade. This replaces the tip SubSetToolTip set
    // earlier in the same showing.
    const QString tip = m_pictureIndex >= 2 ? msg::kGradedTip : msg::kLongTip;
    imgKekka->setToolTip(tip);
    lblKekka->setToolTip(tip);
}

void frmKakei::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT DblClick();
}

bool frmKakei::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == imgKekka || watched == lblKekka) &&
        event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT DblClick();
        return true;  // handled here, so the control's own handler does not raise it again
    }
    return PanelControl::eventFilter(watched, event);
}

}  // namespace panelctl::ledger
