#include "homeledger/masters/frmKouzaHurikae.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

frmKouzaHurikae::frmKouzaHurikae(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKouzaHurikae"));
    setWindowTitle(QStringLiteral("口座振替"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        cmb[size_t(i)] = new QComboBox(this);
        cmb[size_t(i)]->setObjectName(QStringLiteral("cmb_%1").arg(i));
        lblKouzaNm[size_t(i)] = new QLabel(this);
        lblKouzaNm[size_t(i)]->setObjectName(QStringLiteral("lblKouzaNm_%1").arg(i));
        lblKouzaNm[size_t(i)]->hide();
        grid->addWidget(new QLabel(QStringLiteral("口座"), this), i * 2, 0);
        grid->addWidget(cmb[size_t(i)], i * 2, 1);
        grid->addWidget(lblKouzaNm[size_t(i)], i * 2, 1);
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("から") : QStringLiteral("へ"), this),
                        i * 2, 2);
    }
    lblKaiyaku = new QLabel(this);
    lblKaiyaku->setObjectName(QStringLiteral("lblKaiyaku"));
    lblKaiyaku2 = new QLabel(this);
    lblKaiyaku2->setObjectName(QStringLiteral("lblKaiyaku2"));
    lblKaiyaku->hide();
    lblKaiyaku2->hide();
    grid->addWidget(lblKaiyaku, 1, 1);
    grid->addWidget(lblKaiyaku2, 3, 1);
    btn[0] = new QPushButton(QStringLiteral("OK"), this);
    btn[0]->setObjectName(QStringLiteral("btn_0"));
    btn[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    btn[1]->setObjectName(QStringLiteral("btn_1"));
    grid->addWidget(btn[0], 4, 1);
    grid->addWidget(btn[1], 4, 2);
    connect(btn[0], &QPushButton::clicked, this, &frmKouzaHurikae::onOk);
    connect(btn[1], &QPushButton::clicked, this, [this] {
        answer(QString(), QString(), -1, -1);
        accept();
    });
}

frmKouzaHurikae::~frmKouzaHurikae() { DlgForms().Remove(objectName()); }

void frmKouzaHurikae::SetMode(int pKouzaMode, int pTekiyoCode, int pKouzaCode, int pKouzaCode2)
{
    m_mode = int16_t(pKouzaMode);
    m_item = pTekiyoCode;
    const bool keep = m_mode == 1 || m_item == 5;
    m_first = int16_t(keep ? pKouzaCode : pKouzaCode2);
    m_second = int16_t(keep ? pKouzaCode2 : pKouzaCode);
    if (m_filled) fill();
}

void frmKouzaHurikae::showEvent(QShowEvent* event)
{
    if (!m_filled) fill();
    QDialog::showEvent(event);
}

void frmKouzaHurikae::fill()
{
    m_filled = true;
    for (QComboBox* c : cmb) {
        c->clear();
        kakeibo::SubSetKouzaCombo(3, c, 1, 0);
        c->setCurrentIndex(-1);
    }
    const auto place = [](QComboBox* combo, QLabel* closed, int16_t code) {
        if (code == 0) return;
        const int at = combo->findData(int(code));
        if (at >= 0) {
            combo->setCurrentIndex(at);
        } else {
            closed->setText(kakeibo::FncGetKouzaNm(code, 0) + QStringLiteral("(解約済)"));
            closed->show();
        }
    };
    if (m_mode == 1) {
        const int at = cmb[0]->findData(int(m_first));
        const QString fixed = at >= 0
                                  ? cmb[0]->itemText(at)
                                  : kakeibo::FncGetKouzaNm(m_first, 0) + QStringLiteral("(解約済)");
        const size_t side = m_item == 5 ? 0 : 1;
        cmb[side]->hide();
        lblKouzaNm[side]->setText(fixed);
        lblKouzaNm[side]->show();
        if (side == 0)
            place(cmb[1], lblKaiyaku2, m_second);
        else
            place(cmb[0], lblKaiyaku, m_second);
    } else {
        place(cmb[0], lblKaiyaku, m_first);
        place(cmb[1], lblKaiyaku2, m_second);
    }
    DlgForms().Add(this);
}

void frmKouzaHurikae::answer(QString name1, QString name2, int16_t code1, int16_t code2)
{
    if (auto* receiver = dynamic_cast<Kouza2Receiver*>(m_form.data()))
        receiver->Kouza2Notify(name1, name2, code1, code2);
    Q_EMIT Kouza2Notify(name1, name2, code1, code2);
    m_form = nullptr;
}

void frmKouzaHurikae::onOk()
{
    const auto side = [this](size_t i, QString& name, int16_t& code) {
        if (m_mode == 1 && lblKouzaNm[i]->isVisibleTo(this) && !cmb[i]->isVisibleTo(this)) {
            name = lblKouzaNm[i]->text();
            code = m_first;
            return;
        }
        if (cmb[i]->currentIndex() >= 0) {
            name = cmb[i]->currentText();
            code = int16_t(cmb[i]->currentData().toInt());
        }
    };
    QString name1, name2;
    int16_t code1 = 0, code2 = 0;
    side(0, name1, code1);
    side(1, name2, code2);
    answer(name1, name2, code1, code2);
    accept();
}

}  // namespace homeledger
