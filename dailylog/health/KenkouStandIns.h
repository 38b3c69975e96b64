#pragma once

class QWidget;

// The health graph and the health print windows until the graph area provides them: a small
// window that names what it stands for and shows what the view handed it (the properties
// ProName/ProNm, ProKenkouSeqCd/ProCd, ProYear and ProMonth), so the hand-over can be seen and
// tested.
namespace dailylog::health {

QWidget* createKenkouGraphStandIn(QWidget* parent);
QWidget* createPrintKenkouStandIn(QWidget* parent);

}  // namespace dailylog::health
