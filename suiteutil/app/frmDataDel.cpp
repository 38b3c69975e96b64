#include "suiteutil/app/frmDataDel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"

namespace suiteutil {

frmDataDel::frmDataDel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDataDel"));
    setWindowTitle(QStringLiteral("データ削除"));
    setMinimumSize(common::ui::twipsRect(0, 0, 3000, 2400).size());
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("削除する機能を選んでください"), this));
    auto* frame = new QGroupBox(QStringLiteral("機能"), this);
    frame->setObjectName(QStringLiteral("fraKinou"));
    auto* options = new QVBoxLayout(frame);
    const QString captions[2] = {QStringLiteral("家計簿"), QStringLiteral("住所録")};
    for (int i = 0; i < 2; ++i) {
        m_optKinou[i] = new QRadioButton(captions[i], frame);
        m_optKinou[i]->setObjectName(QStringLiteral("optKinou_%1").arg(i));
        options->addWidget(m_optKinou[i]);
    }
    m_optKinou[0]->setChecked(true);
    lay->addWidget(frame);
    auto* row = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* next = new QPushButton(QStringLiteral("次へ"), this);
    next->setObjectName(QStringLiteral("cmdEdit_1"));
    cancel->setAutoDefault(false);
    next->setAutoDefault(false);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(next);
    lay->addLayout(row);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(next, &QPushButton::clicked, this, [this] {
        const QString name = m_optKinou[0]->isChecked() ? QStringLiteral("frmKakeiboDel")
                                                        : QStringLiteral("frmAddressDel");
        QWidget* w = common::WindowRegistry::Create(name, this);
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->exec();
            delete dialog;
        } else {
            delete w;
        }
    });
}

void frmDataDel::showEvent(QShowEvent* event)
{
    common::basFormResize::SubFormCenter(this, 0);
    QDialog::showEvent(event);
}

}  // namespace suiteutil
