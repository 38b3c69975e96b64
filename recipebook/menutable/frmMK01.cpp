/*
 * Shows a read-only looking table of nutrients in a small tool window. The constructor creates
 * just the grid and the close button; the first showEvent calls fill() and centres the window. The
 * display type therefore has to be set before the first show, since a later change doesn't fill
 * the grid again.
 */
#include "recipebook/menutable/frmMK01.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "common/ui/UiMetrics.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibunView.h"

namespace recipebook::menutable {

using common::ui::twipsRect;

frmMK01::frmMK01(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmMK01"));
    setWindowTitle(QStringLiteral("詳細"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(twipsRect(0, 0, 4260, 4605).size());
    grdSeibun = new platform::flexgrid::FlexGrid(this);
    grdSeibun->setObjectName(QStringLiteral("grdSeibun_0"));
    grdSeibun->setGeometry(twipsRect(90, 120, 4035, 3885));
    cmdEdit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit_4"));
    cmdEdit->setGeometry(twipsRect(2940, 4170, 1215, 375));
    connect(cmdEdit, &QPushButton::clicked, this, &frmMK01::close);
}

void frmMK01::showEvent(QShowEvent* event)
{
    // Later shows skip this block, so the window keeps its rows and the place the user moved it
    // to.
    if (!m_loaded) {
        m_loaded = true;
        // Override cursors stack, so this one needs its matching restore after fill().
        QApplication::setOverrideCursor(Qt::WaitCursor);
        fill();
        QApplication::restoreOverrideCursor();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
    RyoriChildWindow::showEvent(event);
}

void frmMK01::fill()
{
    grdSeibun->setVisible(true);
    grdSeibun->setCols(5);
    grdSeibun->setRows(1);
    grdSeibun->setFixedRows(1);
    // Other types stop here, with the grid already cut down to its single heading row.
    if (m_type != 0) return;
    const int widths[5] = {1300, 500, 650, 650, 650};
    const char* heads[5] = {"栄養素", "", "基準値", "摂取値", "充足率"};
    for (int c = 0; c < 5; ++c) {
        grdSeibun->setColWidth(c, widths[c]);
        grdSeibun->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    }
    grdSeibun->setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    const auto& all = ryori().SeibunDispSh;
    nutrition::basSeibun::SeibunList list{0};
    // The list starts with a 0 in place of entry 0, keeping the real entries at index 1 onwards.
    // With six entries, 1 to 4 are copied. Writing i + 1 < size() instead of i < size() - 1 keeps
    // an empty source from wrapping round to a huge unsigned limit.
    for (size_t i = 1; i + 1 < all.size(); ++i) list.push_back(all[i]);
    nutrition::basSeibun::SubSetSeibunGrid(*grdSeibun, list, 0);
}

}  // namespace recipebook::menutable
