/*
 * Offers the three settings editors of the environmental book as buttons, each opened by its
 * registered form name, with a fourth button to close. The dialog enters DlgForms when shown and
 * holds the other windows while it is active; closeEvent undoes both, once, under m_closed.
 */
#include "homeledger/ecobook/frmKankyoSet.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"

namespace homeledger {

frmKankyoSet::frmKankyoSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKankyoSet"));
    setWindowTitle(QStringLiteral("環境家計簿の設定"));
    auto* column = new QVBoxLayout(this);
    const char* captions[4] = {"容器包装", "ﾘｻｲｸﾙ種類", "集計の設定", "閉じる"};
    // 0 to 2 index straight into forms[] in Cmd_Click, while 99 lies outside it and means close.
    const int indexes[4] = {0, 1, 2, 99};
    for (int i = 0; i < 4; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(indexes[i]));
        column->addWidget(Cmd[size_t(i)]);
        connect(Cmd[size_t(i)], &QPushButton::clicked, this,
                [this, idx = indexes[i]] { Cmd_Click(idx); });
    }
}

frmKankyoSet::~frmKankyoSet()
{
    // Covers deletion without a close; after closeEvent the entry is already gone.
    if (!m_closed) DlgForms().Remove(objectName());
}

void frmKankyoSet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DlgForms().Add(this);
}

void frmKankyoSet::Cmd_Click(int index)
{
    if (index == 99) {
        close();
        return;
    }
    static const char* forms[3] = {"frmPackSet", "frmRecycleSet", "frmKankyoSyukeiSet"};
    QWidget* w = common::WindowRegistry::Create(QString::fromLatin1(forms[index]), this);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setProperty("hensyu", 1);
    if (index == 0) {
        w->setProperty("SetForm", QVariant::fromValue<QObject*>(TabForms().Item(int16_t(1))));
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        return;
    }
    w->setWindowFlag(Qt::Window);
    // The editor deletes itself on close, and its destroyed signal is what gives the hub its input
    // back.
    connect(w, &QObject::destroyed, this, [this] { setEnabled(true); });
    w->show();
    // Disabling a widget also disables its children, so an editor parented to the hub has to be
    // enabled after this, not before.
    setEnabled(false);
    w->setEnabled(true);
}

bool frmKankyoSet::event(QEvent* event)
{
    // While the hub is the active window it stands as a modal dialog: the other visible windows
    // wait. A hub that is itself waiting for one of its editors leaves them as they are.
    if (event->type() == QEvent::WindowActivate && !m_closed && isVisible() && isEnabled())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
    return QDialog::event(event);
}

void frmKankyoSet::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        // Set before the cleanup, so that an activation arriving meanwhile cannot hold the other
        // windows again.
        m_closed = true;
        DlgForms().AllClose(objectName());
        DlgForms().Remove(objectName());
        common::basUniChgAnsi::SubFormEnable(objectName(), true);
        basKakei::SubMainForeground();
    }
    QDialog::closeEvent(event);
}

}  // namespace homeledger
