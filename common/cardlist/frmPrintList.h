#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/ui/basModalShow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace common {
class frmPreViewMain;
}

namespace platform::printer {
class PreviewControl;
}

namespace common::cardlist {

class ListPrintProvider;
class ListRows;
struct ListPrintJob;

// "印刷": prints the cards of the list in view, all or the selected rows, as the kind's ruled
// table. Every print or preview is one job with its own state; a cancelled job leaves no page
// and no preview. The dialog stays open with its choices between jobs.
class frmPrintList : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrintList(QWidget* parent = nullptr);
    ~frmPrintList() override;

    void ProActSubTabIdx(int16_t index) { m_subTab = index; }
    void ProPrintMukiFlg(uint8_t orientation);
    void ProTitle(const QString& title);
    // The rows of the list in view; by default the list window's grid.
    void SubSetRows(std::shared_ptr<ListRows> rows);
    // The search keys of the list in view; by default those the list window reports.
    void SubSetSearchKeys(const QStringList& keys);
    // The kinds a program prints itself (the social book's address book and gift lists).
    void SubSetProvider(std::shared_ptr<ListPrintProvider> provider);

    // The buttons' work: 0 print, 3 preview.
    void SubPrintJob(int index);

Q_SIGNALS:
    void UnloadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void opt2Clicked(int index);
    void unload();
    void drawPages(ListPrintJob& job, int selCount, int memoAnswer);

    QLabel* lblTitle = nullptr;
    QRadioButton* opt[2] = {};
    QRadioButton* opt2[2] = {};
    QComboBox* cboFontSize = nullptr;
    QLabel* lblPRType[2] = {};
    QCheckBox* chkPassWord = nullptr;
    QPushButton* cmdPR[4] = {};
    platform::printer::PreviewControl* VSPrinter1 = nullptr;  // its printer dialog
    void setCaption();

    std::shared_ptr<ListRows> m_rows;
    std::shared_ptr<ListPrintProvider> m_provider;
    std::optional<QStringList> m_searchKeys;
    int16_t m_kind = 0;
    int16_t m_subTab = 0;
    uint8_t m_orientation = 0;
    QPointer<frmPreViewMain> m_preview;
    std::unique_ptr<common::basModalShow::ModalFlagGuard> m_modal;
    bool m_unloaded = false;
};

// The rows of the list window's grid (list row r is grid row r + 1).
std::shared_ptr<ListRows> FncListWindowRows();

}  // namespace common::cardlist
