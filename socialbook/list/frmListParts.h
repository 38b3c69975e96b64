#pragma once

// The file-local helpers of frmList, shared by the files its sections are spread over.
#include <QString>

#include "common/cards/CardsState.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/frmOtukiai.h"

namespace socialbook::frmList_parts {

inline common::cards::CardState& card() { return common::cards::cardState(); }
inline frmOtukiai* cardWindow() { return basStart::MainForm().data(); }
inline const QString kNewBook = QStringLiteral("<<新規作成>>");
inline const char* const kTabTitle[3] = {"住所録", "いただき物", "おくり物"};

}  // namespace socialbook::frmList_parts
