#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

// The picture control of the card windows and the picture dialog, and the two helpers with
// which a card window shows its card's picture.
namespace common::cards {

// Holds one picture and shows it at a size of its own, from the top-left corner. Sizes that
// other layout rules read are the picture's pixels turned into twips.
class LeadImage : public QLabel
{
    Q_OBJECT

public:
    explicit LeadImage(QWidget* parent = nullptr);

    // 0 on success; 20014 when the file cannot be opened, 20009 when it is no picture Qt reads.
    // A failed load keeps the picture held before.
    int Load(const QString& path);
    bool hasPicture() const { return !m_image.isNull(); }
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    void clearPicture() { setImage(QImage()); }
    int pictureWidthTwips() const;
    int pictureHeightTwips() const;
    // Shows the whole picture in a rectangle of that many pixels from the top left.
    void showAt(int width, int height);
    QSize shownSize() const { return m_shown; }

private:
    QImage m_image;
    QSize m_shown;
};

namespace basLeadControl {

// Loads the file and stretches it over the whole control (proportions not kept). A load error
// other than "no picture" is shown in a message box titled "画像表示のエラー".
void SubLeadPicLoad(LeadImage* control, const QString& path);
// Replaces a held picture by a blank one of the same size in the button-face colour.
void SubLeadPicClear(LeadImage* control);

}  // namespace basLeadControl

}  // namespace common::cards
