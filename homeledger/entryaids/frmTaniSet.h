#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPushButton;

namespace homeledger {

// The unit list editor "単位": add, rename, delete or pick a unit of quantity. Every change,
// every pick and the closing are told to the windows subscribed to cTani() (TaniNotify, source
// "frmTaniSet"; 0 picked, 1 deleted, 2 added, 3 renamed, 4 closing with the selected unit).
// Openers set hensyu (1 edit mode, as every opener does; anything else select mode with a
// blank "no unit" entry first, hiding the window after each change) before showing it; a
// window that opens it by form name sets the property "hensyu". The opener may put a name into
// Text1 and disable btn1 to keep it in edit mode.
class frmTaniSet : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyuValue WRITE setHensyu)
public:
    static inline const QString kFormName = QStringLiteral("frmTaniSet");

    explicit frmTaniSet(QWidget* parent = nullptr);

    int16_t hensyu = 0;
    int hensyuValue() const { return hensyu; }
    void setHensyu(int value);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SubLoad();
    void SubUnload();
    void SubModeSet(bool edit);
    void SubFillList();
    void SubResetEntry();
    void SubNotify(const QString& name, int16_t code, int16_t syorino);
    void onListClicked(QListWidgetItem* item);
    void onInsert();
    void onUpdate();
    void onDelete();
    void onModeButton();

    QListWidget* List1 = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdDel = nullptr;
    bool m_editMode = false;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
