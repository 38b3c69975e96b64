-- PanelDat.mdb: the panel's own data; the memos shown on the panel.
-- disporder orders the memos; hasdate tells whether date holds the memo's day.

CREATE TABLE t_memo (id COUNTER PRIMARY KEY, disporder LONG, [date] DATETIME, hasdate YESNO, [text] TEXT(200), color LONG, updated DATETIME);

-- The photo album: at most five pictures, each a copy "Pict<id>.<ext>" in the panel folder,
-- shown in the order they were registered.
CREATE TABLE t_pictures (id COUNTER PRIMARY KEY, title TEXT(50), filename TEXT(255), registered DATETIME, updated DATETIME);
