#!/usr/bin/env python3
"""Reads a hand-over record as the postcard side does and prints one line per item:
tag, length and the data (text up to its NUL, in CP932; integers as numbers)."""
import struct
import sys

INTEGER_TAGS = {20, 21, 31}


def main(path):
    data = open(path, "rb").read()
    at = 0
    while at < len(data):
        tag = data[at]
        if tag == 0xFF:
            print("END")
            return
        (length,) = struct.unpack_from("<i", data, at + 1)
        if length < 0:
            print("BAD")
            return
        body = data[at + 5:at + 5 + length]
        if tag in INTEGER_TAGS:
            (value,) = struct.unpack("<i", body)
            print(f"{tag}\t{length}\t{value}")
        else:
            text = body.split(b"\0", 1)[0].decode("cp932")
            print(f"{tag}\t{length}\t{text!r}")
        at += 5 + length
    print("TRUNCATED")


if __name__ == "__main__":
    main(sys.argv[1])
