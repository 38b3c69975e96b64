/*
 * Inline helpers that pack dates into a yyyymmdd number and back, test a ledger column's width,
 * and fill or name widgets. They keep no state of their own; columnShown reads the column layouts
 * held in kakei().
 */
#pragma once

// The file-local helpers of frmSuitouDialog, shared by the files its sections are spread over.
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <map>
#include <set>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/SuitouCard.h"
#include "homeledger/entryaids/SuitouDialogOwner.h"
#include "homeledger/entryaids/basSuitouInput.h"
#include "homeledger/entryaids/frmSuitouDialog.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger::frmSuitouDialog_parts {

namespace basModalShow = common::basModalShow;

const QString kEdit = QStringLiteral("<<編集>>");
const QString kCardSection = QStringLiteral("カード式入力");
const QString kItemSection = QStringLiteral("費目･内訳");
// Starts on Sunday, while Qt's dayOfWeek() runs from 1 for Monday to 7 for Sunday, so dayOfWeek()
// % 7 gives the matching position.
const QString kYoubi = QStringLiteral("日月火水木金土");

// Month and day are padded with a blank to two places: 20240305 becomes "2024年 3月 5日".
inline QString dateText(int32_t ymd)
{
    return QStringLiteral("%1年%2月%3日")
        .arg(ymd / 10000)
        .arg(ymd / 100 % 100, 2, 10, QLatin1Char(' '))
        .arg(ymd % 100, 2, 10, QLatin1Char(' '));
}

inline int32_t toYmd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
// Splits the digits again, so 20240305 gives 2024, 3 and 5; a value such as 0 yields an invalid
// QDate.
inline QDate fromYmd(int32_t v) { return QDate(v / 10000, v / 100 % 100, v % 100); }

// Whether the ledger window shows the column of that title (width not 0).
inline bool columnShown(int16_t suitouType, const QString& title)
{
    // Type 0 reads the cash-book layout, any other value the account layout.
    const auto& table = suitouType == 0 ? kakei().SuitouKoumoku : kakei().KouzaKoumoku;
    if (table.empty()) return true;  // no layout read: every field is offered
    for (const KoumokuType& k : table)
        if (k.Title == title) return k.Width != 0;
    // A title missing from a loaded layout counts as hidden.
    return false;
}

// Signals stay blocked so that refilling does not run the combo's change handlers. The edit entry
// comes last with data -1, the optional blank first with 0, and nothing is selected afterwards.
inline void fillCombo(QComboBox* c, const std::vector<ListItemRec>& list, bool blankFirst)
{
    c->blockSignals(true);
    c->clear();
    if (blankFirst) c->addItem(QString(), 0);
    for (const ListItemRec& e : list) c->addItem(e.Name, int(e.Code));
    c->addItem(kEdit, -1);
    c->setCurrentIndex(-1);
    c->blockSignals(false);
}

// Hands back the same pointer with its own type, so a widget can be named inside the expression
// that creates it.
template <class W>
inline W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

}  // namespace homeledger::frmSuitouDialog_parts
