#pragma once

#include <QPicture>
#include <QWidget>
#include <memory>

namespace postcardprint {

class CBaseDocument;

// A miniature of a layout file: the paper, its fields as frames, postal codes as boxes, and
// its texts and pictures. CLayoutPreview loads address-side layouts (".TEM", ".QLF"; a
// picture-side file by its ending), CLayoutPreviewUra picture-side ones (".TER", ".QLR"). An
// empty path or a file that cannot be read leaves the miniature empty. A click toggles the
// selected mark.
class CLayoutPreview : public QWidget
{
    Q_OBJECT

public:
    explicit CLayoutPreview(QWidget* parent = nullptr);
    ~CLayoutPreview() override;
    // Loads the layout into the control's own document; false when nothing was loaded.
    virtual bool LoadFile(const QString& path);
    // Removes every background picture and object of the document.
    virtual void Clear();
    // Draws the layout into a picture, kept as metafile(); false without a document.
    bool RenderToMetafile();
    const QPicture& metafile() const { return m_metafile; }
    bool hasMetafile() const { return m_hasMetafile; }

    CBaseDocument* GetDocument() const { return m_document.get(); }
    QString path() const { return m_path; }
    QString comment() const { return m_comment; }
    int orientation() const { return m_orientation; }
    QString paperName() const { return m_paperName; }
    // The loaded paper in 0.1 mm, wider than high when landscape.
    QSize paperSize() const { return m_paperSize; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The page's rectangle inside a client area of the given size.
    static QRect FittedPage(QSize client, QSize paper);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    virtual std::unique_ptr<CBaseDocument> makeDocument(const QString& path) const;
    void clearTexts();

    std::unique_ptr<CBaseDocument> m_document;
    QString m_path;
    QString m_comment;
    QString m_paperName;
    int m_orientation = 0;
    QSize m_paperSize{0, 0};

private:
    QSize drawnPaper() const;
    void drawPage(QPainter& painter, const QRect& page, int dpi);

    bool m_selected = false;
    QPicture m_metafile;
    bool m_hasMetafile = false;
};

// The picture-side miniature: loads into a picture-side document; clearing keeps the texts.
class CLayoutPreviewUra : public CLayoutPreview
{
    Q_OBJECT

public:
    explicit CLayoutPreviewUra(QWidget* parent = nullptr);
    bool LoadFile(const QString& path) override;
    void Clear() override;

protected:
    std::unique_ptr<CBaseDocument> makeDocument(const QString& path) const override;
};

}  // namespace postcardprint
