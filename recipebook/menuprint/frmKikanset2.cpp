#include "recipebook/menuprint/frmKikanset2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menuprint/KondtPrint.h"
#include "recipebook/menuprint/MenuPrintMessages.h"
#include "recipebook/search/frmP005.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shopping/KikanRows.h"

namespace recipebook::menuprint {

namespace {

void placeK2(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

}  // namespace

frmKikanset2::frmKikanset2(QWidget* owner) : PeriodPrintDialog(owner)
{
    setObjectName(QStringLiteral("frmKikanset2"));
    setWindowTitle(msg::kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(5400 / 15, 5100 / 15);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(110, 233, 223));
    setPalette(pal);
    common::basModalShow::SubSetModalFlg(1);

    lblTitle = new QLabel(QStringLiteral("○○を印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle_0"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    placeK2(lblTitle, 60, 120, 5280, 600);
    m_rows = new shopping::KikanRows(this, {1140, 2070},
                                     {QStringLiteral("lbl_0"), QStringLiteral("lbl_1")});
    auto* picSELECT = new QWidget(this);
    picSELECT->setObjectName(QStringLiteral("picSELECT"));
    placeK2(picSELECT, 60, 2640, 5280, 780);
    auto* ask = new QLabel(QStringLiteral("印刷する食事時をチェックしてください"), picSELECT);
    ask->setObjectName(QStringLiteral("lbl_2"));
    placeK2(ask, 120, 60, 5000, 255);
    const char* const meals[6] = {"", "朝", "昼", "夕", "間", "弁"};
    for (int i = 1; i <= 5; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(meals[i]), picSELECT);
        box->setObjectName(QStringLiteral("CHKTOKI_%1").arg(i));
        placeK2(box, 300 + (i - 1) * 960, 390, 840, 300);
        box->setChecked(i <= 3);
        CHKTOKI[size_t(i)] = box;
    }
    lblPRType = new QLabel(QStringLiteral("Ａ４用紙　縦向き　に印刷します"), this);
    lblPRType->setObjectName(QStringLiteral("lblPRType"));
    lblPRType->setAlignment(Qt::AlignCenter);
    placeK2(lblPRType, 30, 3510, 5340, 240);
    auto* lblInfo =
        new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    placeK2(lblInfo, 30, 3780, 5340, 240);
    const struct
    {
        int index;
        const char* caption;
        int left, width;
    } buttons[4] = {{0, "印刷開始", 150, 1080},
                    {3, "印刷ﾌﾟﾚﾋﾞｭｰ", 1350, 1320},
                    {1, "ﾌﾟﾘﾝﾀの設定", 2790, 1410},
                    {2, "閉じる", 4320, 930}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QStringLiteral("cmdPR_%1").arg(b.index));
        placeK2(button, b.left, 4500, b.width, 370);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdPRClick(index); });
        cmdPR[size_t(b.index)] = button;
    }
    const QDate today = QDate::currentDate();
    m_rows->SubStart(today.year() * 10000 + today.month() * 100 + today.day());
}

frmKikanset2::~frmKikanset2()
{
    if (m_cal) delete m_cal.data();
    // A dialog dropped without closing must not leave the application busy.
    if (!m_unloaded) common::basModalShow::SubSetModalFlg(0);
}

frmCal* frmKikanset2::calendar() const { return m_cal.data(); }

void frmKikanset2::ProTitleCap(const QString& text) { lblTitle->setText(text.trimmed()); }
void frmKikanset2::ProPRCap(const QString& text) { lblPRType->setText(text.trimmed()); }

void frmKikanset2::showEvent(QShowEvent* event)
{
    PeriodPrintDialog::showEvent(event);
    if (m_opened) return;
    m_opened = true;
    openCalendar();
}

bool frmKikanset2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) placeCalendar();
    return PeriodPrintDialog::event(event);
}

void frmKikanset2::openCalendar()
{
    if (m_cal) m_cal->FrmUnload();
    auto* cal = new frmCal(ryori().MainForm ? ryori().MainForm.data() : this);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    cal->setWindowFlag(Qt::Tool);
    m_cal = cal;
    cal->ProDate(QString::number(m_rows->startDate()));
    connect(cal, &frmCal::CalDate, this,
            [this](int16_t y, int16_t m, int16_t d) { m_rows->SubCalDate(y, m, d); });
    connect(cal, &frmCal::ULoadForm, this, [this] { m_cal = nullptr; });
    placeCalendar();
    cal->show();
}

