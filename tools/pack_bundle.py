#!/usr/bin/python3
"""Packs a folder that is laid out like a content pack into a scene bundle.

Usage: pack_bundle.py FOLDER OUT.assetbundle
"""

import hashlib
import sys
from pathlib import Path

SIGNATURE = b"SANDFIN BUNDLE 1\n"


def pack(folder):
    """The bytes of the bundle that holds every file below the folder."""
    entries = b""
    for path in sorted(path for path in folder.rglob("*") if path.is_file()):
        data = path.read_bytes()
        entries += f"{path.relative_to(folder).as_posix()}\n{len(data)}\n".encode() + data
    return SIGNATURE + hashlib.sha256(entries).hexdigest().encode() + b"\n" + entries


def main():
    if len(sys.argv) != 3 or not Path(sys.argv[1]).is_dir():
        sys.exit(__doc__)
    out = Path(sys.argv[2])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(pack(Path(sys.argv[1])))


if __name__ == "__main__":
    main()
