#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace homeledger {

// "明細種類の名前変更": the name of one kind of a definition. The caller sets
// ProKyuyoNameSubNo and ProKyuyoNameSub, shows it modal and reads ProKyuyoNameSub back; the
// close box hands back the name it was given.
class frmKyuyoNameSub : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString ProKyuyoNameSub READ ProKyuyoNameSub WRITE setProKyuyoNameSub)
    Q_PROPERTY(int ProKyuyoNameSubNo READ ProKyuyoNameSubNo WRITE setProKyuyoNameSubNo)

public:
    explicit frmKyuyoNameSub(QWidget* parent = nullptr);
    ~frmKyuyoNameSub() override;

    QString ProKyuyoNameSub() const { return m_name; }
    void setProKyuyoNameSub(const QString& name);
    int ProKyuyoNameSubNo() const { return m_no; }
    void setProKyuyoNameSubNo(int no);

    // Shows the dialog modal over parent and returns the name it hands back.
    static QString Ask(QWidget* parent, int index, const QString& name);

private:
    void okClicked();

    QLabel* m_label = nullptr;
    QLineEdit* txtKyuyoNameSub = nullptr;
    QPushButton* cmdOk = nullptr;
    QString m_name;
    int m_no = 0;
};

}  // namespace homeledger
