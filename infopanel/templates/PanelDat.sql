-- PanelDat.mdb: the panel's own data; the memos shown on the panel.
-- disporder orders the memos; hasdate tells whether date holds the memo's day.

CREATE TABLE t_memo (id COUNTER PRIMARY KEY, disporder LONG, [date] DATETIME, hasdate YESNO, [text] TEXT(200), color LONG, updated DATETIME);
