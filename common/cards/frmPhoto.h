#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace common::cards {

class LeadImage;

// "画像の取り込み": chooses the picture of a card, from a file or from a scanner (the scanned
// picture is first saved to a file the user names, in the format of its extension), shows it
// at 100, 75 or 50 per cent, and reports when it closes whether the picture changed and its
// path (PhotoUnload, then ULoadForm). A card holds only the path; the file is never copied or
// moved. View mode (ProDispMode 1) only shows. A cancelled or failed scan or save keeps the
// picture, the path and the changed flag as they were.
class frmPhoto : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kButtonHeight = 375;  // twips of one button row
    static constexpr int kExtraHeight = 1005;  // twips of the zoom line and the path line
    static constexpr int kMargin = 60;  // twips kept between the buttons and the window's edges

    explicit frmPhoto(QWidget* parent = nullptr);
    ~frmPhoto() override;

    void ProPhotoNm(const QString& path) { m_path = path; }
    void ProDispTYpe(const QString& type) { m_dispType = uint8_t(type.trimmed().toInt()); }
    void ProDispMode(uint8_t mode) { m_dispMode = mode; }
    // Lays the dialog out and shows the picture; called by showEvent, so set the properties
    // first.
    void SubLoad();
    void FrmUnload() { close(); }

    // The text of an error number of the picture control; "" for an unknown number.
    static QString FncDecodeError(int nError);

    // The picture area, in twips.
    QSize pictureArea() const { return m_area; }
    bool changed() const { return m_changed; }
    QString currentPath() const { return m_path; }

    // The buttons' work, callable as the clicks are.
    void SubFromFile();
    void SubScan();
    void SubSelectSource();
    void SubClear();

Q_SIGNALS:
    void PhotoUnload(bool pChgFlg, const QString& pPhoto);
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showPicture();
    void onZoom(int index);
    void layoutTwips(int clientWidth, int clientHeight);

    LeadImage* LEAD1 = nullptr;
    QComboBox* cmb = nullptr;
    QLabel* lblZoom = nullptr;
    QLabel* lblPhotoNm = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdScan = nullptr;
    QPushButton* cmdSource = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    QString m_path;
    uint8_t m_dispType = 0;
    uint8_t m_dispMode = 0;
    bool m_changed = false;
    bool m_loaded = false;
    bool m_unloaded = false;
    QSize m_area{4800, 3600};
};

}  // namespace common::cards
