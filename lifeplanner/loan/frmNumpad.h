#pragma once

#include <QDialog>
#include <array>

#include "lifeplanner/loan/LifeNumpadCalc.h"

class QLabel;
class QPushButton;

namespace lifeplanner {

// "電卓": the design sheet's pad for a cell's amount. 記入 hands the readout back through
// CmdClick and closes; "ローン設定" asks for a loan simulation with the value the pad opened
// with. The pad stores nothing; it reads its place from the planner's "life.ini".
class frmNumpad : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmNumpad");

    explicit frmNumpad(const QString& lifeIniFile, QWidget* parent = nullptr);

    void setTextLen(int16_t length) { m_calc.TextLen = length; }
    void setAtai(int32_t value);
    // Kept for callers that set a range; the pad applies none.
    void SetRenge(const QVariant& minimum, const QVariant& maximum);
    const LifeNumpadCalc& calc() const { return m_calc; }

Q_SIGNALS:
    void ULoadForm();
    void CmdClick(const QString& text);
    void CmdLoanClick(int32_t value);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The pad previews every key: one that reaches its focused button (記入 takes the focus
    // after a digit) is the pad's key, so Enter and a blank never press that button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubShow();
    void onDigit(const QString& key);
    void onOperator(const QString& key);
    void onEnter();
    // Shows a message of the pad; false when the pad was closed while it was shown (the close
    // is done now and the caller stops).
    bool showBox(const QString& prompt, int16_t buttons, const QString& title);

    QString m_iniFile;
    LifeNumpadCalc m_calc;
    int32_t m_atai = 0;
    QVariant m_rangeMin;
    QVariant m_rangeMax;
    bool m_placed = false;
    bool m_closed = false;
    bool m_inBox = false;         // a message of the pad is open
    bool m_closePending = false;  // a close arrived while it was

    QLabel* lblReadout = nullptr;
    QPushButton* cmdKinyu = nullptr;
};

}  // namespace lifeplanner
