-- Felica.mdb: the definitions of the FeliCa tables, copied into a ledger that lacks them.
-- Each table has one index, whose columns become the primary key of the copy.

CREATE TABLE フェリカ費目 (FelicaHmkCd LONG, HmkType BYTE, HmkSeqCd LONG);
CREATE TABLE フェリカ残高 (KouzaCd SHORT, SerialNo LONG, Zandaka LONG);
CREATE UNIQUE INDEX フェリカ費目_Key ON フェリカ費目 (FelicaHmkCd);
CREATE UNIQUE INDEX フェリカ残高_Key ON フェリカ残高 (KouzaCd, SerialNo);
