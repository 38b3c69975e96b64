#!/usr/bin/env bash
# The layer check itself: it passes on this checkout, passes on a small clean tree, and fails
# on each fault planted in a copy of that tree, naming the place.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
check="$here/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

bash "$check" "$here/.." || fail "the checkout does not pass"

# A clean tree: a shared widget base, a window on it, a dialog, a data module with SQL, a
# window that opens another area's window by name and builds in the totals panel that the cash
# book shares with it.
clean="$work/clean"
mkdir -p "$clean"/common/ui "$clean"/homeledger/{app,books,aids,cashbook,data,program} "$clean"/scripts
cat > "$clean/common/ui/ChildBase.h" <<'X'
class ChildBase : public QWidget { };
X
cat > "$clean/homeledger/aids/NoteDialog.h" <<'X'
namespace homeledger {
class NoteDialog final : public QDialog
{
    Q_OBJECT
};
}
X
cat > "$clean/homeledger/aids/NoteDialog.cpp" <<'X'
#include "homeledger/aids/NoteDialog.h"
// A comment may say SELECT * FROM 備考 without running it.
void homeledger::NoteDialog::pick() { setWindowTitle(QStringLiteral("備考")); }
X
cat > "$clean/homeledger/books/BookWindow.h" <<'X'
#include "common/ui/ChildBase.h"
class BookWindow : public common::ChildBase { };
X
cat > "$clean/homeledger/cashbook/SuitouTotals.h" <<'X'
class SuitouTotals : public QWidget { };
X
cat > "$clean/homeledger/books/BookWindowTotals.cpp" <<'X'
#include "homeledger/cashbook/SuitouTotals.h"
void BookWindow::buildTotals() { new SuitouTotals(this); }
X
cat > "$clean/homeledger/books/BookWindow.cpp" <<'X'
#include "homeledger/books/BookWindow.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/BookRows.h"
void BookWindow::openNotes() { common::WindowRegistry::Create(QStringLiteral("NoteDialog"), this); }
X
cat > "$clean/homeledger/app/frmMain.h" <<'X'
class frmMain : public QMainWindow { };
X
cat > "$clean/homeledger/data/BookRows.cpp" <<'X'
int rows(common::clsDBIO& db) { return db.GetRcCount(QStringLiteral("出納帳"), QStringLiteral("SELECT 1")); }
X
cat > "$clean/homeledger/program/Program.cpp" <<'X'
#include "homeledger/aids/NoteDialog.h"
#include "homeledger/books/BookWindow.h"
X
bash "$check" "$clean" 2>"$work/clean.err" || fail "the clean tree does not pass: $(cat "$work/clean.err")"

# plant NAME EXPECTED-TEXT: copies the clean tree, lets the caller's heredoc change it (file
# path relative to the tree on the first line of stdin, the content after it), and expects the
# check to fail naming EXPECTED-TEXT.
plant()
{
    local name=$1 expected=$2 tree="$work/$1"
    cp -r "$clean" "$tree"
    local file
    IFS= read -r file
    mkdir -p "$(dirname "$tree/$file")"
    cat >> "$tree/$file"
    if bash "$check" "$tree" 2>"$work/$name.err"; then
        fail "$name: the check passed"
    elif ! grep -qF -- "$expected" "$work/$name.err"; then
        fail "$name: the message does not name $expected: $(cat "$work/$name.err")"
    fi
}

