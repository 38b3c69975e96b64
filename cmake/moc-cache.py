#!/usr/bin/env python3
"""moc behind a cache, for a fresh clone that would otherwise run moc on every header again.

    moc-cache.py REAL_MOC SOURCE_DIR MOC_ARGUMENTS...

A result is found by what moc reads: the moc program itself (path, size, time), its arguments
and the header, all with the checkout's folder taken out; then every file below the checkout
that moc's dependency file listed must still have the content it had. Files outside the
checkout (the Qt and C++ headers) change only with the Qt packages, which replace moc too.
Outputs are stored with the checkout's folder taken out and put back on the way out. Anything
unexpected runs moc as it is."""

import hashlib
import json
import os
import random
import subprocess
import sys
import tempfile

MARK = "@SRC@"
KEEP_PER_KEY = 4
MAX_ENTRIES = 20000


def digest_file(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def cache_root():
    root = os.environ.get("SUITE_MOC_CACHE")
    if root:
        return root
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "lumora-moc")


def parse(args):
    out = None
    dep = False
    header = None
    includes = []
    i = 0
    while i < len(args):
        a = args[i]
        if a == "-o" and i + 1 < len(args):
            out = args[i + 1]
            i += 2
            continue
        if a == "--include" and i + 1 < len(args):
            includes.append(args[i + 1])
            i += 2
            continue
        if a == "--output-dep-file":
            dep = True
        elif not a.startswith("-"):
            header = a
        i += 1
    return out, dep, header, includes


def read_deps(dep_file):
    with open(dep_file, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    text = text.replace("\\\n", " ")
    _, _, rest = text.partition(": ")
    return [p for p in rest.split() if p]


def prune(root):
    entries = []
    for dirpath, _, files in os.walk(root):
        for name in files:
            path = os.path.join(dirpath, name)
            try:
                entries.append((os.path.getmtime(path), path))
            except OSError:
                pass
    if len(entries) <= MAX_ENTRIES:
        return
    entries.sort()
    for _, path in entries[: len(entries) // 2]:
        try:
            os.remove(path)
        except OSError:
            pass


def main():
    moc, src = sys.argv[1], os.path.normpath(sys.argv[2])
    args = sys.argv[3:]
    run = [moc] + args
    out, dep, header, includes = parse(args)
    if not out or not dep or not header or not os.path.isfile(header):
        os.execv(moc, run)

    def strip(text):
        return text.replace(src, MARK)

    def restore(text):
        return text.replace(MARK, src)

    st = os.stat(moc)
    first = hashlib.sha256()
    first.update(f"{moc}\0{st.st_size}\0{st.st_mtime_ns}\0".encode())
    for a in args:
        first.update(strip(a).encode("utf-8", "surrogateescape") + b"\0")
    first.update(digest_file(header).encode())
    for inc in includes:
        if os.path.isfile(inc):
            first.update(digest_file(inc).encode())
    key = first.hexdigest()
    folder = os.path.join(cache_root(), key[:2], key)

    # A hit: every recorded file below the checkout still reads as it did.
    try:
        names = sorted(os.listdir(folder), reverse=True)
    except OSError:
        names = []
    for name in names:
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                entry = json.load(f)
            if all(
                os.path.isfile(restore(p)) and digest_file(restore(p)) == h
                for p, h in entry["deps"]
            ):
                for path, text in ((out, entry["out"]), (out + ".d", entry["dep"])):
                    tmp = path + ".tmp-moc-cache"
                    with open(tmp, "w", encoding="utf-8", errors="surrogateescape") as f:
                        f.write(restore(text))
                    os.replace(tmp, path)
                return 0
        except (OSError, ValueError, KeyError, TypeError):
            continue

    code = subprocess.call(run)
    if code != 0:
        return code
    try:
        deps = []
        for p in read_deps(out + ".d"):
            full = os.path.normpath(p)
            if full.startswith(src + os.sep) and os.path.isfile(full):
                deps.append([strip(full), digest_file(full)])
        with open(out, encoding="utf-8", errors="surrogateescape") as f:
            out_text = strip(f.read())
        with open(out + ".d", encoding="utf-8", errors="surrogateescape") as f:
            dep_text = strip(f.read())
        entry = {"deps": deps, "out": out_text, "dep": dep_text}
        second = hashlib.sha256(json.dumps(deps).encode()).hexdigest()
        os.makedirs(folder, exist_ok=True)
        fd, tmp = tempfile.mkstemp(dir=folder, suffix=".tmp")
        with os.fdopen(fd, "w", encoding="utf-8", errors="surrogateescape") as f:
            json.dump(entry, f)
        os.replace(tmp, os.path.join(folder, second + ".json"))
        kept = sorted(
            (os.path.getmtime(os.path.join(folder, n)), n)
            for n in os.listdir(folder)
            if n.endswith(".json")
        )
        for _, n in kept[:-KEEP_PER_KEY]:
            os.remove(os.path.join(folder, n))
        if random.random() < 1 / 64:
            prune(cache_root())
    except (OSError, ValueError):
        pass  # moc's result stands; only the cache missed out
    return 0


if __name__ == "__main__":
    sys.exit(main())
