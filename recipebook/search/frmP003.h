#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "recipebook/search/SearchWindows.h"

class QLineEdit;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

// The recipe book's pick list: rows of texts, each with a number (a unit, a comment, a food
// group), and in its editing modes a text box with the keys 登録, 上書き and 削除. The picker
// stores nothing: every request goes to the owner through CmdClick, and the owner answers a
// request it carried out with SubDataUpdate (or reloads the list with SubSetListData).
//
// Modes (ProOpt): 0 the list only; 1 the list with 編集 / 閉じる, edit mode on request; 2 the list
// with the text box and the edit keys always; 3 the list only, in two columns split at a tab.
// ProOpt, ProFrmX and ProLimitNo are read when the window loads (its first showing or first
// list fill), so set them first. Events are raised synchronously; the owner may call
// SubDataUpdate and SubSetListData from inside them, and in modes 0, 1 and 3 may hide the
// picker in ListClick.
class frmP003 : public PickListWindow
{
    Q_OBJECT

public:
    explicit frmP003(QWidget* owner = nullptr);
    ~frmP003() override;

    void ProOpt(int16_t mode) override;
    // The list's width in half-width characters and the most CP932 bytes the text box takes.
    void ProFrmX(int16_t width) override;
    // Rows numbered at or below the limit cannot be overwritten or deleted.
    void ProLimitNo(int16_t limit) override;
    void SetCaption(const QString& caption) override;
    // Replaces the list by count rows from elements 1 to count of both lists (element 0 is
    // not used). In mode 3 a tab in a text separates the two columns. No row is current after.
    void SubSetListData(int16_t count, const QList<QString>& texts,
                        const QList<int32_t>& numbers) override;
    void ShowPicker() override;
    // The owner's answer to a request it carried out: 2 adds a row (unless the number is
    // listed), 3 renames every row of the number, 4 removes the first row of the number and
    // empties the text box. No row is current afterwards.
    void SubDataUpdate(int16_t command, const QString& text, int16_t number) override;
    void SubFrmUnload() override;

    int rowCount() const;
    QString rowText(int row) const;
    int32_t rowNumber(int row) const;
    int currentRow() const { return m_current; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureLoaded();
    void SubFormLayout();
    void setEditMode(bool on);
    void onListClick();
    void onEditKey(int16_t command);
    void setHeightTo(int bottomTwips);

    platform::flexgrid::FlexGrid* grdList = nullptr;
    QLineEdit* txtName = nullptr;
    // Indexed as the keys' numbers: 0 登録, 1 上書き, 3 削除, 4 閉じる, 5 編集 (2 is not used).
    std::array<QPushButton*, 6> cmdEdit{};

    int16_t m_mode = 0;
    int32_t m_width = 0;
    int16_t m_limit = 0;
    bool m_loaded = false;
    bool m_editMode = false;
    int m_current = -1;
    int m_clientWidth = 0;
};

}  // namespace recipebook
