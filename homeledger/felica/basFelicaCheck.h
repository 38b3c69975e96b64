#pragma once

// The check that the FeliCa function's data are installed, with its message.
namespace homeledger::basFelicaKakei {

// True when "Felica.mdb" is in the data root's "Def/KakDef/". Otherwise shows
// "フェリカ機能を使用するために必要なデータが見つかりません。" and returns false; the caller then
// turns the FeliCa option off.
bool FncFelicaDataCheck();

}  // namespace homeledger::basFelicaKakei
