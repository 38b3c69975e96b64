#!/usr/bin/env bash
# Keeps the layers of the applications apart. Fails when
#   - a window file runs SQL of its own. Windows hold widgets and show messages; the statements
#     they need live in the data layer (table modules, companion objects);
#   - a window header is included from another area of an application. Windows open other
#     windows by form name through common::WindowRegistry; only the program folders that
#     register the factories include them (and the test support that drives them). The
#     application's frame (its app/ or shell/ folder: the main window every window sits in) is
#     not another area. A window that needs more of another area's window than the registry's
#     QWidget includes the interface that window derives from (a header of shared bases is not
#     a window header), never the window's own header;
#   - a file of the shared layers (platform/, common/), their tests, fuzz targets and test
#     support included, includes a file of an application folder. The shared layers serve the
#     applications and never lean on one: what two need lives in the shared layer itself.
#
# A window file is found by what it declares, not by its name: a file of an application folder
# (outside tests/) that declares a class deriving from a Qt widget class, or from a class that
# does (followed through every folder of the tree, so a window built on a shared base such as
# the card form or the grid counts), or that defines members of such a class. A window header
# is a header that declares such a class which no other class derives from (a shared base is
# not a window of its own), unless it is one of the few window parts named below: panels that
# windows of two areas build into their own layout, never opened on their own. An area is the
# folder that holds the file.
#
# SQL is
#   - SQL text: a string literal that begins with a statement or clause keyword (SELECT, INSERT,
#     UPDATE, DELETE, FROM, WHERE, ORDER BY), or SELECT/INSERT INTO/DELETE FROM anywhere in a
#     literal;
#   - engine calls: the statement, recordset and copy calls of the database classes (RcOpen,
#     RCNext, RcClose, GetData, DbExecute, DbInsert, DbUpdate, FncInsertBound, FncUpdateBound,
#     DbDelete, GetRcCount, GetRcMax, RCCopy, RecCopy…, RecOneCopy,
#     DBBeginTrans/DBCommitTrans/DBRollbackTrans) and the engine entry points openRecordset,
#     FncExecute and FncGetDatabase.
# Comments are not looked at.
#
# Usage: check-layers.sh [ROOT]   (ROOT defaults to the checkout; tests plant faults in a copy)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
exec python3 - "$root" <<'PY'
import os
import re
import sys

root = os.path.abspath(sys.argv[1])
apps = ["homeledger", "organizer", "dailylog", "recipebook", "socialbook", "lifeplanner",
        "suiteutil", "infopanel", "panelctl", "postcardprint", "addressbook", "liveupgrade",
        "setuphelpers"]
shared = ["common", "platform"]
frame_folders = ("app", "shell")
# Panels built into the windows of more than one area: parts of those windows, not windows.
# The cash book's and the passbook's month totals beside their grid, and their skinned strips.
window_parts = {"homeledger/cashbook/SuitouTotals.h", "homeledger/cashbook/SuitouSkin.h"}

qt_widgets = set("""
QWidget QDialog QMainWindow QFrame QLabel QAbstractScrollArea QScrollArea QAbstractItemView
QTableView QTreeView QListView QTableWidget QTreeWidget QListWidget QColumnView QHeaderView
QMdiSubWindow QMdiArea QGroupBox QLineEdit QAbstractButton QPushButton QToolButton QCheckBox
QRadioButton QCommandLinkButton QComboBox QFontComboBox QTabWidget QTabBar QStackedWidget
QSplitter QToolBar QStatusBar QMenuBar QMenu QPlainTextEdit QTextEdit QTextBrowser
QAbstractSpinBox QSpinBox QDoubleSpinBox QDateEdit QDateTimeEdit QTimeEdit QCalendarWidget
QProgressBar QAbstractSlider QSlider QScrollBar QDial QGraphicsView QChartView QWizard
QWizardPage QMessageBox QFileDialog QPrintDialog QAbstractPrintDialog QPageSetupDialog
QPrintPreviewDialog QPrintPreviewWidget QColorDialog QFontDialog QInputDialog QProgressDialog
QDialogButtonBox QDockWidget QLCDNumber QKeySequenceEdit QOpenGLWidget QSizeGrip QRubberBand
QSplashScreen QFocusFrame QToolBox QUndoView QSvgWidget
""".split())

sql_text = re.compile(r'"\s*(SELECT|INSERT|UPDATE|DELETE|FROM|WHERE|ORDER BY)[\s"]'
                      r'|"[^"]*(SELECT\s|INSERT\s+INTO|DELETE\s+FROM)')
engine_calls = re.compile(
    r'(->|\.)\s*(RcOpen|RCNext|RcClose|GetData|DbExecute|DbInsertE?|DbUpdate|FncInsertBound|'
    r'FncUpdateBound|DbDelete|GetRcCount|GetRcMax|RCCopy|RecCopy[A-Za-z0-9]*|RecOneCopy|'
    r'DBBeginTrans|DBCommitTrans|DBRollbackTrans)\s*\('
    r'|\b(openRecordset|FncExecute|FncGetDatabase)\s*\(')
