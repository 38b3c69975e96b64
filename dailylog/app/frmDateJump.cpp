/*
 * Steps or types a year and month and hands the choice to the caller through JumpDate. The setters
 * and the first show go through loadOnce, so the place is restored and the number box set up
 * before anything is displayed. The arrows take the typed year into m_year, change m_year and
 * m_month and write both back with showValues, while OK reads the box and the label directly.
 * Accepting and rejecting both end in done, which saves the place once.
 */
#include "dailylog/app/frmDateJump.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/data/basIniIO.h"
#include "platform/vb/Vb.h"

namespace dailylog {
namespace {

// The settings section is used both to restore the place in loadOnce and to save it in done; the
// two must stay the same or the stored place is not found.
const QString kSection = QStringLiteral("KenkouYearChange");

QString monthCaption(int month)
{
    // The month is padded to two characters, so March gives " 3月" and December "12月"; onOk turns
    // this text back into a number.
    return QStringLiteral("%1月").arg(month, 2, 10, QLatin1Char(' '));
}

}  // namespace

frmDateJump::frmDateJump(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmDateJump"));
    setWindowTitle(QStringLiteral("開始年度の入力"));
    // CustomizeWindowHint with the title hint alone asks for a caption without the usual system
    // buttons. Escape still rejects the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout(this);
    lbl0 = new QLabel(QStringLiteral("何年から はじめますか？"), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    lbl0->setAlignment(Qt::AlignCenter);
    grid->addWidget(lbl0, 0, 0, 1, 7);
    const char* arrows[4] = {"<", ">", "<", ">"};
    for (int i = 0; i < 4; ++i) {
        cmdDate[size_t(i)] = new QPushButton(QString::fromLatin1(arrows[i]), this);
        cmdDate[size_t(i)]->setObjectName(QStringLiteral("cmdDate_%1").arg(i));
        // A push button in a dialog is auto-default otherwise, and Enter in the year box would
        // press the first arrow instead of OK.
        cmdDate[size_t(i)]->setAutoDefault(false);
        // The index is captured by value and decides the step in onArrow: 0 and 1 move the year
        // back and forward, 2 and 3 the month.
        connect(cmdDate[size_t(i)], &QPushButton::clicked, this, [this, i] { onArrow(i); });
    }
    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("lbl_1"));
    frame->setFrameShape(QFrame::Box);
    txtNen = new QLineEdit(this);
    txtNen->setObjectName(QStringLiteral("txtNen"));
    txtNen->setFrame(false);
    QFont bold = txtNen->font();
    bold.setBold(true);
    txtNen->setFont(bold);
    txtNen->installEventFilter(this);
    auto* year = new QHBoxLayout(frame);
    year->setContentsMargins(2, 2, 2, 2);
    year->addWidget(txtNen);
    auto* nen = new QLabel(QStringLiteral("年"), this);
    nen->setObjectName(QStringLiteral("lbl_2"));
    lblTuki = new QLabel(this);
    lblTuki->setObjectName(QStringLiteral("lblTuki"));
    lblTuki->setFrameShape(QFrame::Box);
    lblTuki->setAlignment(Qt::AlignCenter);
    grid->addWidget(cmdDate[0], 1, 0);
    grid->addWidget(frame, 1, 1);
    grid->addWidget(nen, 1, 2);
    grid->addWidget(cmdDate[1], 1, 3);
    grid->addWidget(cmdDate[2], 1, 4);
    grid->addWidget(lblTuki, 1, 5);
    grid->addWidget(cmdDate[3], 1, 6);
    btn[0] = new QPushButton(QStringLiteral("OK"), this);
    btn[0]->setObjectName(QStringLiteral("btn_0"));
    btn[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    btn[1]->setObjectName(QStringLiteral("btn_1"));
    grid->addWidget(btn[0], 2, 4, 1, 2);
    grid->addWidget(btn[1], 2, 6);
    connect(btn[0], &QPushButton::clicked, this, &frmDateJump::onOk);
    connect(btn[1], &QPushButton::clicked, this, &QDialog::reject);
    // The cursor jumps to the end after every change of the text, including a digit typed in the
    // middle.
    connect(txtNen, &QLineEdit::textChanged, this,
            [this] { txtNen->setCursorPosition(int(txtNen->text().size())); });
}

frmDateJump::~frmDateJump() = default;

void frmDateJump::loadOnce()
{
    // Each setter and showEvent call this, so the caller may set the properties in any order. The
    // flag keeps a later call from moving the dialog or registering it again.
    if (m_loaded) return;
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, kSection, 3180, 2595, 0, 0,
                                          basIniIO::FncIniPath(1));
    NikkaDialogs().Add(this);
    txtNen->setMaxLength(4);
    common::basApi::SubLimitNumber(txtNen, 4);
    common::numberbox::SubNumberBox(txtNen, QStringLiteral("年"),
                                    common::numberbox::NumberKind::Whole);
}

void frmDateJump::ProSyurui(int16_t kind)
{
    // The kind is kept in no field: the month label's visibility is the record of it, which onOk
    // reads. A kind other than 0 or 1 leaves the controls as they are.
    loadOnce();
    if (kind == 1) {
        lblTuki->hide();
        cmdDate[2]->hide();
        cmdDate[3]->hide();
    } else if (kind == 0) {
        lblTuki->show();
        cmdDate[2]->show();
        cmdDate[3]->show();
    }
}

void frmDateJump::ProSyokiDate(int32_t serial)
{
    loadOnce();
    // The day of the month is dropped: serial 36526 is 2000-01-01 and gives year 2000, month 1.
    const QDate d = platform::vb::dateFromSerial(serial);
    m_year = int16_t(d.year());
    m_month = int16_t(d.month());
    showValues();
}

void frmDateJump::ProTitle(const QString& title)
{
    loadOnce();
    lbl0->setText(title);
}

void frmDateJump::ProWinTitle(const QString& title)
{
    loadOnce();
    setWindowTitle(title);
}

void frmDateJump::showValues()
{
    txtNen->setText(QString::number(m_year));
    lblTuki->setText(monthCaption(m_month));
}

void frmDateJump::onArrow(int index)
{
    // A year the family has not corrected is told naming the box, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    // The typed year replaces the stored one before the step, so typing 2010 and pressing ">"
    // gives 2011 whatever was shown before.
    m_year = int16_t(common::numberbox::FncBoxNumber(txtNen));
    auto refuse = [](const QString& text) {
        common::basModalShow::FncMsgBox(text, common::basModalShow::vbOKOnly);
    };
    switch (index) {
        case 0:
            // From 1900 the step would give 1899, so it is refused and the year stays.
            if (m_year - 1 < 1900) return refuse(msg::kFrom1900);
            --m_year;
            break;
        case 1:
            if (m_year >= 9999) return refuse(msg::kTo9999);
            ++m_year;
            break;
        case 2:
            // January goes back to December of the year before: 2004/1 becomes 2003/12. The bound
            // is tested before either value changes, so a refusal at 1900/1 leaves the pair whole.
            if (m_month == 1) {
                if (m_year <= 1900) return refuse(msg::kFrom1900);
                m_month = 12;
                --m_year;
            } else {
                --m_month;
            }
            break;
        case 3:
            // The mirror of the step back: 2004/12 becomes 2005/1, and 9999/12 is refused with
            // both values unchanged.
            if (m_month == 12) {
                if (m_year >= 9999) return refuse(msg::kTo9999);
                m_month = 1;
                ++m_year;
            } else {
                ++m_month;
            }
            break;
        default:
            return;
    }
    showValues();
}

void frmDateJump::onOk()
{
    // A refused entry returns without accept, so the dialog stays open for correcting.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    if (common::numberbox::FncBoxNumber(txtNen) < 1900) {
        common::basModalShow::FncMsgBox(msg::kYearFrom1900, common::basModalShow::vbOKOnly);
        return;
    }
    const int year = int(common::numberbox::FncBoxNumber(txtNen));
    int month = 1;
    // isVisibleTo asks whether the label itself was hidden inside the dialog, which does not
    // depend on the dialog being on screen. A hidden label leaves the month at 1.
    if (lblTuki->isVisibleTo(this)) {
        QString t = lblTuki->text();
        t.remove(QStringLiteral("月"));
        month = int(platform::vb::Val(t));
    }
    // The signal goes out before accept, so directly connected receivers have run by the time the
    // dialog closes.
    emit JumpDate(year, month);
    accept();
}

void frmDateJump::showEvent(QShowEvent* event)
{
    loadOnce();
    QDialog::showEvent(event);
    txtNen->setFocus();
    txtNen->setCursorPosition(int(txtNen->text().size()));
}

void frmDateJump::done(int result)
{
    // The flag is taken before the base call, so the place is saved and ULoadForm raised once even
    // if done is called again. The signal comes last, when the result is set and the dialog
    // hidden.
    const bool first = !m_unloaded;
    if (first) {
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, kSection, basIniIO::FncIniPath(1));
        NikkaDialogs().Remove(objectName());
    }
    QDialog::done(result);
    if (first) emit ULoadForm();
}

bool frmDateJump::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNen && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Every other key reaches the number box: a key that is no digit is told there and
        // kept for correcting, never dropped to make another year of the digits around it (a
        // typed "2,0" is not 20), and the shortcuts (a paste) work.
        if (key->key() == Qt::Key_Tab) return true;
    }
    if (watched == txtNen && event->type() == QEvent::FocusIn)
        common::basApi::SubImeMode(txtNen, 0);
    return QDialog::eventFilter(watched, event);
}

}  // namespace dailylog
