/*
 * Shows a scaled-down picture of a page and, after a question, prints the full-size page as large
 * as the paper allows. The dialog keeps its own QImage of the page for the print, so the reduced
 * label picture never reaches the printer. The fitting is a free function that needs no dialog and
 * can be called with any printer and picture.
 */
#include "infopanel/app/frmPreview.h"

#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ui/basModalShow.h"
#include "platform/printer/Printer.h"

namespace infopanel {

using namespace common::basModalShow;

bool print_picture_to_fit_page(platform::printer::Printer& printer, const QImage& picture)
{
    // An empty picture returns false without a message; the height test also protects the division
    // below.
    if (picture.isNull() || picture.height() == 0) return false;
    // The orientation has to be set before the printable area is read, because turning the page
    // swaps its sides.
    printer.setOrientation(picture.height() >= picture.width() ? 1 : 2);
    const double pictureRatio = double(picture.width()) / picture.height();
    // Millimetres, measured from the printable area's corner.
    printer.setScaleMode(6);
    const QRectF area = printer.qprinter().pageLayout().paintRect(QPageLayout::Millimeter);
    if (area.height() <= 0 || area.width() <= 0) {
        FncMsgBox(
            QString::fromUtf8("印刷中にエラーが発生しました。プリンターの状態を確認してください。"),
            vbOKOnly | vbExclamation);
        return false;
    }
    const double printerRatio = area.width() / area.height();
    double w, h;
    // Compares shapes to find the side that limits the size. On an area of 190 x 277 mm (ratio
    // about 0.69) a square picture has ratio 1, so the width limits it and it prints at 190 x 190
    // mm; a picture of ratio 0.5 is limited by the height and becomes 138.5 x 277 mm.
    if (pictureRatio >= printerRatio) {
        w = area.width();
        h = w / pictureRatio;
    } else {
        h = area.height();
        w = h * pictureRatio;
    }
    printer.PaintPicture(picture, 0, 0, w, h);
    printer.EndDoc();
    return true;
}

frmPreview::frmPreview(const QImage& page, platform::printer::Printer* printer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_page(page),
      m_printer(printer)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QString::fromUtf8("印刷プレビュー"));
    auto* layout = new QVBoxLayout(this);
    picPreview = new QLabel(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    // The box keeps its width; the height follows the page's proportions.
    const int w = 480;
    // A page of 1000 x 700 gives 700 * 480 / 1000 = 336; a null page has width 0 and gets height 0
    // instead of a division by zero.
    const int h = page.width() > 0 ? int(std::lround(double(page.height()) * w / page.width())) : 0;
    picPreview->setFixedSize(w, h);
    if (!page.isNull())
        picPreview->setPixmap(
            QPixmap::fromImage(page.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    layout->addWidget(picPreview);
    layout->addWidget(
        new QLabel(QString::fromUtf8("このイメージを用紙サイズに合わせて印刷します｡"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QString::fromUtf8("印刷"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The printer is chosen only at this moment: the one passed in, which must then still
        // exist, or the system printer when the pointer is null.
        if (FncMsgBox(QString::fromUtf8("印刷しますか？"), vbYesNo | vbQuestion) != vbNo)
            print_picture_to_fit_page(m_printer ? *m_printer : platform::printer::systemPrinter(),
                                      m_page);
        // Runs after either answer, so an accepted dialog does not tell the caller that something
        // was printed.
        accept();
    });
}

QSize frmPreview::previewSize() const { return picPreview->size(); }

}  // namespace infopanel
