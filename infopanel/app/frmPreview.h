#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace platform::printer {
class Printer;
}

namespace infopanel {

// Paints the picture as large as the printer's printable area allows, turned to fit; False
// after the error message when the printer failed.
bool print_picture_to_fit_page(platform::printer::Printer& printer, const QImage& picture);

// "印刷プレビュー": the composed panel page and the button that prints it fitted to the paper.
class frmPreview : public QDialog
{
    Q_OBJECT
public:
    frmPreview(const QImage& page, platform::printer::Printer* printer, QWidget* parent = nullptr);
    QSize previewSize() const;

private:
    QImage m_page;
    platform::printer::Printer* m_printer;
    QLabel* picPreview = nullptr;
};

}  // namespace infopanel
