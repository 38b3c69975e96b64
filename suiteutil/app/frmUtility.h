#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QToolButton;
class QPushButton;

namespace platform::familyctl {
class ComFamily;
}

namespace suiteutil {

class TakeOverDriver;

// The utility menu: six picture buttons with their labels (family registration, backup and
// restore, take-over of older data, version, deletion of ledgers and address books, import
// of the postcard product's address files) and "閉じる". The windows it opens are found by
// form name; the backup window keeps the menu disabled while it is open, and one take-over
// at a time runs from here.
class frmUtility : public QWidget
{
    Q_OBJECT

public:
    explicit frmUtility(QWidget* parent = nullptr);
    // The size of the menu buttons' faces on this screen.
    static QSize buttonFaceSize();
    ~frmUtility() override;

    // pCancel 1 while a message box is up or the menu is disabled, else 0. Closes nothing.
    void FrmUnLoad(int16_t& pCancel) const;
    bool takeOverHeld() const { return !m_driver.isNull(); }
    platform::familyctl::ComFamily* familyControl() const { return m_family; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdSyori_Click(int index);
    void EvtfrmBackup_UloadForm();
    void EvtfrmDataConv0_UnloadForm();
    void openModal(const QString& formName);

    std::array<QToolButton*, 6> m_cmdSyori{};
    std::array<QLabel*, 6> m_lbl{};
    QPushButton* m_cmdEdit = nullptr;
    platform::familyctl::ComFamily* m_family = nullptr;
    QPointer<QWidget> m_backup;
    QPointer<TakeOverDriver> m_driver;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace suiteutil
