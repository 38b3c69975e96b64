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
#   - code outside platform/ (the applications and common/) reaches a file by its path other
#     than through platform::dataroot: it opens, copies, lists, renames or removes one itself
#     (QFile with a path or its static calls, QSaveFile, QDir listings and changes,
#     QDirIterator, QDir::removeRecursively, std::fstream, fopen, ::open, rename, the
#     std::filesystem changes, and platform::paths::copyFile/makePath, which follow links).
#     Whatever stands below the family's data root is outside input (any member's account may
#     put a link, a FIFO or a device there); the layer is the one way there. The few files that
#     reach only the install's own read-only tree, or files outside the data root that the
#     family chose (a backup folder, an import file), are named below with their reason, some
#     with the number of their sites, so that none gains a new one. Build tools, tests and test
#     support are not looked at.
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

# Reaching a file by its path other than through platform::dataroot.
file_access = re.compile(
    r'\bQFile\s+\w+\s*[({]\s*[^)}\s]'                       # QFile f(path)
    r'|\bQFile\s*[({]\s*[^)}\s]'                              # QFile(path)
    r'|\bQFile::(remove|rename|copy|link|moveToTrash|resize|setPermissions)\s*\('
    r'|\bQSaveFile\b'
    r'|\bQDirIterator\b'
    r'|(\.|->)\s*(mkpath|mkdir|rmdir|rmpath|removeRecursively|entryList|entryInfoList)\s*\('
    r'|\bQDir\s*\([^;]*?\)\s*\.\s*(remove|rename)\s*\('
    r'|(\.|->)\s*setFileName\s*\('
    r'|\bstd::(i|o)?fstream\b|\b(i|o)fstream\s+\w+\s*\('
    r'|\bfopen\s*\(|(^|[^\w:])::open\s*\(|(^|[^\w:])(std::|::)rename\s*\('
    r'|\bstd::filesystem::(remove|remove_all|rename|copy|copy_file|create_directory|'
    r'create_directories)\s*\('
    r'|\bpaths::(copyFile|makePath)\s*\(')

