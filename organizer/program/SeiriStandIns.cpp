#include "organizer/program/SeiriStandIns.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basOrbForm.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/basMDBIoOrb.h"
#include "platform/flexgrid/FlexGrid.h"

namespace organizer {

namespace cc = common::cards;

namespace {
frmMain* mainWindow() { return qobject_cast<frmMain*>(cc::cardForms().MainForm.data()); }

const char* const kBoxWords[3] = {"Mochimono", "Kiroku", "Kinkoban"};
}  // namespace

frmListStandIn::frmListStandIn(QWidget* parent) : ListWindowBase(parent)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(QStringLiteral("一覧"));
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setRows(1);
    m_grid->setCols(2);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("lblCount"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_counter);
    layout->addWidget(m_grid);
    resize(600, 400);
    m_timAdvice.setObjectName(QStringLiteral("timAdvice"));
    m_timAdvice.setSingleShot(true);
    m_timAdvice.setInterval(1000);
    connect(&m_timAdvice, &QTimer::timeout, this, &frmListStandIn::showAdvice);

    cc::CardsState& s = cc::cards();
    s.CardNotifier = std::make_shared<cc::cCard>();
    s.ListNotifier = std::make_shared<cc::cList>();
    s.ListNotifier->Add(this);
    cc::cardForms().Forms.Add(this);
}

frmListStandIn::~frmListStandIn() { cc::cardForms().Forms.Remove(objectName()); }

void frmListStandIn::ListNotify(int16_t& shori, QString& /*no*/)
{
    if (shori == 2) {
        const cc::CardState& card = cc::cardState();
        m_counter->setText(
            QStringLiteral("%1 / %2").arg(card.ListRow + 1).arg(card.ListLastRow + 1));
    }
}

void frmListStandIn::ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow)
{
    if (flag != 1 || selNo != 1) return;
    m_highLight = 1;
    m_grid->setRow(gridRow);
    m_grid->ShowCell(gridRow, 0);
}

void frmListStandIn::PROSlelctTab(int16_t tab)
{
    if (tab == -1) tab = cc::basIniIO::FncGetCardTab(QStringLiteral("Dozuzaroz"));
    if (tab < 0 || tab > 2) tab = 0;
    frmMain* main = mainWindow();
    if (!main) return;
    if (m_box >= 0 && m_box != tab && !main->FNCFrmUnLoad(1)) return;
    m_box = tab;
    main->PROSelelct(tab);
    main->PROSelelctSub(cc::basIniIO::FncGetCardTab(QString::fromLatin1(kBoxWords[tab])));
    m_visibleMode = 1;
}

void frmListStandIn::FrmUnload(int16_t& cancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        cancel = 1;
        return;
    }
    close();
    cancel = 0;
}

void frmListStandIn::startAdviceTimer() { m_timAdvice.start(); }

void frmListStandIn::showAdvice()
{
    if (cc::basIniIO::FncGetAdviceFlg() != 0) return;
    QWidget* advice = common::WindowRegistry::Create(QStringLiteral("frmAdvice"), this);
    if (!advice) return;
    advice->setAttribute(Qt::WA_DeleteOnClose);
    advice->setWindowModality(Qt::ApplicationModal);
    advice->show();
}

void frmListStandIn::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    frmMain* main = mainWindow();
    if (main && main->isVisible() && main->VisibleMode() == 1) {
        hide();
        event->ignore();
        return;
    }
    m_unloaded = true;
    m_timAdvice.stop();
    cc::cardForms().Forms.Remove(objectName());
    if (main) main->close();
    event->accept();
    Q_EMIT ULoadForm();
}

}  // namespace organizer
