#!/usr/bin/env python3
"""The icon a Windows program shows, read as Windows reads it, with wrestool
(icoutils): its first icon group and the images that group names.

    program_icon.py EXE ICO

prints how EXE's icon differs from the icon file ICO and fails when it does.
"""
import re
import struct
import subprocess
import sys


def listing(exe):
    return subprocess.run(["wrestool", "-l", exe], check=True, capture_output=True, text=True).stdout


def extracted(exe, *selection):
    """The bytes of the resource that `selection` picks, as stored."""
    return subprocess.run(["wrestool", "-x", "--raw", *selection, exe], check=True, capture_output=True).stdout


def first_icon_group(exe):
    """The name of the first icon group, as wrestool writes it ('MAINICON', 103)."""
    groups = re.findall(r"--type=14 --name=(\S+)", listing(exe))
    return groups[0] if groups else None


def icon_differences(exe, ico_path):
    """How the first icon group of `exe` differs from the icon file: nothing
    when it holds each image of the file, byte for byte, in the file's order."""
    name = first_icon_group(exe)
    if name is None:
        return [f"{exe}: no icon"]
    ico = open(ico_path, "rb").read()
    _, _, count = struct.unpack_from("<HHH", ico, 0)
    group = extracted(exe, "--type=14", f"--name={name.strip(chr(39))}")
    _, _, group_count = struct.unpack_from("<HHH", group, 0)
    differences = []
    if group_count != count:
        differences.append(f"{exe}: its icon holds {group_count} images, the icon file {count}")
    for index in range(min(count, group_count)):
        width, height, colours, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * index)
        g_width, g_height, g_colours, _, _, g_bits, g_size, icon_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * index)
        shape = f"{width or 256}x{height or 256}, {bits} bits"
        if (g_width, g_height, g_colours, g_bits, g_size) != (width, height, colours, bits, size):
            differences.append(f"{exe}: icon image {index + 1} differs in its entry from the icon file's {shape}")
        elif extracted(exe, "--type=3", f"--name={icon_id}") != ico[offset:offset + size]:
            differences.append(f"{exe}: icon image {index + 1} ({shape}) differs from the icon file")
    return differences


if __name__ == "__main__":
    found = icon_differences(*sys.argv[1:])
    for difference in found:
        print("FAIL:", difference)
    sys.exit(1 if found else 0)
