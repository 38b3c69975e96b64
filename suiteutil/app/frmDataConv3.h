#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QRadioButton;

namespace suiteutil {

// The take-over's application step on the menu road: the applications the older version has
// (0 social book ... 5 life planner), of which the user picks one. It hides itself and reports
// through HideForm (0 back, 1 next, 2 cancel) with the chosen one; closing it by other means
// reports a cancel.
class frmDataConv3 : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataConv3(QWidget* parent = nullptr);
    ~frmDataConv3() override;

    // Enables the applications that the older version has.
    void setProOldVersion(int version);

Q_SIGNALS:
    void HideForm(quint8 pRetMode, quint8 pKinouNo);
    void UloadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void navigate(quint8 mode);

    std::array<QRadioButton*, 6> m_opt{};
    quint8 m_kinouNo = 0;
    bool m_loaded = false;
};

}  // namespace suiteutil
