#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QProgressBar;
class QScrollBar;

namespace postcardprint {

class CLayoutPreviewUra;

// Ten picture-side miniatures in two rows of five, with a scroll bar over the pages of ten
// files of a folder. A click marks a cell that holds a file; a double click chooses it.
class CTemplateGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCells = 10;

    explicit CTemplateGrid(QWidget* parent = nullptr);
    // Fills the cells with the page of the folder's files that match the pattern, "MUJI.TER"
    // first and the others in the order of their names; with a paper index of 0 or more each
    // miniature is fitted to that paper. The number of files found.
    int LoadGrid(const QString& folder, const QString& pattern, int page, int fitIndex = -1);
    // The cell gets the mark when it holds a file, and every other cell loses it.
    void SelectCell(int index);
    // The first marked cell, -1 without one; and its file.
    int selectedCell() const;
    QString selectedPath() const;
    CLayoutPreviewUra* cell(int index) const { return m_cells[size_t(index)]; }
    QScrollBar* scrollBar() const { return m_scroll; }
    int found() const { return m_found; }
    int pageCount() const { return m_pages; }
    int currentPage() const { return m_page; }
    // The sheet's progress bar, shown while the cells are filled; none when null.
    QProgressBar* progress = nullptr;

    // The files of a folder in the grid's order.
    static QStringList OrderedFiles(const QString& folder, const QString& pattern);

Q_SIGNALS:
    // A double click on a cell that holds a file.
    void chosen(const QString& path);
    // The grid shows another page after a move of its scroll bar.
    void pageShown(int page);

private:
    std::array<CLayoutPreviewUra*, kCells> m_cells{};
    QScrollBar* m_scroll = nullptr;
    QString m_folder;
    QString m_pattern;
    int m_fitIndex = -1;
    int m_found = 0;
    int m_pages = 0;
    int m_page = 0;
    bool m_loading = false;
};

}  // namespace postcardprint
