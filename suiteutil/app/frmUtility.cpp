#include "suiteutil/app/frmUtility.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/familyctl/ComFamily.h"
#include "suiteutil/app/TakeOverDriver.h"
#include "suiteutil/app/UtilityForms.h"
#include "suiteutil/app/UtilityPictures.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil {
namespace {

const QString kLabels[6] = {
    QStringLiteral("「Lumora」の共通のﾃﾞｰﾀとして個人の登録をしておくと便利です。"),
    QStringLiteral("データのバックアップ/リカバリをおこないます。　　     "
                   "バックアップしておけばデータファイルが破壊されたり削除されたりしても、"
                   "データを元に戻すことができます。"),
    QStringLiteral(
        "「Lumora」の旧ﾊﾞｰｼﾞｮﾝのインストールフォルダを指定し、データをVer.６に読み込みます。"),
    QStringLiteral("お使いの「Lumora」のバージョン情報を表示します。"),
    QStringLiteral("家計簿、住所録を削除します。"),
    QStringLiteral("Quillane５、Quillane６の住所録ファイルを、　　　　　　"
                   "「Lumora６」の住所録に読み込みます。"),
};
// From top to bottom.
const int kOrder[6] = {0, 1, 2, 5, 4, 3};

// A plain line is drawn in its palette's window-text colour; a palette costs no style sheet
// polish.
void setLineColour(QFrame* line, const QColor& colour)
{
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText, colour);
    line->setPalette(pal);
}

}  // namespace

QSize frmUtility::buttonFaceSize()
{
    return common::ui::twipsRect(0, 0, 1005, 915).size() - QSize(8, 8);
}

frmUtility::frmUtility(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmUtility"));
    setWindowTitle(QStringLiteral("ユーティリティ"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(178, 218, 255));
    setPalette(pal);
    using common::ui::twipsRect;
    setFixedSize(twipsRect(0, 0, 6900, 7140).size());
    const QRect button = twipsRect(0, 0, 1005, 915);
    const int gap = twipsRect(0, 0, 0, 120).height();
    const int left = twipsRect(0, 0, 240, 0).width();
    int top = twipsRect(0, 0, 0, 240).height();
    for (int row = 0; row < 6; ++row) {
        const int i = kOrder[row];
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("cmdSyori_%1").arg(i));
        b->setGeometry(left, top, button.width(), button.height());
        b->setIcon(pictures::FncButtonFace(i, buttonFaceSize()));
        b->setIconSize(buttonFaceSize());
        b->setAutoRaise(false);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdSyori_Click(i); });
        m_cmdSyori[size_t(i)] = b;
        auto* l = new QLabel(kLabels[i], this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(i));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const int lx = left + button.width() + left;
        l->setGeometry(lx, top, width() - lx - left, button.height());
        m_lbl[size_t(i)] = l;
        top += button.height() + gap;
    }
    auto* dark = new QFrame(this);
    dark->setObjectName(QStringLiteral("linDark"));
    dark->setFrameShape(QFrame::HLine);
    setLineColour(dark, QColor(128, 128, 128));
    dark->setGeometry(left, top, width() - 2 * left, 1);
    auto* white = new QFrame(this);
    white->setObjectName(QStringLiteral("linWhite"));
    white->setFrameShape(QFrame::HLine);
    setLineColour(white, Qt::white);
    white->setGeometry(left, top + 1, width() - 2 * left, 1);
    m_cmdEdit = new QPushButton(QStringLiteral("閉じる"), this);
    m_cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    const QRect close = twipsRect(0, 0, 1200, 375);
    m_cmdEdit->setGeometry(width() - left - close.width(),
                           top + (height() - top - close.height()) / 2, close.width(),
                           close.height());
    connect(m_cmdEdit, &QPushButton::clicked, this, &QWidget::close);
    m_family = new platform::familyctl::ComFamily(this);
    m_family->setObjectName(QStringLiteral("ComFamily"));
}

frmUtility::~frmUtility() = default;

void frmUtility::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        utilityForms().Add(this);
    }
    QWidget::showEvent(event);
}

void frmUtility::FrmUnLoad(int16_t& pCancel) const
{
    pCancel = (common::basModalShow::FncGetModalFlg() == 1 || !isEnabled()) ? 1 : 0;
}

void frmUtility::cmdSyori_Click(int index)
{
    switch (index) {
        case 0:
            m_family->setComFolder(utility().ComFolder());
            m_family->setOrbFolder(utility().OrbFolder());
            m_family->FamilyEdit(this, 1);
            break;
        case 1: {
            QWidget* backup = common::WindowRegistry::Create(QStringLiteral("frmBackup"), this);
            if (!backup) break;
            m_backup = backup;
            backup->setAttribute(Qt::WA_DeleteOnClose);
            backup->setWindowFlag(Qt::Window);
            connect(backup, &QObject::destroyed, this, &frmUtility::EvtfrmBackup_UloadForm);
            setEnabled(false);
            backup->setEnabled(true);
            backup->show();
            break;
        }
        case 2: {
            if (m_driver) break;
            TakeOverDriver* driver =
                common::WindowRegistry::CreateAs<TakeOverDriver>(QStringLiteral("frmDataConv0"));
            if (!driver) break;
            m_driver = driver;
            connect(driver, &TakeOverDriver::UnloadForm, this,
                    &frmUtility::EvtfrmDataConv0_UnloadForm);
            driver->SubCvtStart(0);
            break;
        }
        case 3:
            openModal(QStringLiteral("frmVersion"));
            break;
        case 4:
            openModal(QStringLiteral("frmDataDel"));
            break;
        case 5:
            openModal(QStringLiteral("frmCvtQuill"));
            break;
        default:
            break;
    }
}

void frmUtility::openModal(const QString& formName)
{
    QWidget* w = common::WindowRegistry::Create(formName, this);
    if (!w) return;
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->exec();
        delete dialog;
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void frmUtility::EvtfrmBackup_UloadForm()
{
    m_backup = nullptr;
    setEnabled(true);
}

void frmUtility::EvtfrmDataConv0_UnloadForm()
{
    if (m_driver) m_driver->deleteLater();
    m_driver = nullptr;
}

void frmUtility::closeEvent(QCloseEvent* event)
{
    int16_t cancel = 0;
    FrmUnLoad(cancel);
    if (cancel == 1) {
        event->ignore();
        return;
    }
    if (m_driver) {
        TakeOverDriver* driver = m_driver;
        m_driver = nullptr;
        driver->close();
        driver->deleteLater();
    }
    QWidget::closeEvent(event);
    if (m_unloaded) return;
    m_unloaded = true;
    utilityForms().Remove(objectName());
    emit ULoadForm();
}

}  // namespace suiteutil
