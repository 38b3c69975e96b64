#!/usr/bin/env bash
# Fails when a window file runs SQL of its own. Windows hold widgets and show messages; the
# statements they need live in the data layer (table modules, companion objects).
#
# A window file is a file named frm*.cpp, frm*.h or *Window*.cpp inside an application folder
# (the deliverables' folders listed below), outside their tests/ folders. It must not contain
#   - SQL text: a string literal that begins with a statement or clause keyword (SELECT, INSERT,
#     UPDATE, DELETE, FROM, WHERE, ORDER BY), or SELECT/INSERT INTO/DELETE FROM anywhere in a
#     literal;
#   - engine calls: the statement, recordset and copy calls of the database classes (RcOpen,
#     RCNext, RcClose, GetData, DbExecute, DbInsert, DbUpdate, DbDelete, GetRcCount, GetRcMax,
#     RCCopy, RecCopy…, RecOneCopy, DBBeginTrans/DBCommitTrans/DBRollbackTrans) and the engine
#     entry points openRecordset, FncExecute and FncGetDatabase.
# Comment lines are not looked at. The check is a grep, so it is cheap enough to run on every
# push.
set -euo pipefail
cd "$(dirname "$0")/.."

apps=(homeledger organizer dailylog recipebook socialbook lifeplanner suiteutil infopanel panelctl
      postcardprint addressbook liveupgrade setuphelpers)

files=()
for app in "${apps[@]}"; do
    [[ -d $app ]] || continue
    while IFS= read -r -d '' f; do files+=("$f"); done < <(
        find "$app" -path '*/tests' -prune -o -type f \
            \( -name 'frm*.cpp' -o -name 'frm*.h' -o -name '*Window*.cpp' \) -print0)
done
[[ ${#files[@]} -eq 0 ]] && exit 0

sql_text='"[[:space:]]*(SELECT|INSERT|UPDATE|DELETE|FROM|WHERE|ORDER BY)[[:space:]"]|"[^"]*(SELECT[[:space:]]|INSERT[[:space:]]+INTO|DELETE[[:space:]]+FROM)'
engine_calls='(->|\.)[[:space:]]*(RcOpen|RCNext|RcClose|GetData|DbExecute|DbInsertE?|DbUpdate|DbDelete|GetRcCount|GetRcMax|RCCopy|RecCopy[A-Za-z0-9]*|RecOneCopy|DBBeginTrans|DBCommitTrans|DBRollbackTrans)[[:space:]]*\(|\b(openRecordset|FncExecute|FncGetDatabase)[[:space:]]*\('

# One grep over every window file; lines that are comments are dropped afterwards.
found=$(grep -nHE -e "$sql_text" -e "$engine_calls" "${files[@]}" |
            grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)

if [[ -n $found ]]; then
    echo "check-layers: window files must not run SQL; move these into the data layer:" >&2
    echo "$found" >&2
    exit 1
fi
