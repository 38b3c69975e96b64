#pragma once

// The anniversary tables 記念日マスタ and 記念日サブ of "Kinen.mdb", on the anniversaries
// connection, from the row KinenRec of the state.
namespace dailylog::basMDBKinen {

bool FncInsertKinenMaster();
bool FncInsertKinenSub();

}  // namespace dailylog::basMDBKinen
