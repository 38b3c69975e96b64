#include "homeledger/wizard/NaviStep.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/wizard/WizardMessages.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
constexpr Qt::WindowFlags kStepFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

KakeiboNaviStep::KakeiboNaviStep(const QString& formName, int16_t pageNo, const QString& heading,
                                 bool hasBack, bool last, int widthTwips, int heightTwips)
    : QWidget(nullptr, kStepFlags), m_widthTwips(widthTwips), m_heightTwips(heightTwips)
{
    setObjectName(formName);
    setWindowTitle(navimsg::kStepCaption);
    setAttribute(Qt::WA_DeleteOnClose, false);

    imgFormBase = new QLabel(this);
    imgFormBase->setObjectName(QStringLiteral("imgFormBase"));
    imgFormBase->setScaledContents(true);
    imgFormBase->lower();

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lblTitle = new QLabel(heading, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    lblTitle->setFont(f);
    lblPage = new QLabel(QString::number(pageNo) + QStringLiteral("/5"), this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    top->addWidget(lblTitle, 1);
    top->addWidget(lblPage);
    outer->addLayout(top);
    m_body = new QVBoxLayout;
    outer->addLayout(m_body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const QString captions[3] = {QStringLiteral("< 戻る"),
                                 last ? QStringLiteral("完了") : QStringLiteral("次へ >"),
                                 QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        b->setAutoDefault(false);
        m_cmdNavi[size_t(i)] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { CmdNaviClick(int16_t(i)); });
    }
    if (!hasBack) m_cmdNavi[0]->hide();
    outer->addLayout(buttons);
}

KakeiboNaviStep::~KakeiboNaviStep() = default;

void KakeiboNaviStep::SubShowOwned(QWidget* owner)
{
    m_owner = owner;
    if (owner) {
        // Keeps the page over its opener and out of the task bar without tying its enabled
        // state to the opener's.
        winId();
        if (owner->window()->windowHandle())
            windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

void KakeiboNaviStep::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        const QSize hint = sizeHint();
        setFixedSize(std::max(platform::ui::twipsToPixelsX(m_widthTwips), hint.width()),
                     std::max(platform::ui::twipsToPixelsY(m_heightTwips), hint.height()));
        kakeibo::SubFormCenter(this, 1);
        common::basLoadPic::SubLoadPic(imgFormBase, navimsg::kPictureFolder, navimsg::kBackPicture);
        common::basFrmDisp::SubImageScaleOne(imgFormBase);
        imgFormBase->setGeometry(rect());
        FormLoad();
    }
    QWidget::showEvent(event);
}

void KakeiboNaviStep::resizeEvent(QResizeEvent* event)
{
    imgFormBase->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void KakeiboNaviStep::CmdNaviClick(int16_t index)
{
    switch (index) {
        case 0:
            HideAndRaise(0);
            return;
        case 1:
            if (!FncNext()) return;
            HideAndRaise(1);
            return;
        case 2:
            if (FncMsgBox(navimsg::kCancelQuestion, int32_t(common::basModalShow::vbOKCancel)) !=
                common::basModalShow::vbOK)
                return;
            HideAndRaise(2);
            return;
        default:
            return;
    }
}

void KakeiboNaviStep::HideAndRaise(uint8_t mode)
{
    hide();
    emit HideForm(mode, 0, QString(), 0, QString());
}

void KakeiboNaviStep::UserClose() { HideAndRaise(0); }

void KakeiboNaviStep::Unload()
{
    if (!m_loaded) return;
    m_closingByCode = true;
    close();
    m_closingByCode = false;
}

void KakeiboNaviStep::closeEvent(QCloseEvent* event)
{
    if (!m_closingByCode && m_loaded) {
        // The windows have no close box: a close here came from the user's keyboard.
        event->ignore();
        UserClose();
        return;
    }
    event->accept();
    if (!m_loaded) return;
    m_loaded = false;
    emit ULoadForm();
    // Unloaded: no longer counted among the wizard's windows while the deletion waits.
    setObjectName(QString());
    deleteLater();
}

}  // namespace homeledger
