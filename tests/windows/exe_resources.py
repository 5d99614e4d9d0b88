#!/usr/bin/env python3
"""Reads what Explorer reads from a Windows program: its icon group (the sizes it
holds) and its version strings. Prints them; fails unless they are the game's.
Usage: exe_resources.py PROGRAM.exe VERSION"""
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def sections(pe):
    offset = struct.unpack_from("<I", pe, 0x3C)[0]
    assert pe[offset:offset + 4] == b"PE\0\0", "not a PE file"
    count = struct.unpack_from("<H", pe, offset + 6)[0]
    optional_size = struct.unpack_from("<H", pe, offset + 20)[0]
    optional = offset + 24
    magic = struct.unpack_from("<H", pe, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    resource_rva = struct.unpack_from("<I", pe, directories + 2 * 8)[0]
    table = optional + optional_size
    found = []
    for i in range(count):
        at = table + 40 * i
        size, rva, raw_size, raw = struct.unpack_from("<IIII", pe, at + 8)
        found.append((rva, max(size, raw_size), raw))
    return resource_rva, found


def resources(pe):
    """{(type, name): bytes} of every resource, first language of each."""
    root_rva, table = sections(pe)
    if root_rva == 0:
        return {}

    def file_offset(rva):
        for start, size, raw in table:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("RVA outside every section")

    root = file_offset(root_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", pe, directory + 12)
        for i in range(named + ids):
            key, value = struct.unpack_from("<II", pe, directory + 16 + 8 * i)
            yield key, value

    found = {}
    for kind, to_names in entries(root):
        for name, to_languages in entries(root + (to_names & 0x7FFFFFFF)):
            for _, to_data in entries(root + (to_languages & 0x7FFFFFFF)):
                rva, size = struct.unpack_from("<II", pe, root + to_data)
                at = file_offset(rva)
                found.setdefault((kind, name), pe[at:at + size])
    return found


def version_strings(blob):
    """The texts of a VS_VERSIONINFO, as {key: value}: every node is its length, its
    value's length, whether the value is text, a UTF-16 key, the value and the children."""
    strings = {}

    def walk(at, end):
        while at + 6 <= end:
            length, value_length, is_text = struct.unpack_from("<HHH", blob, at)
            if length == 0:
                return
            key_end = at + 6
            while blob[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = blob[at + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            value_bytes = value_length * 2 if is_text else value_length
            if is_text and value_length:
                strings[key] = blob[value_at:value_at + value_bytes].decode("utf-16-le").rstrip("\0")
            walk((value_at + value_bytes + 3) & ~3, at + length)
            at = (at + length + 3) & ~3

    walk(0, len(blob))
    return strings


def main():
    program, version = sys.argv[1], sys.argv[2]
    found = resources(open(program, "rb").read())
    failures = []
    groups = [data for (kind, _), data in found.items() if kind == RT_GROUP_ICON]
    if not groups:
        failures.append("no icon group")
    else:
        group = groups[0]
        count = struct.unpack_from("<H", group, 4)[0]
        sizes = sorted((group[6 + 14 * i] or 256) for i in range(count))
        icons = sum(1 for kind, _ in found if kind == RT_ICON)
        print("icon group:", " ".join(f"{s}x{s}" for s in sizes), f"({icons} icon resources)")
        if sizes != [16, 24, 32, 48, 256]:
            failures.append(f"the icon group holds {sizes}, not 16, 24, 32, 48 and 256")
    blobs = [data for (kind, _), data in found.items() if kind == RT_VERSION]
    strings = version_strings(blobs[0]) if blobs else {}
    for key, value in sorted(strings.items()):
        print(f"{key}: {value}")
    want = {"ProductName": "Vossik", "FileVersion": version, "ProductVersion": version}
    for key, value in want.items():
        if strings.get(key) != value:
            failures.append(f"{key} is {strings.get(key)!r}, not {value!r}")
    for key in ("FileDescription", "LegalCopyright"):
        if not strings.get(key):
            failures.append(f"no {key}")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


main()
