/*
 * Builds the window for a form name and gives the fallback dialogs their closing behaviour.
 * FncCreate asks the window registry first and makes a dialog of its own when that yields null, so
 * a registered window takes precedence over the ones here. A dialog made here closes through
 * closeEvent, which raises ULoadForm and then lets Qt delete the object; the item editor's version
 * notifies CHimoku before that.
 */
#include "homeledger/wizard/NaviWindows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/CHimoku.h"

namespace homeledger::naviwindows {

namespace {
QString captionOf(const QString& formName)
{
    if (formName == QLatin1String("frmKouzaSet")) return QStringLiteral("口座設定");
    if (formName == QLatin1String("frmCreditSet")) return QStringLiteral("クレジット登録");
    if (formName == QLatin1String("frmKyuyoNameList")) return QStringLiteral("給与明細一覧表");
    if (formName == QLatin1String("frmJidou")) return QStringLiteral("自動記入");
    if (formName == QLatin1String("frmHimoku")) return QStringLiteral("費目一覧");
    // An unlisted form name serves as its own caption, so the title is not blank.
    return formName;
}
}  // namespace

QWidget* FncCreate(const QString& formName)
{
    if (QWidget* w = common::WindowRegistry::Create(formName)) return w;
    if (formName == QLatin1String("frmHimoku")) return new HimokuStandIn;
    return new NaviStandIn(formName, captionOf(formName));
}

NaviStandIn::NaviStandIn(const QString& formName, const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(formName);
    setWindowTitle(caption);
    // The dialog deletes itself on close, so it must be created with new and a caller should hold
    // it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(caption, this));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    if (formName == QLatin1String("frmCreditSet")) {
        auto* btn2 = new QPushButton(QStringLiteral("選択ﾓｰﾄﾞへ"), this);
        btn2->setObjectName(QStringLiteral("btn2"));
        layout->addWidget(btn2);
    }
}

void NaviStandIn::closeEvent(QCloseEvent* event)
{
    // QDialog's own handler is not called; the close is accepted unconditionally and ULoadForm
    // goes out while the object still exists.
    event->accept();
    emit ULoadForm();
}

HimokuStandIn::HimokuStandIn()
    : NaviStandIn(QStringLiteral("frmHimoku"), captionOf(QStringLiteral("frmHimoku")))
{
}

void HimokuStandIn::closeEvent(QCloseEvent* event)
{
    int16_t syori = 4;
    QString message;
    int16_t tekiyou = 0;
    int32_t c0 = 0, c1 = 0, c2 = 0;
    QString tani;
    int16_t pack = 0, pull = 0;
    CHimoku().Notify(objectName(), syori, message, tekiyou, c0, c1, c2, tani, pack, pull);
    // The base handler runs last, so the item notification precedes ULoadForm.
    NaviStandIn::closeEvent(event);
}

}  // namespace homeledger::naviwindows