# Files that may reach a file by its path, with the reason; none of them reaches below the data
# root. Those with a number are kept at the number of sites they have (a file that gains one
# fails).
file_access_exceptions = {
    "addressbook/app/AddressbookStart.cpp":
        (None, "the account's own settings file in ~/.config/lumora6, not the data root"),
    "addressbook/app/CAddressbookFrameFile.cpp":
        (None, "a hand-over or import file the family chose"),
    "addressbook/data/basCsv.cpp": (None, "an import or export file the family chose"),
    "addressbook/data/recstore.cpp":
        (1, "a book the family chose outside the data root, put back under its bytes (a name "
         "in CP932); below the data root through the layer"),
    "addressbook/data/recstoreLock.cpp":
        (None, "the lock on the book file the family chose, opened without following a link "
         "or waiting"),
    "addressbook/data/recstoreLeftovers.cpp":
        (None, "the working folders of ended runs in the runtime folder, not the data root"),
    "common/ui/basModalShow.cpp":
        (None, "the message log a test names ($LUMORA6_MSGBOX_LOG), outside the data root"),
    "dailylog/calendar/basCalSeals.cpp":
        (None, "a build tool's drawing: the standard stickers drawn into the build's "
         "template tree, never run by the programs"),
    "dailylog/fortune/OmikujiAssets.cpp":
        (None, "a build tool's drawing: the fortune pictures drawn into the build's "
         "template tree, never run by the programs"),
    "homeledger/data/KakeiTemplates.cpp":
        (None, "the template scripts of the source tree, read by the build's template tool"),
    "homeledger/felica/FelicaSound.cpp":
        (None, "the account's cache folder (a sound drawn once), not the data root"),
    "homeledger/salary/KyuyoWizardPictures.cpp":
        (1, "the build's picture tool: draws the salary wizard's pictures into the build tree"),
    "infopanel/app/frmConfig.cpp": (None, "the install's own tree (read only): the panel's skins"),
    "infopanel/data/MailPrograms.cpp":
        (None, "the desktop's application entries in the XDG data folders, read only"),
    "infopanel/parts/PanelPart.cpp":
        (None, "the install's own tree (read only): the panel's part plug-ins"),
    "lifeplanner/data/LifeTemplates.cpp":
        (2, "the build's template tool: draws the sticker pictures into the build tree; the "
         "template copies below the data root go through the layer"),
    "liveupgrade/app/CFunctionExecuter.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/app/CSetupExecuter.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/app/CUpdateDownloader.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/app/CUpdaterApp.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/config/CFileDigest.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/config/CUpdaterLog.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/config/UpdateSignature.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/download/CUpdateChecker.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/download/CUpdateUnpacker.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/download/CUrlDownload.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/install/CInstallJournal.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/install/CProcessHelper.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/install/RunFolder.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "liveupgrade/pages/CWizardPage.cpp":
        (None, "the updater: the install's own tree, its download and run folders; "
         "never the data root"),
    "organizer/app/pictures_main.cpp":
        (None, "a build tool: draws the pictures into the build tree"),
    "postcardprint/app/CLane2App.cpp":
        (None, "the account's own settings file in ~/.config/lumora6, not the data root"),
    "postcardprint/dialogs/BunreiFile.cpp": (None, "a sample file of the install's own tree"),
    "postcardprint/dialogs/CLayoutPreview.cpp":
        (None, "a layout file of the install's own tree, read only"),
    "postcardprint/dialogs/CNewFileDialogUra.cpp":
        (None, "the install's own tree (read only): the sample folders"),
    "postcardprint/dialogs/CTemplateGrid.cpp":
        (None, "the install's own tree (read only): the layout templates"),
    "postcardprint/dialogs/ThumbnailPictures.cpp": (None, "a picture folder the family chose"),
    "postcardprint/document/CBaseDocument.cpp":
        (None, "a postcard document the family opened or saves by a file dialog"),
    "postcardprint/document/OlderFiles.cpp":
        (None, "a postcard document the family opened or saves by a file dialog"),
    "postcardprint/images/Images.cpp": (None, "a picture the family chose"),
    "recipebook/advice/pictures_main.cpp":
        (None, "a build tool: draws the pictures into the build tree"),
    "recipebook/cards/CardPictures.cpp":
        (None, "a build tool's drawing: the card pictures drawn into the build's "
         "template tree, never run by the programs"),
    "recipebook/data/basApi.cpp":
        (None, "the system's mount table (/proc/self/mounts), read only"),
    "recipebook/nutrition/FoodTables.cpp":
        (None, "the install's own tree (read only): the reference food tables"),
    "recipebook/takeover/CnvTemplates.cpp":
        (None, "a build tool: the older-format templates written into the build's "
         "template tree, never run by the programs"),
    "setuphelpers/privcheck/PrivilegeCheck.cpp":
        (None, "the set-up helpers: the install and the system's folders, run for the "
         "installer; never the data root"),
    "setuphelpers/privlauncher/FolderPermissions.cpp":
        (None, "the set-up helpers: the install and the system's folders, run for the "
         "installer; never the data root"),
    "setuphelpers/uninsthook/UninstHook.cpp":
        (None, "the set-up helpers: the install and the system's folders, run for the "
         "installer; never the data root"),
    "socialbook/cards/pictures_main.cpp":
        (None, "a build tool: draws the pictures into the build tree"),
    "infopanel/app/modMain.cpp":
        (None, "the environment of this account's earlier panel in /proc, not the data root"),
    "setuphelpers/datasetup/main.cpp":
        (None, "the data root's own folder, held locked while the lay-out runs; below it "
         "everything goes through the layer"),
}

access_sites = {}
for f in app_files + [x for x in all_files if x.startswith("common/")]:
    parts = f.split("/")
    if "testsupport" in parts or "tools" in parts or "fuzz" in parts:
        continue
    for number, line in enumerate(texts[f].split("\n"), 1):
        if include_line.match(line) or line.lstrip().startswith("#include"):
            continue
        if file_access.search(line):
            access_sites.setdefault(f, []).append(f"{f}:{number}:{line.strip()}")
if os.environ.get("CHECK_LAYERS_LIST_FILE_ACCESS"):
    for f in sorted(access_sites):
        print("\n".join(access_sites[f]))
for f in sorted(access_sites):
    allowed = file_access_exceptions.get(f)
    if allowed is None:
        faults.extend(("file", site) for site in access_sites[f])
    elif allowed[0] is not None and len(access_sites[f]) > allowed[0]:
        faults.append(("file", f"{f}: {len(access_sites[f])} sites, {allowed[0]} allowed "
                               f"({allowed[1]})"))

sql = [text for kind, text in faults if kind == "sql"]
file_faults = [text for kind, text in faults if kind == "file"]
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
if file_faults:
    print("check-layers: code outside platform/ reaches these files by their path; go through "
          "platform::dataroot (platform/dataroot/DataRoot.h), or name the file with its reason "
          "in file_access_exceptions:", file=sys.stderr)
    print("\n".join(file_faults), file=sys.stderr)
sys.exit(1 if faults else 0)
PY