# A dialog whose file name says nothing of a window runs a SELECT.
plant dialog-select "homeledger/aids/NoteDialog.cpp:4:" <<'X'
homeledger/aids/NoteDialog.cpp
QString t = QStringLiteral("SELECT * FROM 備考マスタ");
X
# A window built on a shared base (found through the base's own folder) calls the engine.
plant base-engine "homeledger/books/BookWindow.cpp:5:" <<'X'
homeledger/books/BookWindow.cpp
void BookWindow::load() { m_db.RcOpen(a, b, c); }
X
# A companion file that defines members of a window runs a transaction.
plant member-file "homeledger/books/BookWindowRows.cpp:1:" <<'X'
homeledger/books/BookWindowRows.cpp
void BookWindow::save() { m_db.DBBeginTrans(); }
X
# A window includes another area's window header instead of opening it by name.
plant cross-include "homeledger/books/BookWindow.cpp:5:homeledger/aids/NoteDialog.h" <<'X'
homeledger/books/BookWindow.cpp
#include "homeledger/aids/NoteDialog.h"
X
# No list of older includes excuses one: a file that names the include changes nothing.
plant listed-include "homeledger/books/BookWindow.cpp:5:homeledger/aids/NoteDialog.h" <<'X'
homeledger/books/BookWindow.cpp
#include "homeledger/aids/NoteDialog.h"
X
# A shared layer's file, a test's too, leans on an application.
plant platform-into-app "platform/mdbread/tests/ReadTest.cpp:1:addressbook/testsupport/JetTestFile.h" <<'X'
platform/mdbread/tests/ReadTest.cpp
#include "addressbook/testsupport/JetTestFile.h"
X
plant common-into-app "common/ui/ChildBase.h:2:homeledger/data/BookRows.h" <<'X'
common/ui/ChildBase.h
#include "homeledger/data/BookRows.h"
X
# Code outside platform/ reaches a file by its path instead of through the layer, each way.
plant qfile-path "homeledger/data/BookLog.cpp:1:" <<'X'
homeledger/data/BookLog.cpp
void log(const QString& path) { QFile f(path); f.open(QIODevice::WriteOnly | QIODevice::Truncate); }
X
plant qfile-remove "common/ui/Stage.cpp:1:" <<'X'
common/ui/Stage.cpp
bool drop(const QString& p) { return QFile::remove(p); }
X
plant remove-tree "homeledger/data/Stage.cpp:1:" <<'X'
homeledger/data/Stage.cpp
bool clear(const QString& stage) { return QDir(stage).removeRecursively(); }
X
plant listing "homeledger/data/Seals.cpp:1:" <<'X'
homeledger/data/Seals.cpp
QStringList seals(const QDir& dir) { return dir.entryList(QDir::Files); }
X
plant make-folder "homeledger/data/Folder.cpp:1:" <<'X'
homeledger/data/Folder.cpp
bool make(const QString& f) { return QDir().mkpath(f); }
X
plant save-file "homeledger/data/Ini.cpp:1:" <<'X'
homeledger/data/Ini.cpp
void put(const QString& p) { QSaveFile f(p); }
X
plant fstream "homeledger/data/Csv.cpp:1:" <<'X'
homeledger/data/Csv.cpp
void read(const std::string& p) { std::ifstream in(p); }
X
plant fopen "homeledger/data/Raw.cpp:1:" <<'X'
homeledger/data/Raw.cpp
void read(const char* p) { FILE* f = fopen(p, "rb"); }
X
plant raw-open "homeledger/data/Lock.cpp:1:" <<'X'
homeledger/data/Lock.cpp
int lock(const char* p) { return ::open(p, O_RDWR | O_CREAT, 0666); }
X
plant raw-rename "homeledger/data/Swap.cpp:1:" <<'X'
homeledger/data/Swap.cpp
bool swap(const char* a, const char* b) { return ::rename(a, b) == 0; }
X
plant paths-copy "homeledger/data/Template.cpp:1:" <<'X'
homeledger/data/Template.cpp
bool copy(const QString& a, const QString& b) { return platform::paths::copyFile(a, b); }
X
# A named exception with a number of sites keeps the sites it had, and gains none.
plant pinned-sites "homeledger/salary/KyuyoWizardPictures.cpp: 2 sites, 1 allowed" <<'X'
homeledger/salary/KyuyoWizardPictures.cpp
void a(const QString& dir) { platform::paths::makePath(dir); }
void b(const QString& p) { QFile::remove(p); }
X
# Through the layer, and in a comment, nothing is found; a test's own files are not looked at.
layer="$work/layer"
cp -r "$clean" "$layer"
mkdir -p "$layer/homeledger/data/tests"
cat > "$layer/homeledger/data/Log.cpp" <<'X'
// QFile f(path) opens nothing here: ::rename(a, b) is a comment.
void log(const QString& path) { QFile f; platform::dataroot::openFile(f, path, QIODevice::Append); }
bool move(const QString& a, const QString& b) { return platform::dataroot::rename(a, b); }
void frmRecycleSet::rename();
X
cat > "$layer/homeledger/data/tests/LogTest.cpp" <<'X'
void plant(const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); QDir().mkpath(p); }
X
bash "$check" "$layer" 2>"$work/layer.err" || fail "the layer's callers do not pass: $(cat "$work/layer.err")"

echo "homeledger/books/BookWindow.cpp|homeledger/aids/NoteDialog.h" \
    >"$work/listed-include/scripts/layers-known-includes.txt"
bash "$check" "$work/listed-include" 2>/dev/null && fail "listed-include: a listed include passed"

if ((failures > 0)); then
    exit 1
fi
echo "check-layers: the checkout and the clean tree pass; every planted fault fails"
