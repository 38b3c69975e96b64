#include "recipebook/cards/frmC015.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/basModalShow.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/CardMessages.h"

namespace recipebook::cards {

frmC015::frmC015(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmC015"));
    setWindowTitle(QStringLiteral("分量一括換算"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(260, 120);
    auto* l1 = new QLabel(QStringLiteral("表示中の材料表の分量を"), this);
    l1->setGeometry(16, 10, 230, 20);
    txtKeisu = new QLineEdit(this);
    txtKeisu->setObjectName(QStringLiteral("txtKeisu"));
    txtKeisu->setAlignment(Qt::AlignRight);
    txtKeisu->setMaxLength(5);
    txtKeisu->setGeometry(16, 36, 70, 22);
    txtKeisu->installEventFilter(this);
    auto* l2 = new QLabel(QStringLiteral("倍に変換します。"), this);
    l2->setGeometry(92, 38, 150, 20);
    auto* calc = new QPushButton(QStringLiteral("計算"), this);
    calc->setObjectName(QStringLiteral("cmdEdit_10"));
    calc->setGeometry(40, 76, 80, 28);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_4"));
    cancel->setGeometry(136, 76, 90, 28);
    connect(calc, &QPushButton::clicked, this, &frmC015::onCalc);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmC015::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtKeisu) {
        if (event->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(event)->text();
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isDigit() && t.at(0) != u'.')
                return true;
        } else if (event->type() == QEvent::FocusOut && txtKeisu->text().trimmed().isEmpty()) {
            txtKeisu->setText(QStringLiteral("0"));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmC015::onCalc()
{
    const QString text = txtKeisu->text().trimmed();
    const double value = platform::vb::Val(text);
    bool whole = false;
    text.toDouble(&whole);
    // A second point would leave a text that is no number: refused like a value out of range.
    if (!whole || !(value > 0 && value <= 10)) {
        common::basModalShow::FncMsgBox(
            QStringLiteral("係数には １０以下で０より大きい値を入力して下さい"),
            common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation,
            QStringLiteral("メッセージ"));
        txtKeisu->clear();
        return;
    }
    float keisu = float(value);
    Q_EMIT KanzanClick(keisu);
    accept();
}

void frmC015::done(int result)
{
    QDialog::done(result);
    Q_EMIT ULoadForm();
}

}  // namespace recipebook::cards
