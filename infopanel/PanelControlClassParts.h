#pragma once

// The file-local helpers of PanelControlClass, shared by the files its sections are spread over.
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStyle>
#include <QUrl>

#include "common/ui/basModalShow.h"
#include "infopanel/BuiltinParts.h"
#include "infopanel/IconBar.h"
#include "infopanel/MenuControl.h"
#include "infopanel/PanelControlClass.h"
#include "infopanel/PanelPart.h"
#include "infopanel/frmConfig.h"
#include "infopanel/frmPanel.h"
#include "infopanel/frmPreview.h"
#include "infopanel/frmSupport.h"
#include "infopanel/frmWeather.h"
#include "infopanel/modCommon.h"
#include "infopanel/modLumora.h"
#include "infopanel/modMain.h"
#include "infopanel/modShell.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"

namespace infopanel::PanelControlClass_parts {

const QString kLedgerCtl = QStringLiteral("ledgerctl.frmKakei");
const QString kRedidave = QStringLiteral("Panel.RedidaveDeroPlugin");
const QString kBio = QStringLiteral("biorhythmctl.frmBio");
const QString kHealth = QStringLiteral("healthgraphctl.frmKenkoG");
inline QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace infopanel::PanelControlClass_parts

namespace infopanel::PanelControlClass_parts {

// The frame the window manager adds around the client area (pixels).
inline QSize frameExtra(QWidget* w)
{
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int caption = w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QSize(2 * frame, caption + 2 * frame);
}

}  // namespace infopanel::PanelControlClass_parts
