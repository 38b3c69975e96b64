#include "socialbook/app/frmOtukiai.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/ui/basModalShow.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook {
namespace {

QString kindName(int16_t kind)
{
    switch (kind) {
        case 1:
            return QStringLiteral("いただき物");
        case 2:
            return QStringLiteral("おくり物");
        default:
            return QStringLiteral("住所録");
    }
}

}  // namespace

frmOtukiai::frmOtukiai(QWidget* parent) : OtukiaiWindow(parent)
{
    setObjectName(QStringLiteral("frmOtukiai"));
    auto* layout = new QVBoxLayout(this);
    m_lblKind = new QLabel(this);
    m_lblKind->setObjectName(QStringLiteral("lblSubTabNm"));
    layout->addWidget(m_lblKind);
    resize(640, 480);
}

void frmOtukiai::GetTab(int16_t index)
{
    m_kind = index >= 0 && index <= 2 ? index : 0;
    static const int16_t kinds[3] = {101, 103, 102};
    common::cards::cardState().CardType = kinds[m_kind];
}

int16_t frmOtukiai::FncFrmUnLoad(int16_t flag)
{
    Q_UNUSED(flag);
    return common::basModalShow::FncGetModalFlg() == 1 ? 0 : -1;
}

void frmOtukiai::ShowCard()
{
    setWindowTitle(msg::kAppTitle + QStringLiteral("(") + kindName(m_kind) +
                   QStringLiteral(" カード)"));
    m_lblKind->setText(kindName(m_kind));
    markLoaded();
    m_visibleMode = 1;
    show();
}

}  // namespace socialbook
