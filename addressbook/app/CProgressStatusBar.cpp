/*
 * Shows a percentage bar while a long job runs, and two panes with the shown and the total record
 * counts. A job calls BeginProgress, SetProgress and EndProgress in that order. FollowCounts is
 * called once to tie the panes to a model, whose signals then keep them current.
 */
#include <QAbstractItemModel>
#include <QLabel>
#include <QProgressBar>

#include "addressbook/app/CAddressbookFrame.h"

namespace addressbook {

CProgressStatusBar::CProgressStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("CProgressStatusBar"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progress"));
    m_bar->setRange(0, 100);
    m_bar->setMaximumWidth(200);
    m_bar->hide();
    addPermanentWidget(m_bar);
    m_shown = new QLabel(this);
    m_shown->setObjectName(QStringLiteral("paneShown"));
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("paneTotal"));
    for (QLabel* pane : {m_shown, m_total}) {
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        // Wide enough for six digits plus 8 pixels, so the panes keep their width as the counts
        // change.
        pane->setMinimumWidth(
            pane->fontMetrics().horizontalAdvance(QStringLiteral("抽出件数: 000000")) + 8);
        addPermanentWidget(pane);
    }
}

void CProgressStatusBar::BeginProgress(const QString& text)
{
    showMessage(text);
    m_bar->setValue(0);
    m_bar->show();
}

void CProgressStatusBar::SetProgress(int percent) { m_bar->setValue(percent); }

void CProgressStatusBar::EndProgress()
{
    m_bar->hide();
    clearMessage();
}

void CProgressStatusBar::UpdateCounts(int shown, int total)
{
    m_shown->setText(QStringLiteral("抽出件数: %1").arg(shown));
    m_total->setText(QStringLiteral("総件数: %1").arg(total));
}

void CProgressStatusBar::FollowCounts(QAbstractItemModel* shown, std::function<int()> total)
{
    // The total is asked for again at each signal, so the function must stay callable as long as
    // the model lives.
    const auto update = [this, shown, total] { UpdateCounts(shown->rowCount(), total()); };
    connect(shown, &QAbstractItemModel::modelReset, this, update);
    connect(shown, &QAbstractItemModel::layoutChanged, this, update);
    connect(shown, &QAbstractItemModel::rowsInserted, this, update);
    connect(shown, &QAbstractItemModel::rowsRemoved, this, update);
    // The model sends no signal for rows it already has, so the first counts are set here.
    update();
}

}  // namespace addressbook
