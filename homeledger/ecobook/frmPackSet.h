#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

#include "homeledger/app/cTani.h"
#include "homeledger/ecobook/PackNotifyTarget.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace homeledger {

// "容器包装の種類": the packaging kinds with their unit, recycling kind and CO2 factor per
// unit. Tells the windows given to it (SetForm, SetForm2) of every change after it is stored.
// Opened by the environmental book, its settings hub, the item tree and the entry windows'
// "<<編集>>" entries, always by form name.
class frmPackSet : public QDialog, public TaniSubscriber, public eco::RecycleNotifyTarget
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyu WRITE setHensyu)
    Q_PROPERTY(QObject* SetForm READ form WRITE SetForm)
    Q_PROPERTY(QObject* SetForm2 READ form2 WRITE SetForm2)

public:
    // Delivers a notice to a window that is no PackNotifyTarget (the program knows how).
    using Deliver = std::function<void(QObject* form, const QString& name, int16_t code,
                                       int16_t syori, const QString& unit, float co2)>;

    explicit frmPackSet(QWidget* parent = nullptr);
    ~frmPackSet() override;

    int hensyu() const { return m_hensyu; }
    void setHensyu(int value) { m_hensyu = int16_t(value); }
    QObject* form() const { return m_form; }
    void SetForm(QObject* form) { m_form = form; }
    QObject* form2() const { return m_form2; }
    void SetForm2(QObject* form) { m_form2 = form; }
    void setDeliver(Deliver deliver) { m_deliver = std::move(deliver); }

    QString Keyget() const override { return objectName(); }
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void RecycleNotify(const QString& sMessage, int16_t Code, int16_t syori) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape closes as the close box does, with the closing notice.
    void reject() override
    {
        if (!m_closed)
            close();
        else
            QDialog::reject();
    }

private:
    void load();
    void setEditMode(bool edit);
    void listClicked();
    void clearFields();
    void registerKind();
    void deleteKind();
    void comboClicked(QComboBox* combo, int index);
    void notify(const QString& name, int16_t code, int16_t syori, const QString& unit, float co2);

    QListWidget* List1 = nullptr;
    QPushButton* btn1 = nullptr;
    std::array<QPushButton*, 4> btn{};
    QGroupBox* fra = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* cmbRecycle = nullptr;
    QComboBox* cmbTani = nullptr;

    int16_t m_hensyu = 0;
    bool m_edit = false;
    bool m_loaded = false;
    bool m_closed = false;
    QPointer<QObject> m_form, m_form2;
    Deliver m_deliver;
    int m_taniPrev = -1, m_recyclePrev = -1;
};

}  // namespace homeledger
