#pragma once

#include <QDialog>

class QLabel;

namespace suiteutil {

// The busy window of long jobs: two lines of text over a pale yellow ground. Its owner sets
// the caption and the texts, shows it modeless and closes it when the job ends.
class frmMsg : public QDialog
{
    Q_OBJECT

public:
    explicit frmMsg(QWidget* parent = nullptr);
    void setMsg(const QString& text);   // the first line
    void setMsg2(const QString& text);  // the second, two lines high

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_lbl1 = nullptr;
    QLabel* m_lbl2 = nullptr;
};

}  // namespace suiteutil
