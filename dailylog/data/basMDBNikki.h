#pragma once

// The diary settings 日記設定 of "SetNikki.mdb" (kinds 204/205) and one diary year's pages 日記
// and pictures 日記画像 (the open-diary connection, kinds 204/206), from the rows of the state.
namespace dailylog::basMDBNikki {

bool FncInsertNikkiSet();
// Every number and flag 0, the texts empty; NikkiSeqCd stays.
void SubClearNikkiSet();
bool FncInsertNikki();
bool FncInsertNikkiPhoto();

}  // namespace dailylog::basMDBNikki
