#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

#include "socialbook/app/OtukiaiListWindow.h"

class QLabel;
class QRadioButton;

namespace platform::flexgrid {
class FlexGrid;
}

// The search for the partners of gifts in the address book. frmOtuAddSel asks whether every
// row of the gift list or the selected rows are searched; frmOtuAdd lists the address cards
// whose name is the giver (gifts received) or the receiver (gifts given) and hands them to the
// list window (OtuToAdd, which the list connects to its OtuToAddNotify).
namespace socialbook {

class frmOtuAddSel : public QDialog, public OtuAddSelDialog
{
    Q_OBJECT

public:
    explicit frmOtuAddSel(QWidget* parent = nullptr);
    ~frmOtuAddSel() override;
    // 0 cancelled (or not answered), 1 every row shown, 2 the selected rows.
    int16_t Selection() const { return m_answer; }
    // Shown modally over the owner; the answer as Selection gives it.
    int16_t FncShowModal(QWidget* owner) override;

private:
    int16_t m_answer = 0;
    QRadioButton* opt0 = nullptr;
};

class frmOtuAdd : public QDialog, public OtuAddDialog
{
    Q_OBJECT

public:
    explicit frmOtuAdd(QWidget* parent = nullptr);
    ~frmOtuAdd() override;
    // The list window's main tab (1 いただき物, 2 おくり物), for the caption.
    void ProActMainTabIdx(int16_t pActMainTabIdx) override;
    // Searches the gift rows whose numbers are pSearchRecNo[0..pRxx].
    void NotifyOtuAddSearch(const QStringList& pSearchRecNo, int16_t pRxx);
    void NotifyOtuAddSearch(QStringList& pRecSeqCd, int32_t& pDataNum) override;
    const QList<int32_t>& found() const { return m_found; }
    void setVisible(bool visible) override;

Q_SIGNALS:
    // The cards found and the last index, for the list window's OtuToAddNotify.
    void OtuToAdd(const QList<int32_t>& pRecSeqCd, int32_t pDataNum);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onToAddressBook();
    void unload();

    int32_t m_tab = 1;
    QList<int32_t> m_found;
    bool m_unloaded = false;
    platform::flexgrid::FlexGrid* Grid = nullptr;
    QLabel* lblMessage = nullptr;
};

}  // namespace socialbook
