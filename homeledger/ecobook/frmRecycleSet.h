#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace homeledger {

// "リサイクル種類": the recycling kinds that packaging goes to. Names stay unique; a kind is
// deleted by its code. Tells the window given to SetForm of every change through
// RecycleNotify.
class frmRecycleSet : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyu WRITE setHensyu)
    Q_PROPERTY(QObject* SetForm READ form WRITE SetForm)

public:
    explicit frmRecycleSet(QWidget* parent = nullptr);
    ~frmRecycleSet() override;

    int hensyu() const { return m_hensyu; }
    void setHensyu(int value) { m_hensyu = int16_t(value); }
    QObject* form() const { return m_form; }
    void SetForm(QObject* form) { m_form = form; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override
    {
        if (!m_closed)
            close();
        else
            QDialog::reject();
    }

private:
    void load();
    void notify(const QString& name, int16_t code, int16_t syori);
    void clicked();
    void add();
    void rename();
    void remove();
    void reset();

    QListWidget* List1 = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* insert = nullptr;
    QPushButton* update = nullptr;
    QPushButton* del = nullptr;
    int16_t m_hensyu = 0;
    bool m_edit = false;
    bool m_loaded = false;
    bool m_closed = false;
    QPointer<QObject> m_form;
};

}  // namespace homeledger
