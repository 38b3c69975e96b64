#!/usr/bin/env python3
"""A spreadsheet-like peer of the address book's CSV files, through Python's csv module.

  csv_peer.py read FILE            prints the rows of the book's plain export as JSON, read as
                                    a spreadsheet reads a CSV (the module's own dialect)
  csv_peer.py read-utf8 FILE [tab] the same for a file in UTF-8 (as Gnumeric writes CSV), with
                                    "tab" separated by tabs
  csv_peer.py write FILE ENC QUOTE [tab]
                                    reads JSON rows from stdin and writes them as a spreadsheet
                                    does (ENC a Python codec, QUOTE "minimal" or "all"; with
                                    "tab" separated by tabs)
"""
import csv
import json
import sys


def main():
    if sys.argv[1] in ("read", "read-utf8"):
        encoding = "cp932" if sys.argv[1] == "read" else "utf-8-sig"
        delimiter = "\t" if len(sys.argv) > 3 and sys.argv[3] == "tab" else ","
        with open(sys.argv[2], encoding=encoding, newline="") as f:
            rows = list(csv.reader(f, delimiter=delimiter))
        sys.stdout.write(json.dumps(rows, ensure_ascii=True))
        return
    path, encoding, quote = sys.argv[2], sys.argv[3], sys.argv[4]
    rows = json.loads(sys.stdin.read())
    quoting = csv.QUOTE_ALL if quote == "all" else csv.QUOTE_MINIMAL
    delimiter = "\t" if len(sys.argv) > 5 and sys.argv[5] == "tab" else ","
    with open(path, "w", encoding=encoding, newline="") as f:
        csv.writer(f, quoting=quoting, delimiter=delimiter, lineterminator="\r\n").writerows(rows)


if __name__ == "__main__":
    main()
