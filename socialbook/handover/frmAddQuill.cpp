/*
 * Lets the user pick which address cards go to the postcard program, has the hand-over file
 * written, and later has the returned file read. m_callMode is the state its steps share: 1 makes
 * the next showing a choice beside the list, OK turns it into 2, Cancel or a close by the window
 * system into 0, and FncCallHagaki acts on it afterwards. P0 holds the choice and lies over the
 * two waiting labels, so SubRetHagaki hides it first. SubMakeCsv and SubReadCsv do the file work;
 * the wait cursor and the message boxes are handled here.
 */
#include "socialbook/handover/frmAddQuill.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/cards/basOrbForm.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "socialbook/handover/basQuillCsv.h"

namespace socialbook {

namespace cc = common::cards;
namespace ms = common::basModalShow;

namespace {
// Twips per pixel at 96 dpi (1440 / 96). The division drops the remainder: a button height of 370
// twips becomes 24 pixels.
constexpr int kQuillTw = 15;
QRect twRect(int left, int top, int width, int height)
{
    return QRect(left / kQuillTw, top / kQuillTw, width / kQuillTw, height / kQuillTw);
}
}  // namespace

frmAddQuill::frmAddQuill(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAddQuill"));
    setWindowTitle(QStringLiteral("はがき印刷機能"));
    setFixedSize(3480 / kQuillTw, 2055 / kQuillTw);
    for (int i = 0; i < 2; ++i) {
        Label3[size_t(i)] = new QLabel(this);
        Label3[size_t(i)]->setObjectName(QStringLiteral("Label3_%1").arg(i));
        Label3[size_t(i)]->setAlignment(Qt::AlignCenter);
        Label3[size_t(i)]->setGeometry(twRect(120, 525 + 375 * i, 3195, 285));
    }
    Label3[0]->setText(QStringLiteral("住所録データを読込み中です"));
    Label3[1]->setText(QStringLiteral("しばらくお待ちください。　"));
    // The waiting notice is seen only while the choice panel is away.
    for (QLabel* l : Label3) l->hide();
    P0 = new QWidget(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->setAutoFillBackground(true);
    P0->setGeometry(twRect(60, 60, 3345, 1815));
    lbl[0] = new QLabel(QStringLiteral("はがき印刷機能に転送するデータを"), P0);
    lbl[1] = new QLabel(QStringLiteral("下記のいずれかから選択して下さい"), P0);
    lbl[0]->setGeometry(twRect(210, 45, 3000, 240));
    lbl[1]->setGeometry(twRect(210, 270, 3000, 240));
    // The index is the choice's number, not its place on the panel. opt[1] has no button and stays
    // null, so a loop over opt must check for it.
    opt[2] = new QRadioButton(QStringLiteral("一覧表に表示中の全データ"), P0);
    opt[2]->setObjectName(QStringLiteral("opt2"));
    opt[2]->setGeometry(twRect(90, 645, 3200, 300));
    opt[0] = new QRadioButton(QStringLiteral("一覧表で選択されているデータ"), P0);
    opt[0]->setObjectName(QStringLiteral("opt0"));
    opt[0]->setGeometry(twRect(90, 960, 3200, 300));
    opt[2]->setChecked(true);
    const char* const captions[2] = {"OK", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        btn[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), P0);
        btn[size_t(i)]->setObjectName(QStringLiteral("btn%1").arg(i));
        btn[size_t(i)]->setGeometry(twRect(435 + 1350 * i, 1410, 1050, 370));
        connect(btn[size_t(i)], &QPushButton::clicked, this, [this, i] { btnClick(i); });
    }
    btn[0]->setDefault(true);
    cc::cardForms().Dialogs.Add(this);
}

// The entry is removed by object name, so the name set in the constructor must stay the same for
// the window's whole life.
frmAddQuill::~frmAddQuill() { cc::cardForms().Dialogs.Remove(objectName()); }

void frmAddQuill::showEvent(QShowEvent* event)
{
    // Beside the list window, kept on the screen.
    if (m_callMode == 1) {
        P0->show();
        if (QWidget* list = cc::cardForms().ListForm.data()) {
            QPoint at(list->x() + 4000 / kQuillTw, list->y() + 440 / kQuillTw);
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect avail = screen->availableGeometry();
                // The inner max keeps the upper bound from falling below the lower one, which
                // std::clamp does not allow, when the window is larger than the screen. With an
                // available area from 0 to 1919 and a width of 232, x ends at 1687 at most.
                at.setX(std::clamp(at.x(), avail.left(),
                                   std::max(avail.left(), avail.right() - width())));
                at.setY(std::clamp(at.y(), avail.top(),
                                   std::max(avail.top(), avail.bottom() - height())));
            }
            move(at);
        }
    }
    QDialog::showEvent(event);
}

