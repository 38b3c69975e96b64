/*
 * Builds a fixed version dialog in code: program name and version, a licence notice and an OK
 * button that closes it. The widgets are children of the dialog, which deletes them.
 */
#include "liveupgrade/pages/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace liveupgrade {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Orvanta オンライン アップデートのﾊﾞｰｼﾞｮﾝ情報"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Orvanta オンライン アップデート\nVersion 1.09"), this));
    auto* notice = new QLabel(
        QStringLiteral("This product includes software developed by the Apache Software Foundation "
                       "(http://www.apache.org/)."),
        this);
    notice->setObjectName(QStringLiteral("ctl1052"));
    notice->setWordWrap(true);
    // Changes a copy of the label's font, so its other attributes stay; the pixel size does not
    // follow the screen's resolution.
    QFont font = notice->font();
    font.setFamily(QStringLiteral("ＭＳ Ｐ明朝"));
    font.setPixelSize(11);
    notice->setFont(font);
    layout->addWidget(notice);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ctl1"));
    // The Enter key presses this button.
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace liveupgrade
