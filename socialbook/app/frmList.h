#pragma once

#include <QString>
#include <cstdint>

#include "common/cards/CardWindows.h"
#include "socialbook/app/OtukiaiWindow.h"

class QComboBox;
class QLabel;

namespace platform::flexgrid {
class FlexGrid;
}

// The list window of the social book, for now a plain list: it offers the address books by
// name, lists the cards of the kind in view (the address book by the kana tab chosen) with their
// number as row data, and answers the card window through the list members it relies on. The
// search, the columns and the hand-over come with the list window's own work.
namespace socialbook {

class frmList : public OtukiaiWindow, public common::cards::CardListWindow
{
    Q_OBJECT

public:
    explicit frmList(QWidget* parent = nullptr);
    ~frmList() override;
    // Shows the window modeless on the active book.
    void ShowList();

    QString Keyget() const override { return objectName(); }
    void ListNotify(int16_t& shori, QString& no) override;
    void ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow) override;
    int16_t VisibleMode() const override;
    platform::flexgrid::FlexGrid* listGrid() override { return m_grid; }
    void SetHighLight(int16_t mode) override;
    void SubClearSearchKeys() override;

Q_SIGNALS:
    void QuillLoad(const QString& pCsvName);
    void QuillLoad2(const QString& pCsvName);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubReadList();

    QComboBox* m_cboBook = nullptr;
    platform::flexgrid::FlexGrid* m_grid = nullptr;
    QLabel* m_count = nullptr;
    QLabel* lblSearchKey = nullptr;
};

}  // namespace socialbook
