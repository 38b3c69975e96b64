#pragma once

#include <QWidget>
#include <memory>

namespace postcardprint {

class CBaseDocument;

// A miniature of a layout file: the paper, its fields as frames and its texts and pictures.
// Loads address-side (".TEM", ".QLF") and picture-side (".TER", ".QLR") layouts; an empty path
// or a file that cannot be read leaves the miniature empty.
class CLayoutPreview : public QWidget
{
    Q_OBJECT

public:
    explicit CLayoutPreview(QWidget* parent = nullptr);
    ~CLayoutPreview() override;
    bool LoadFile(const QString& path);
    CBaseDocument* GetDocument() const { return m_document.get(); }
    QString path() const { return m_path; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<CBaseDocument> m_document;
    QString m_path;
};

}  // namespace postcardprint
