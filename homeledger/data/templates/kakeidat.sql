-- kakeidat.mdb: the yearly database copied for every data year
-- Tables in the column order that every reader and INSERT of the ledger relies on.

CREATE TABLE 出納帳 (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG, CreditCd SHORT, KouzaCd SHORT, SuitouSeqNo LONG, HmkBunryo LONG, HmkTaniNm TEXT(20), Price LONG, RevoFlg BYTE, PackCd SHORT, PackBunryo LONG, PullDate LONG, PullChkFlg BYTE, SMemo TEXT(255), SyuruiFlg BYTE, OrgFlg BYTE, TenkiCd SHORT, DispNo LONG);
CREATE TABLE 開始情報 (DataYear SHORT, StartDate LONG, KikanStartMonth SHORT, KikanStartDate1 LONG, KikanStartDate2 LONG, KikanStartDate3 LONG, KikanStartDate4 LONG, KikanStartDate5 LONG, KikanStartDate6 LONG, KikanStartDate7 LONG, KikanStartDate8 LONG, KikanStartDate9 LONG, KikanStartDate10 LONG, KikanStartDate11 LONG, KikanStartDate12 LONG);
CREATE TABLE 予算 (YosanMonth SHORT, HmkType BYTE, HmkSeqCd LONG, YosanPrice LONG);
CREATE TABLE 残高 (KouzaCd SHORT, StartBalance LONG);
CREATE TABLE 集計 (SyukeiMonth SHORT, HmkType BYTE, HmkSeqCd LONG, HmkNm TEXT(50), SyukeiPrice LONG, YosanPrice LONG, AccountNm TEXT(40));
CREATE TABLE 生粗大ごみ (DustDate LONG, SmlDustNum SHORT, MdlDustNum SHORT, BigDustNum SHORT, SonotaDustNum SHORT, SonotaDustNm1 TEXT(40), SonotaDustNm2 TEXT(40), SonotaDustNm3 TEXT(40), SonotaDustNm4 TEXT(40), SonotaDustNm5 TEXT(40), SonotaDustNm6 TEXT(40), SonotaDustNm7 TEXT(40), SonotaDustNm8 TEXT(40), SonotaDustNm9 TEXT(40), SonotaDustNm10 TEXT(40), SonotaDustBunryo1 TEXT(20), SonotaDustBunryo2 TEXT(20), SonotaDustBunryo3 TEXT(20), SonotaDustBunryo4 TEXT(20), SonotaDustBunryo5 TEXT(20), SonotaDustBunryo6 TEXT(20), SonotaDustBunryo7 TEXT(20), SonotaDustBunryo8 TEXT(20), SonotaDustBunryo9 TEXT(20), SonotaDustBunryo10 TEXT(20));
CREATE TABLE 家庭ごみ (DustDate LONG, PackCd SHORT, RecycleDustNum LONG, DumpDustNum LONG);
CREATE TABLE クレジット分割 (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG, SuitouSeqNo LONG, CreditCd SHORT, BunkatuSeqNo SHORT, HikiDate LONG, BunkatuPrice LONG, TotalNum SHORT);
CREATE TABLE 出納帳リボ (HmkType BYTE, HmkSeqCd LONG, SuitouDate LONG, CreditCd SHORT, KouzaCd SHORT, SuitouSeqNo LONG, Price LONG);
CREATE TABLE クレジットリボ (CreditCd SHORT, HikiDate LONG, DataFlg SHORT, simeDate LONG, RevoPrice LONG, RevoBalance LONG);
CREATE TABLE 給与支給日 (KyuyoType BYTE, KyuyoCd SHORT, KyuyoCdSub SHORT, KyuyoDate LONG);
CREATE TABLE 給与支給金額 (KyuyoType BYTE, KyuyoCd SHORT, KyuyoDate LONG, KyuyoHmkSeqNo SHORT, KyuyoPrice LONG);
CREATE TABLE QuerySuitou (HmkType BYTE, HmkSeqCd LONG, HmkCd1 LONG, HmkCd2 LONG);

CREATE INDEX 出納帳_Date ON 出納帳 (SuitouDate, SuitouSeqNo);
CREATE INDEX クレジット分割_Date ON クレジット分割 (SuitouDate, SuitouSeqNo);
CREATE INDEX クレジット分割_Hiki ON クレジット分割 (HikiDate);
CREATE INDEX クレジットリボ_Key ON クレジットリボ (CreditCd, HikiDate);
CREATE INDEX QuerySuitou_Key ON QuerySuitou (HmkType, HmkSeqCd);

-- Every cash-book row with the level-0 and level-1 codes of its item.
CREATE VIEW Q_出納帳 AS SELECT 出納帳.*, QuerySuitou.HmkCd1 AS HmkCd1, QuerySuitou.HmkCd2 AS HmkCd2
  FROM 出納帳 INNER JOIN QuerySuitou
  ON (出納帳.HmkType = QuerySuitou.HmkType AND 出納帳.HmkSeqCd = QuerySuitou.HmkSeqCd);

-- Every card withdrawal with the codes of its purchase's item; the item code is HmkSeqNo here.
CREATE VIEW Q_分割 AS SELECT クレジット分割.HmkType AS HmkType, クレジット分割.HmkSeqCd AS HmkSeqNo,
  クレジット分割.SuitouDate AS SuitouDate, クレジット分割.SuitouSeqNo AS SuitouSeqNo,
  クレジット分割.CreditCd AS CreditCd, クレジット分割.BunkatuSeqNo AS BunkatuSeqNo,
  クレジット分割.HikiDate AS HikiDate, クレジット分割.BunkatuPrice AS BunkatuPrice,
  クレジット分割.TotalNum AS TotalNum, QuerySuitou.HmkCd1 AS HmkCd1, QuerySuitou.HmkCd2 AS HmkCd2
  FROM クレジット分割 INNER JOIN QuerySuitou
  ON (クレジット分割.HmkType = QuerySuitou.HmkType AND クレジット分割.HmkSeqCd = QuerySuitou.HmkSeqCd);
