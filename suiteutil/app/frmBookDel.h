#pragma once

#include <QDialog>
#include <QStringList>

namespace platform::flexgrid {
class FlexGrid;
}

namespace suiteutil {

// What one book-deletion window shows: the kind of book ("家計簿", "住所録") names the title,
// the prompt, the name column, the button and the messages.
struct BookDelLook
{
    QString objectName;
    QString kind;
    int heightTwips = 0;
    QString gridName;
    QString detailHeader;
    int nameWidth = 0;
    int detailWidth = 0;
    QStringList notes;  // extra lines under the warning, named lblTittle_0, _1, ...
};

// The window shared by the book deletion windows: every book in a grid, the current row marked
// "●"; the run button deletes the chosen book after a confirmation, and closing the window
// after a deletion packs the store that listed the books.
class frmBookDel : public QDialog
{
    Q_OBJECT

public:
    platform::flexgrid::FlexGrid* grid() const { return m_grid; }

protected:
    frmBookDel(const BookDelLook& look, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    // Loads the books and adds one grid row for each.
    virtual void addRows() = 0;
    virtual int entryCount() const = 0;
    virtual QString entryName(int index) const = 0;
    // After the confirmation: false stops the deletion (a protected book's password refused).
    virtual bool authorize(int index, const QString& name);
    virtual bool deleteEntry(int index, QString* message) = 0;
    virtual void ensureActive() = 0;
    virtual void pack() = 0;

private:
    void fill();
    void markRow(int oldRow, int newRow);
    void onDelete();

    QString m_kind;
    platform::flexgrid::FlexGrid* m_grid = nullptr;
    bool m_deleted = false;
    bool m_loaded = false;
};

}  // namespace suiteutil