class_decl = re.compile(r'\b(?:class|struct)\s+(?:[A-Z_][A-Z0-9_]*\s+)?(\w+)\s*(?:final\s*)?'
                        r':(?!:)\s*([^{;]*?)\{')
include_line = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def sources(folders):
    for top in folders:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if d != "tests")
            for name in sorted(filenames):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def without_comments(text):
    # Drops // and /* */ comments but keeps string literals and the line structure.
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def base_names(bases):
    names = []
    depth, cur = 0, ""
    for ch in bases:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif ch == "," and depth == 0:
            names.append(cur)
            cur = ""
        elif depth == 0:
            cur += ch
    names.append(cur)
    result = []
    for b in names:
        words = [w for w in b.split() if w not in ("public", "protected", "private", "virtual")]
        if words:
            result.append(words[-1].split("::")[-1])
    return result


app_files = list(sources(apps))
all_files = app_files + list(sources(shared))
texts = {}
for f in all_files:
    with open(os.path.join(root, f), encoding="utf-8", errors="replace") as fh:
        texts[f] = without_comments(fh.read())

declared = {}  # class name -> list of (file, bases)
for f in all_files:
    for m in class_decl.finditer(texts[f]):
        declared.setdefault(m.group(1), []).append((f, base_names(m.group(2))))

widgets = set(qt_widgets)
changed = True
while changed:
    changed = False
    for name, places in declared.items():
        if name not in widgets and any(b in widgets for _, bases in places for b in bases):
            widgets.add(name)
            changed = True
bases_of_others = {b for places in declared.values() for _, bases in places for b in bases}

app_set = set(app_files)
window_classes = {}  # file -> widget classes it declares
for name, places in declared.items():
    if name in widgets and name not in qt_widgets:
        for f, bases in places:
            if f in app_set and any(b in widgets for b in bases):
                window_classes.setdefault(f, set()).add(name)

app_widget_names = {n for names in window_classes.values() for n in names}
member_def = None
if app_widget_names:
    member_def = re.compile(r'^[A-Za-z_][^;{}()]*?\b(' + "|".join(sorted(app_widget_names)) +
                            r')::~?\w+\s*\(', re.M)

window_files = set(window_classes)
for f in app_files:
    if f.endswith(".cpp") and member_def is not None and f not in window_files:
        for m in member_def.finditer(texts[f]):
            line_end = texts[f].find("\n", m.end())
            line = texts[f][m.start():line_end if line_end >= 0 else None]
            if not line.rstrip().endswith(";"):
                window_files.add(f)
                break

window_headers = {f for f, names in window_classes.items()
                  if f.endswith(".h") and f not in window_parts
                  and any(n not in bases_of_others for n in names)}

faults = []
for f in sorted(window_files):
    for number, line in enumerate(texts[f].split("\n"), 1):
        if sql_text.search(line) or engine_calls.search(line):
            faults.append(("sql", f"{f}:{number}:{line.strip()}"))

for f in app_files:
    area = os.path.dirname(f)
    # The program folders register the factories; the test support drives windows for tests.
    if os.path.basename(area) in ("program", "testsupport"):
        continue
    for number, line in enumerate(texts[f].split("\n"), 1):
        m = include_line.match(line)
        if not m or m.group(1) not in window_headers:
            continue
        target = os.path.dirname(m.group(1))
        # The application's frame (its main window and shell) hosts every window.
        if target == area or os.path.basename(target) in frame_folders:
            continue
        faults.append(("include", f"{f}:{number}:{m.group(1)}"))

# The shared layers, every file of them (tests and fuzz targets too), include no application.
for top in shared:
    base = os.path.join(root, top)
    for dirpath, dirnames, filenames in os.walk(base):
        dirnames.sort()
        for name in sorted(filenames):
            if not name.endswith((".h", ".cpp")):
                continue
            f = os.path.relpath(os.path.join(dirpath, name), root)
            with open(os.path.join(root, f), encoding="utf-8", errors="replace") as fh:
                lines = without_comments(fh.read()).split("\n")
            for number, line in enumerate(lines, 1):
                m = include_line.match(line)
                if m and m.group(1).split("/")[0] in apps:
                    faults.append(("shared", f"{f}:{number}:{m.group(1)}"))

sql = [text for kind, text in faults if kind == "sql"]
shared_includes = [text for kind, text in faults if kind == "shared"]
includes = [text for kind, text in faults if kind == "include"]
if sql:
    print("check-layers: window files must not run SQL; move these into the data layer:",
          file=sys.stderr)
    print("\n".join(sql), file=sys.stderr)
if includes:
    print("check-layers: windows open other areas' windows by form name through "
          "common::WindowRegistry; these include another area's window header:", file=sys.stderr)
    print("\n".join(sorted(includes)), file=sys.stderr)
if shared_includes:
    print("check-layers: the shared layers (platform/, common/) must not include an "
          "application's files; move what they need into the shared layer:", file=sys.stderr)
    print("\n".join(sorted(shared_includes)), file=sys.stderr)
sys.exit(1 if faults else 0)
PY
