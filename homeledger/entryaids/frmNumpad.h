#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

#include "common/numpad/NumpadCalc.h"

class QLabel;
class QPushButton;

// Its own namespace: the ledger windows know it only by its form name.
namespace homeledger::aids {

using common::NumpadCalc;

// The calculator "電卓" of the ledger windows. The opener sets atai (the starting value),
// TextLen (the most characters before the point) and possibly ProDispFlag (non-zero keeps the
// window open after "記入"), subscribes itself to common::BaseNotify() and shows the window
// modeless; "記入" and Enter send the readout to the subscribers (source "Numpad_frm").
class frmNumpad : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString atai READ readout WRITE setAtai)
    Q_PROPERTY(int TextLen READ textLen WRITE setTextLen)
    Q_PROPERTY(int ProDispFlag READ proDispFlag WRITE setProDispFlag)
public:
    static inline const QString kFormName = QStringLiteral("frmNumpad");
    static inline const QString kSource = QStringLiteral("Numpad_frm");

    explicit frmNumpad(QWidget* parent = nullptr);

    QString readout() const { return m_calc.readout; }
    void setAtai(const QString& text);
    int textLen() const { return m_calc.TextLen; }
    void setTextLen(int value) { m_calc.TextLen = int16_t(value); }
    int proDispFlag() const { return m_proDispFlag; }
    void setProDispFlag(int value) { m_proDispFlag = value; }
    const NumpadCalc& calc() const { return m_calc; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubLoad();
    void onOperator(const QString& key);
    void onHandBack(bool keepChain);
    bool onKey(QKeyEvent* key);

    NumpadCalc m_calc;
    QLabel* Readout = nullptr;
    QPushButton* button = nullptr;
    std::array<QPushButton*, 22> number{};
    std::array<QPushButton*, 5> Operator{};
    int m_proDispFlag = 0;
    bool m_loaded = false;
};

}  // namespace homeledger::aids
