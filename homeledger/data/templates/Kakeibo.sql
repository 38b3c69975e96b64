-- Kakeibo.mdb: the list of ledgers
-- Tables in the column order that every reader and INSERT of the ledger relies on.

CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm TEXT(50), PasswordFlg BYTE, KakeiPass TEXT(255));
