#pragma once

// The file-local helpers of frmSyukei, shared by the files its sections are spread over.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basSyukeiSuii.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/totals/SyukeiIcons.h"
#include "homeledger/totals/frmSyukei.h"
#include "homeledger/totals/frmSyukei2.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger::frmSyukei_parts {

using platform::flexgrid::FlexGrid;
const QColor kRed(192, 0, 0);
// The owner of the graph and the print dialog: the main window, never this window, which the
// print dialog disables while it is open.
inline QWidget* ownerOf(QWidget* w) { return w->window() != w ? w->window() : nullptr; }

const QString kRunFirst = QStringLiteral("先に集計をおこなってください");

inline QRadioButton* radio(QWidget* parent, const QString& name, int i, const QString& text)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    return b;
}

}  // namespace homeledger::frmSyukei_parts
