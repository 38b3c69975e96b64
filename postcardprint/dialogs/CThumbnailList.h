#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <vector>

namespace postcardprint {

class CThumbnailCell;

// One picture of the list.
struct ThumbnailItem
{
    QString name;  // as listed, without folder
    int position = 0;
    CThumbnailCell* cell = nullptr;
    QImage bitmap;           // the whole cell, once rendered
    bool requested = false;  // rendering asked for
    bool rendered = false;
    bool pictureDrawn = false;  // false: a file that shows no picture
    bool selected = false;
};

// The pictures of one folder as thumbnails, four to a row of 146 pixels, with the file names
// under them. Adding a picture only makes its cell; the picture itself is read and drawn on a
// worker thread when its cell is first shown (the first row at once), and kept as a bitmap, so
// a folder of many pictures fills at once and scrolling never reads a file again. Clearing the
// list drops the pictures still being drawn for it.
class CThumbnailList : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CThumbnailList(QWidget* parent = nullptr);
    ~CThumbnailList() override;

    void SetFolder(const QString& folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    // Adds the picture of that name in the folder at the end of the list.
    void AddPicture(const QString& name);
    // Removes every picture; the selection is cleared.
    void Clear();
    int count() const { return int(m_items.size()); }
    ThumbnailItem* item(int position) const;
    ThumbnailItem* selectedItem() const { return m_selected; }
    // Finds the item of that name without regard to case; null when none.
    ThumbnailItem* FindItem(const QString& name) const;

    // Marks the item as the selected one and repaints both cells; `notify` also tells the
    // owner (itemSelected) and gives the list the focus, as a click does.
    void SelectItem(ThumbnailItem* item, bool notify = true);
    // Scrolls so that the row is the top row.
    void ScrollToRow(int row);
    int topRow() const;

    // Asks for the item's thumbnail; its cell repaints when it is ready.
    void RequestRender(ThumbnailItem* item);
    // Waits until every thumbnail asked for is drawn and shown.
    void WaitForThumbnails();

    void OnCellPressed(ThumbnailItem* item);
    void OnCellDoubleClicked(ThumbnailItem* item);

Q_SIGNALS:
    // A cell was chosen: the owner writes the name into its file-name box.
    void itemSelected(const QString& name);
    // A cell was double-clicked: the owner presses its OK.
    void itemOpened(const QString& name);
    void thumbnailRendered(int position);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onRendered(const std::atomic<bool>* listing, int position, const QImage& image,
                    bool drawn);

    QString m_folder;
    std::vector<std::unique_ptr<ThumbnailItem>> m_items;
    ThumbnailItem* m_selected = nullptr;
    int m_wheel = 0;
    QThreadPool m_pool;
    // Set when the listing the queued work belongs to is cleared.
    std::shared_ptr<std::atomic<bool>> m_listing;
    int m_pending = 0;
};

}  // namespace postcardprint
