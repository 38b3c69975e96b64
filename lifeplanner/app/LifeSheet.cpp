#include "lifeplanner/app/LifeSheet.h"

#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"

namespace lifeplanner {

void LifeSheet::FrmUnLoad(int16_t& cancel)
{
    cancel = common::basModalShow::FncGetModalFlg() == 1 ? 1 : 0;
    if (cancel == 1) return;
    if (!FncSaveChanges()) {
        cancel = 1;
        return;
    }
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

}  // namespace lifeplanner
