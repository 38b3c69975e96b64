#pragma once

// The file-local helpers of frmHimoku, shared by the files its sections are spread over.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basHimokuPrint.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/masters/HimokuMaster.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/frmHimoku.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger::frmHimoku_parts {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kExpandedRole = Qt::UserRole + 2;
const QString kSection = QStringLiteral("費目･内訳");

inline int px(int twips) { return platform::ui::twipsToPixelsX(twips); }
inline int py(int twips) { return platform::ui::twipsToPixelsY(twips); }

// The node pictures, drawn here: a closed box for an item that has or may have sub-items, an
// open box for it opened, a leaf for an item without sub-items, the same three in grey for a
// hidden item, and an arrow for the item picked up for a move.
inline QIcon nodeIcon(int image)
{
    static std::array<QIcon, 8> icons;
    if (image < 1 || image > 7) return {};
    if (!icons[size_t(image)].isNull()) return icons[size_t(image)];
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hidden = image >= 5;
    const QColor fill = hidden ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xF6, 0xC8, 0x4C);
    const QColor line = hidden ? QColor(0x80, 0x80, 0x80) : QColor(0x8A, 0x5A, 0x00);
    p.setPen(line);
    switch (image) {
        case 1:
        case 5:
            p.setBrush(fill);
            p.drawRect(1, 4, 13, 10);
            p.drawRect(1, 2, 6, 2);
            break;
        case 2:
        case 6:
            p.setBrush(fill.darker(110));
            p.drawRect(1, 4, 13, 10);
            p.setBrush(fill.lighter(120));
            p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
            break;
        case 3:
        case 7:
            p.setBrush(hidden ? fill : QColor(0xFF, 0xFF, 0xFF));
            p.drawRect(3, 1, 10, 14);
            p.drawLine(5, 5, 11, 5);
            p.drawLine(5, 8, 11, 8);
            p.drawLine(5, 11, 11, 11);
            break;
        case 4:
            p.setBrush(QColor(0xE0, 0x30, 0x30));
            p.setPen(QColor(0x90, 0x10, 0x10));
            p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(8, 5), QPoint(8, 1), QPoint(15, 8),
                                    QPoint(8, 15), QPoint(8, 11), QPoint(1, 11)}));
            break;
        default:
            break;
    }
    p.end();
    icons[size_t(image)] = QIcon(pm);
    return icons[size_t(image)];
}

}  // namespace homeledger::frmHimoku_parts

namespace homeledger::frmHimoku_parts {

inline int rowOfCode(QComboBox* combo, int code)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == code) return i;
    return -1;
}
inline void followList(QComboBox* combo, const QString& message, int code, int shoriNo, bool picks)
{
    switch (shoriNo) {
        case 0:
            if (picks) combo->setCurrentIndex(rowOfCode(combo, code));
            break;
        case 1: {
            const int row = rowOfCode(combo, code);
            if (row >= 0 && code != 0) combo->removeItem(row);
            break;
        }
        case 2:
            for (int i = 1; i < combo->count(); ++i) {
                if (combo->itemData(i).toInt() == 0) {
                    combo->setItemText(i, message);
                    combo->setItemData(i, code);
                    combo->addItem(QStringLiteral("<<編集>>"), 0);
                    break;
                }
            }
            break;
        case 3: {
            const int row = rowOfCode(combo, code);
            if (row >= 0) {
                combo->setItemText(row, message.trimmed());
                combo->setCurrentIndex(row);
            }
            break;
        }
        case 4:
            if (code != 0) {
                const int row = rowOfCode(combo, code);
                if (row >= 0) combo->setCurrentIndex(row);
            }
            break;
        default:
            break;
    }
}

}  // namespace homeledger::frmHimoku_parts
