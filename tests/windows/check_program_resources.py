#!/usr/bin/env python3
"""Reads the resources of the built Windows programs as Windows would, with
wrestool (icoutils) and the cross objdump, and checks them:

    check_program_resources.py DRAWER_EXE ODDS_EXE ICO VERSION OBJDUMP

- the card drawer is a GUI program, the odds program a console program, and
  both import only Windows' own DLLs;
- the drawer's first icon group is MAINICON and holds every image of ICO, byte
  for byte;
- its version block gives VERSION (four numbers) as file and product version,
  in English (United Kingdom) with code page 1252, with the usual strings;
- its manifest asks for per-monitor DPI awareness and common controls 6.
"""
import re
import struct
import subprocess
import sys

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def listing(exe):
    return subprocess.run(["wrestool", "-l", exe], check=True, capture_output=True, text=True).stdout


def extracted(exe, *selection):
    """The bytes of the resource that `selection` picks, as stored."""
    return subprocess.run(["wrestool", "-x", "--raw", *selection, exe], check=True, capture_output=True).stdout


# Windows' own DLLs that a MinGW-w64 program with a static Qt imports; a Qt,
# C++ runtime or threads DLL would have to ship beside the program.
SYSTEM_DLL = re.compile(
    r"^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|"
    r"oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|setupapi|"
    r"api-ms-win-[a-z0-9-]+)\.dll$", re.IGNORECASE)


def check_program(objdump, exe, subsystem):
    headers = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    found = re.search(r"^Subsystem\s+\S+\s+\((.*)\)$", headers, re.MULTILINE)
    check(found and found.group(1) == subsystem, f"{exe}: subsystem {found and found.group(1)}, not {subsystem}")
    imported = re.findall(r"DLL Name: (\S+)", headers)
    check(imported, f"{exe}: imports no DLL at all")
    for dll in imported:
        check(SYSTEM_DLL.match(dll), f"{exe}: imports {dll}, which Windows does not provide")


def check_icon(exe, ico_path):
    groups = re.findall(r"--type=14 --name=(\S+)", listing(exe))
    if not check(groups and groups[0] == "'MAINICON'", f"first icon group: {groups[:1]}, not MAINICON"):
        return
    ico = open(ico_path, "rb").read()
    _, _, count = struct.unpack_from("<HHH", ico, 0)
    group = extracted(exe, "--type=14", "--name=MAINICON")
    _, _, group_count = struct.unpack_from("<HHH", group, 0)
    check(group_count == count, f"MAINICON holds {group_count} images, the icon file {count}")
    for index in range(min(count, group_count)):
        width, height, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * index)
        g_width, g_height, g_colours, _, g_planes, g_bits, g_size, icon_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * index)
        shape = f"{width or 256}x{height or 256}, {bits} bits"
        check((g_width, g_height, g_colours, g_bits, g_size) == (width, height, colours, bits, size),
              f"MAINICON image {index + 1} differs in its entry from the icon file's {shape}")
        image = extracted(exe, "--type=3", f"--name={icon_id}")
        check(image == ico[offset:offset + size], f"MAINICON image {index + 1} ({shape}) differs from the icon file")


def utf16z(data, offset):
    end = offset
    while end + 2 <= len(data) and data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def aligned(offset):
    return (offset + 3) & ~3


def blocks(data, start, end):
    """The children of a version block: (key, value bytes, children start, end, value type)."""
    offset = start
    while offset < end:
        length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key, after_key = utf16z(data, offset + 6)
        value_start = aligned(after_key)
        value_size = value_length * 2 if value_type == 1 else value_length
        yield key, data[value_start:value_start + value_size], aligned(value_start + value_size), offset + length, value_type
        offset = aligned(offset + length)


def check_version(exe, version):
    data = extracted(exe, "--type=16")
    (root,) = list(blocks(data, 0, len(data)))
    key, fixed, children, end, _ = root
    check(key == "VS_VERSION_INFO", f"version block named {key}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIIIII", fixed, 0)
    check(signature == 0xFEEF04BD, "no fixed file information")
    numbers = tuple(int(part) for part in version.split("."))

    def four(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    check(four(file_ms, file_ls) == numbers, f"file version {four(file_ms, file_ls)}, not {numbers}")
    check(four(product_ms, product_ls) == numbers, f"product version {four(product_ms, product_ls)}, not {numbers}")

    strings = {}
    tables = []
    translations = []
    for key, _, start, stop, _ in blocks(data, children, end):
        if key == "StringFileInfo":
            for table, _, table_start, table_stop, _ in blocks(data, start, stop):
                tables.append(table)
                for name, value, _, _, _ in blocks(data, table_start, table_stop):
                    strings[name] = value.decode("utf-16-le").rstrip("\0")
        elif key == "VarFileInfo":
            for name, value, _, _, _ in blocks(data, start, stop):
                if name == "Translation":
                    translations += [struct.unpack_from("<HH", value, i) for i in range(0, len(value), 4)]
    check(tables == ["080904E4"], f"string tables {tables}, not 080904E4 (English (United Kingdom), code page 1252)")
    check(translations == [(0x0809, 1252)], f"translations {translations}, not 0x0809 with 1252")
    expected = {
        "FileDescription": "Quillmere Card Drawer",
        "ProductName": "Quillmere Card Drawer",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": "quillmere-card-drawer.exe",
        "InternalName": "quillmere-card-drawer",
        "CompanyName": "Quillmere Card Drawer developers",
    }
    for name, value in expected.items():
        check(strings.get(name) == value, f"{name} is {strings.get(name)!r}, not {value!r}")
    check(strings.get("LegalCopyright", "").startswith("Copyright"), f"LegalCopyright {strings.get('LegalCopyright')!r}")
    return strings


def check_manifest(exe):
    manifest = extracted(exe, "--type=24", "--name=1").decode("utf-8")
    check(re.search(r"<dpiAwareness[^>]*>\s*PerMonitorV2\s*<", manifest), "manifest: no per-monitor DPI awareness v2")
    check(re.search(r'name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0"', manifest),
          "manifest: no common controls 6")


def main():
    drawer, odds, ico, version, objdump = sys.argv[1:]
    check_program(objdump, drawer, "Windows GUI")
    check_program(objdump, odds, "Windows CUI")
    check_icon(drawer, ico)
    strings = check_version(drawer, version)
    check_manifest(drawer)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("resources of", drawer)
        print(listing(drawer), end="")
        for name, value in sorted(strings.items()):
            print(f"  {name}: {value}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
