/*
 * Asks for a multiplying factor in a small fixed-size dialog and passes a checked value on by
 * signal. Leaving the box blank puts a zero in it; the calculate button reads the text, tests its
 * range and either keeps the dialog open or emits the factor and accepts. Accepting and rejecting
 * both end in done, which announces the closing.
 */
#include "recipebook/cards/frmC015.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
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
    // The factor reads through the suite's number reader, however it comes: full-width digits
    // are taken and a comma is its decimal point; what is no number is told naming the factor
    // and stays for correcting, never read as the digits around it.
    common::numberbox::SubNumberBox(txtKeisu, QStringLiteral("係数"),
                                    common::numberbox::NumberKind::Decimal);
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
    // A blank box becomes 0 as it loses the focus, which onCalc still turns down by its range
    // test. The event then goes on to the base class instead of being swallowed here.
    if (watched == txtKeisu && event->type() == QEvent::FocusOut &&
        txtKeisu->text().trimmed().isEmpty())
        txtKeisu->setText(QStringLiteral("0"));
    return QDialog::eventFilter(watched, event);
}

void frmC015::onCalc()
{
    double value = 0;
    const auto read = common::numberbox::FncReadBox(txtKeisu, value, QStringLiteral("メッセージ"));
    if (read == common::numberbox::Read::Refused) {
        txtKeisu->setFocus();
        return;
    }
    // Zero is out and ten is in: 0.5 and 10 pass, 0 and 10.5 get the message. The negated form
    // also turns down a NaN.
    if (read == common::numberbox::Read::Empty || !(value > 0 && value <= 10)) {
        common::basModalShow::FncMsgBox(
            QStringLiteral("係数には １０以下で０より大きい値を入力して下さい"),
            common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation,
            QStringLiteral("メッセージ"));
        txtKeisu->clear();
        return;
    }
    // The signal takes a non-const reference, so it needs a named float. Directly connected slots
    // run before accept, while the dialog is still open.
    float keisu = float(value);
    Q_EMIT KanzanClick(keisu);
    accept();
}

void frmC015::done(int result)
{
    // The base class hides the dialog first, so directly connected receivers of ULoadForm find it
    // already closed.
    QDialog::done(result);
    Q_EMIT ULoadForm();
}

}  // namespace recipebook::cards