// A caller that showed the window without a modal loop gets no result code; for it the mode left
// here is the answer.
void frmAddQuill::btnClick(int index)
{
    m_callMode = index == 0 ? int16_t(2) : int16_t(0);
    hide();
    if (isModal()) done(index == 0 ? Accepted : Rejected);
}

void frmAddQuill::closeEvent(QCloseEvent* event)
{
    // A close() from the program is not spontaneous and leaves the mode as it is; a close by the
    // window system counts as Cancel.
    if (event->spontaneous()) m_callMode = 0;
    QDialog::closeEvent(event);
}

bool frmAddQuill::FncCallHagaki()
{
    if (m_callMode == 0) {
        close();
        return false;
    }
    hide();
    const cc::CardState& c = cc::cardState();
    bool result = false;
    if (c.ListLastRow < 0) {
        ms::FncMsgBox(handover::msg::kEmptyList, ms::vbOKOnly, QString());
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        platform::flexgrid::FlexGrid* grid =
            cc::listWindow() ? cc::listWindow()->listGrid() : nullptr;
        const bool all = opt[2]->isChecked();
        // List row i is grid row i + 1, hence the range from 1 to ListLastRow + 1. Without a grid
        // the count is 0, and then the loop below takes every row, as it does when nothing is
        // selected.
        const int selected = grid ? cc::basOrb::FncSelectedCount(*grid, 1, c.ListLastRow + 1) : 0;
        std::vector<int32_t> codes;
        for (int16_t i = 0; i <= c.ListLastRow; ++i)
            if (all || selected == 0 || (grid && grid->IsSelected(i + 1)))
                codes.push_back(cc::basList::FncGetRowRecSeqCd(i));
        QString error;
        result = handover::SubMakeCsv(codes, &error);
        QApplication::restoreOverrideCursor();
        if (!result) ms::FncMsgBox(error, ms::vbOKOnly, QString());
    }
    m_callMode = 0;
    if (result) close();
    return result;
}

// Hands over the whole active book whatever the list shows or has selected, and neither reads nor
// changes m_callMode.
bool frmAddQuill::SubCallHagakiHide()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool written = handover::SubMakeCsv(handover::FncActiveBookCodes(), &error);
    QApplication::restoreOverrideCursor();
    if (!written) ms::FncMsgBox(error, ms::vbOKOnly, QString());
    return written;
}

void frmAddQuill::SubRetHagaki()
{
    P0->hide();
    for (QLabel* l : Label3) l->show();
    show();
    // Paints at once, because the reading below keeps this thread busy and a queued paint event
    // would come too late for the notice.
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool stored =
        handover::SubReadCsv([](const QString& text, int32_t buttons, const QString& title) {
            // Override cursors are stacked, so the one set outside is taken off for the message
            // box and put back after it; the restore after the reading then finds exactly one to
            // remove.
            QApplication::restoreOverrideCursor();
            const int16_t answer = ms::FncMsgBox(text, buttons, title);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return answer;
        });
    QApplication::restoreOverrideCursor();
    // The list and the card on screen are renewed only after a stored change; a refused or failed
    // reading leaves them as they are.
    if (stored && cc::cardState().CardType == 101) {
        cc::cards().ListNotifier->Notify(1);
        cc::basCard::SubCardNew();
        cc::basOrb::SubToolIconState();
    }
    close();
}

}  // namespace socialbook
