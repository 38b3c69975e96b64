/*
 * Carries a sheet through its close and builds the menus, tool strip and background it shares with
 * its sibling. SubCommandsBuild has to run before SubTileBackground, because it fills both
 * m_picTool and the six picture labels that the tiling reads. SubEnd goes through FrmUnLoad, so a
 * refusal there also keeps the main window open.
 */
#include "lifeplanner/app/LifeSheet.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "common/ui/BevelToolButton.h"
#include "common/ui/SkinToolStrip.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/LifeToolBar.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

void LifeSheet::FrmUnLoad(int16_t& cancel)
{
    cancel = common::basModalShow::FncGetModalFlg() == 1 ? 1 : 0;
    if (cancel == 1) return;
    if (!FncSaveChanges()) {
        cancel = 1;
        return;
    }
    // Set before close(), which delivers the close event before it returns.
    m_closing = true;
    close();
}

void LifeSheet::SubEnd()
{
    int16_t cancel = 0;
    FrmUnLoad(cancel);
    if (cancel == 1) return;
    if (QWidget* main = basLifeMain::MainForm()) main->close();
}

LifeToolBar* LifeSheet::SubCommandsBuild(QVBoxLayout* layout, const std::vector<Menu>& menus,
                                         const std::function<QPixmap(int, const QSize&)>& picture,
                                         const std::function<void()>& beforeIcon)
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    m_picTool = new LifeToolBar(this);
    for (const Menu& m : menus) {
        QMenu* menu = bar->addMenu(m.title);
        menu->setObjectName(m.name);
        for (const MenuItem& item : m.items) {
            if (item.text.isEmpty()) {
                menu->addSeparator()->setObjectName(item.name);
                continue;
            }
            QAction* action = menu->addAction(item.text);
            action->setObjectName(item.name);
            connect(action, &QAction::triggered, this, item.run);
            // An entry whose icon is outside 0-5, such as the default -1, stays in the menu only.
            // If two entries name one icon, the later picture and tip replace the earlier, but a
            // click runs both.
            if (item.icon < 0 || item.icon >= LifeToolBar::kIconCount) continue;
            m_picTool->setIcon(item.icon, picture(item.icon, LifeToolBar::iconSize()), item.text);
            // The lambda keeps its own copies of beforeIcon and run, since the click comes long
            // after the arguments of this call are gone.
            connect(m_picTool->icon(item.icon), &QAbstractButton::clicked, this,
                    [beforeIcon, run = item.run] {
                        if (beforeIcon) beforeIcon();
                        run();
                    });
        }
    }
    layout->setMenuBar(bar);
    layout->insertWidget(0, m_picTool);

    m_imgMainTabBase = common::ui::SkinToolStrip::FncBackgroundPieces(this);
    return m_picTool;
}

int LifeSheet::FncFormHeight() const
{
    int pixels = height();
    // Only a visible bar counts: a height of 600 with a bar of 22 gives 578 pixels to convert.
    if (const auto* bar =
            findChild<QMenuBar*>(QStringLiteral("mnuBar"), Qt::FindDirectChildrenOnly);
        bar && bar->isVisible())
        pixels -= bar->height();
    return platform::ui::pixelsToTwipsY(pixels);
}

void LifeSheet::SubTileBackground()
{
    if (!m_picTool) return;
    // QRect's bottom() is the last row inside the strip: at y 22 and 40 high it is 61, so tiling
    // starts at 62.
    const int top = m_picTool->geometry().bottom() + 1;
    common::basFrmDisp::SubTileBackground(this, int16_t(platform::ui::pixelsToTwipsY(top)),
                                          m_imgMainTabBase[0], m_imgMainTabBase[1],
                                          m_imgMainTabBase[2], m_imgMainTabBase[3],
                                          m_imgMainTabBase[4], m_imgMainTabBase[5], 69, 70, 1);
    update();
}

}  // namespace lifeplanner