void frmKikanset2::placeCalendar()
{
    if (m_cal) m_cal->move(frameGeometry().right() + 1, frameGeometry().top());
}

bool frmKikanset2::FncChkKikan()
{
    if (m_rows->endDate() >= m_rows->startDate()) return true;
    common::basModalShow::FncMsgBox(msg::kKikanWrong, common::basModalShow::vbExclamation,
                                    msg::kErrorTitle);
    return false;
}

void frmKikanset2::cmdPRClick(int index)
{
    switch (index) {
        case 0:
            run(false);
            break;
        case 1: {
            common::clsPrint pr;
            pr.SubSetPrint(this);
            break;
        }
        case 2:
            SubFrmUnload();
            break;
        case 3:
            run(true);
            break;
        default:
            break;
    }
}

void frmKikanset2::run(bool preview)
{
    if (m_busy || !FncChkKikan()) return;
    setEnabled(false);
    // The layout is made for A4 laid landscape: the target gets that paper.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = 1;
    if (preview) {
        m_preview = new common::frmPreViewMain(this);
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, m_preview);
        m_preview->SubStartDoc();
    } else {
        if (!common::basPrint3::FncPrintKill(false)) {
            setEnabled(true);
            return;
        }
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    }
    m_busy = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto* box = new frmP005(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_msgWin = box;
    box->ProPrType(preview ? 1 : 0);
    box->setWindowTitle(preview ? msg::kPreviewing : msg::kPrinting);
    box->move(pos());
    connect(box, &frmP005::CmdCancelClick, this, [this] { m_cancel = 1; });
    box->show();
    QCoreApplication::processEvents();
    m_cancel = 0;

    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.SubPrNew();
    KondtPrint::Request request;
    request.folder = RyoriDataFolder();
    request.startDate = m_rows->startDate();
    request.endDate = m_rows->endDate();
    for (int i = 1; i <= 5; ++i) request.meals[size_t(i)] = CHKTOKI[size_t(i)]->isChecked();
    request.today = QDate::currentDate();
    request.cancelled = [this] {
        QCoreApplication::processEvents();
        return m_cancel == 1;
    };
    QString failed;
    const KondtPrint::Result result = KondtPrint::FncPrintKondt(pr, request, &failed);
    if (m_msgWin) m_msgWin->SubFrmUnload();
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
    bool closeSelf = false;
    switch (result) {
        case KondtPrint::Result::Printed:
            if (m_cancel == 1) {
                // A cancel that came after the last day.
                pr.KillDoc();
                if (preview) {
                    delete m_preview.data();
                    common::PrnTarget = nullptr;
                } else {
                    closeSelf = true;
                }
            } else if (preview && m_preview) {
                m_preview->SubEndDoc();
                m_busy = false;
                m_preview->exec();
                delete m_preview.data();
                common::PrnTarget = nullptr;
            } else {
                pr.EndDoc();
                closeSelf = true;
            }
            break;
        case KondtPrint::Result::NoMeal:
        case KondtPrint::Result::NoRows:
        case KondtPrint::Result::FileError:
        case KondtPrint::Result::Cancelled:
            if (preview) {
                delete m_preview.data();
                common::PrnTarget = nullptr;
            } else if (result != KondtPrint::Result::Cancelled) {
                pr.KillDoc();
            }
            if (result == KondtPrint::Result::NoMeal)
                common::basModalShow::FncMsgBox(msg::kNoMeal, common::basModalShow::vbExclamation);
            if (result == KondtPrint::Result::NoRows)
                common::basModalShow::FncMsgBox(msg::kNoRows, common::basModalShow::vbExclamation);
            if (result == KondtPrint::Result::FileError)
                basMsg::SubFileErrMsg(msg::kCaption, failed);
            break;
    }
    m_busy = false;
    setEnabled(true);
    if (closeSelf) {
        SubFrmUnload();
        return;
    }
    raise();
}

void frmKikanset2::SubFrmUnload() { close(); }
void frmKikanset2::FrmUnload() { close(); }

void frmKikanset2::closeEvent(QCloseEvent* event)
{
    if (m_busy && event->spontaneous()) {
        event->ignore();
        return;
    }
    if (m_cal) m_cal->FrmUnload();
    m_unloaded = true;
    common::basModalShow::SubSetModalFlg(0);
    PeriodPrintDialog::closeEvent(event);
}

}  // namespace recipebook::menuprint
