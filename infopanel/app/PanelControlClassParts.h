/*
 * Holds class-name strings, of which kLedgerCtl picks out the plugin that set_plugin_mode treats
 * differently, and two small conversions: a bool to a fixed word, and a widget's style to the
 * space a window frame takes. The functions are inline and the strings const, so several source
 * files can include them without clashing at link time.
 */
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
#include "infopanel/app/IconBar.h"
#include "infopanel/app/MenuControl.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmConfig.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/frmPreview.h"
#include "infopanel/app/frmSupport.h"
#include "infopanel/app/frmWeather.h"
#include "infopanel/app/modLumora.h"
#include "infopanel/app/modMain.h"
#include "infopanel/app/modShell.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/PanelPart.h"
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
    // Both measures come from the widget's style, not from the window manager, so w must not be
    // null.
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int caption = w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The caption counts once, the border on both sides: border 4 and caption 24 give 8 by 32.
    return QSize(2 * frame, caption + 2 * frame);
}

}  // namespace infopanel::PanelControlClass_parts
