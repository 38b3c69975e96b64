#pragma once

// The file-local helpers of frmF010, shared by the files its sections are spread over.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "common/db/clsDBIO.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/FoodValues.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook::frmF010_parts {

namespace mb = common::basModalShow;
using common::basModalShow::FncMsgBox;
namespace fv = foodcard::FoodValues;

const QString kCaption = QStringLiteral("食品カード");
const QString kAskUnsaved = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに閉じると、変更した内容が失"
    "われます。\r\nよろしいですか？");
// Showing another food (new, a pick in the search, paging) drops the edits the same way, so the
// question names that instead of closing.
const QString kAskShowOther = QStringLiteral(
    "内容が変更されています。\r\n「登録」または「上書き」を行わずに次のデータを表示すると、変更"
    "した内容が失われます。\r\nよろしいですか？");
const QString kBadInput = QStringLiteral("データを正しく入力してください");
const QString kNoFood = QStringLiteral("該当食品がありません");
const QString kLoadFailed =
    QStringLiteral("食品データを読み込めませんでした。上書き保存はできません。");
const QString kDupMaster = QStringLiteral("同じコードのデータがあります。保存処理を中止します。");
const QString kDup = QStringLiteral("同じコードのデータがあります");
const QString kSaveFailed =
    QStringLiteral("食品カードを保存できませんでした。入力した内容は画面に残っています。");
const QString kDeleteFailed = QStringLiteral("食品カードを削除できませんでした。");
const QString kUseCheckFailed =
    QStringLiteral("料理または献立のデータを確認できませんでした。削除できません。");
const QString kNoCodes = QStringLiteral("使用できる新しいコードがないので、追加できません");

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;

constexpr int kVal = 2;         // value column of the nutrient grid
constexpr int kTwips = 15;      // twips per pixel
constexpr int kKanzanRows = 6;  // caption row and five conversion rows when the card opens

inline int32_t tw(int pixels) { return pixels * kTwips; }

inline int ketaOf(int nutrient)
{
    const auto& t = ryori().SeibunTbl;
    return nutrient > 0 && size_t(nutrient) < t.size() ? t[size_t(nutrient)].StKetaNum : 0;
}

}  // namespace recipebook::frmF010_parts
