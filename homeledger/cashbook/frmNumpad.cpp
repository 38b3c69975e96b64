/*
 * Builds up a number as text from button presses and hands it to the BaseNotify subscribers when
 * OK is clicked. The text in txtAtai is the only copy of the number: SetValue starts it, press
 * edits it and value reads it.
 */
#include "homeledger/cashbook/frmNumpad.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/BaseNotify.h"

namespace homeledger {

frmNumpad::frmNumpad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNumpad"));
    setWindowTitle(QStringLiteral("電卓"));
    auto* grid = new QGridLayout(this);
    txtAtai = new QLineEdit(this);
    txtAtai->setObjectName(QStringLiteral("txtAtai"));
    txtAtai->setReadOnly(true);
    txtAtai->setAlignment(Qt::AlignRight);
    grid->addWidget(txtAtai, 0, 0, 1, 3);
    const QStringList keys = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "-", "C"};
    for (int i = 0; i < keys.size(); ++i) {
        auto* b = new QPushButton(keys[i], this);
        b->setObjectName(keys[i] == "C"   ? QStringLiteral("cmdClear")
                         : keys[i] == "-" ? QStringLiteral("cmdMinus")
                                          : QStringLiteral("cmdNum_") + keys[i]);
        connect(b, &QPushButton::clicked, this, [this, k = keys[i]] { press(k); });
        grid->addWidget(b, 1 + i / 3, i % 3);
    }
    auto* back = new QPushButton(QStringLiteral("BS"), this);
    back->setObjectName(QStringLiteral("cmdBack"));
    connect(back, &QPushButton::clicked, this, [this] { txtAtai->backspace(); });
    grid->addWidget(back, 5, 0);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    grid->addWidget(ok, 5, 1, 1, 2);
    // The pad is hidden before the subscribers run, so it does not cover what they show. They
    // receive the object name as the sender and the text as it stands, which can be empty or a
    // lone minus.
    connect(ok, &QPushButton::clicked, this, [this] {
        QString text = value();
        hide();
        common::BaseNotify().Notify(objectName(), text);
        accept();
    });
}

void frmNumpad::SetValue(const QString& atai, int16_t textLen)
{
    // The limit applies to digits pressed later; a longer starting number is shown uncut.
    TextLen = textLen > 0 ? textLen : 9;
    txtAtai->setText(atai);
}

QString frmNumpad::value() const { return txtAtai->text(); }

void frmNumpad::press(const QString& key)
{
    QString t = txtAtai->text();
    if (key == QLatin1String("C")) {
        t.clear();
    } else if (key == QLatin1String("-")) {
        if (t.isEmpty()) t = key;
    } else {
        // The minus sign does not use up a digit: with TextLen 3, "-12" still takes one more,
        // while "-123" takes none.
        const int digits = int(t.size()) - (t.startsWith(QLatin1Char('-')) ? 1 : 0);
        if (digits < TextLen) t += key;
    }
    txtAtai->setText(t);
}

}  // namespace homeledger
