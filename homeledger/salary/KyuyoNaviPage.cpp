/*
 * Builds the common frame of the wizard dialogs and leaves the middle and the reaction to the
 * buttons to the derived page. The constructor creates the heading, an empty body layout and the
 * button row, so a derived constructor can fill body() at once. A click then reaches naviClicked
 * with the button's index. Activation passes the page's object name to SubFormEnable, and a close
 * is accepted and then announced through ULoadForm.
 */
#include "homeledger/salary/KyuyoNaviPage.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basLoadPic.h"
#include "homeledger/app/KakeiCombos.h"

namespace homeledger::salary {

KyuyoNaviPage::KyuyoNaviPage(const QString& formName, const QString& page, const QString& title,
                             bool hasBack, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("給与明細の設定ウイザード"));
    // Closing destroys the page, so a pointer to it must not be used afterwards; hiding keeps the
    // page and its widgets.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgFormBase"));
    common::basLoadPic::SubLoadPic(picture, QStringLiteral("Def/Picture/Wizard/"),
                                   QStringLiteral("KAKEWIZARD.bmp"));
    head->addWidget(picture);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
    heading->setAlignment(Qt::AlignCenter);
    head->addWidget(heading, 1);
    top->addLayout(head);
    m_body = new QVBoxLayout;
    top->addLayout(m_body, 1);
    auto* bottom = new QHBoxLayout;
    auto* lblPage = new QLabel(page, this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setStyleSheet(QStringLiteral("font-weight: bold"));
    bottom->addWidget(lblPage);
    bottom->addStretch();
    const char* texts[] = {"< 戻る", "次へ >", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(texts[i]), this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        m_navi[size_t(i)] = b;
        bottom->addWidget(b);
        // The index is captured by value: 0 is back, 1 next, 2 cancel. The virtual call happens at
        // click time, when the derived object is complete.
        connect(b, &QPushButton::clicked, this, [this, i] { naviClicked(i); });
    }
    m_navi[0]->setVisible(hasBack);
    top->addLayout(bottom);
    resize(453, 349);  // 6795 x 5235 twips
    // 500 twips right of and below the centred place, so the list behind stays in sight.
    kakeibo::SubFormCenter(this, 1);
    // The offset builds on pos(), so it has to follow the centring; at 15 twips to the pixel, 500
    // twips are 33.3, taken as 33.
    move(pos() + QPoint(33, 33));
}

bool KyuyoNaviPage::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isVisible())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
    return QDialog::event(e);
}

void KyuyoNaviPage::closeEvent(QCloseEvent* e)
{
    e->accept();
    emit ULoadForm();
}

}  // namespace homeledger::salary
