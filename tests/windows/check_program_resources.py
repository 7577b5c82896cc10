#!/usr/bin/env python3
"""Reads the resources of the built Windows programs as Windows would, with
wrestool (icoutils) and the cross objdump, and checks them:

    check_program_resources.py DRAWER_EXE ODDS_EXE ICO VERSION OBJDUMP

- the card drawer is a GUI program, the odds program a console program, and
  both import only Windows' own DLLs;
- in each, the first icon group is MAINICON and holds every image of ICO,
  byte for byte;
- each version block gives VERSION (four numbers) as file and product
  version, in English (United Kingdom) with code page 1252, with the usual
  strings and the program's own name and description;
- the drawer's manifest asks for per-monitor DPI awareness and common
  controls 6, the odds program's for no elevation, long paths and UTF-8 as
  its code page;
- the drawer links in only the Qt plugins it uses: the Windows platform and
  style, and no image format (Qt reads PNG itself).
"""
import re
import struct
import subprocess
import sys

from program_icon import extracted, first_icon_group, icon_differences, listing

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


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


def check_plugins(objdump, exe, wanted):
    """A static Qt program links in the plugins whose registration it holds."""
    symbols = subprocess.run([objdump, "-t", exe], check=True, capture_output=True, text=True).stdout
    linked = sorted(set(re.findall(r"qt_static_plugin_(\w+?)v\b", symbols)))
    check(linked == wanted, f"{exe}: links the plugins {linked}, not {wanted}")


def check_icon(exe, ico_path):
    name = first_icon_group(exe)
    if check(name == "'MAINICON'", f"{exe}: first icon group {name}, not MAINICON"):
        for difference in icon_differences(exe, ico_path):
            check(False, difference)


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


def check_version(exe, version, program, description):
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
        "FileDescription": description,
        "ProductName": "Quillmere Card Drawer",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": f"{program}.exe",
        "InternalName": program,
        "CompanyName": "Quillmere Card Drawer developers",
    }
    for name, value in expected.items():
        check(strings.get(name) == value, f"{exe}: {name} is {strings.get(name)!r}, not {value!r}")
    check(strings.get("LegalCopyright", "").startswith("Copyright"),
          f"{exe}: LegalCopyright {strings.get('LegalCopyright')!r}")
    return strings


def check_manifest(exe, settings):
    """Each of `settings`, a pattern and what it stands for, is in the manifest."""
    manifest = extracted(exe, "--type=24", "--name=1").decode("utf-8")
    for pattern, meaning in settings:
        check(re.search(pattern, manifest), f"{exe}: manifest without {meaning}")


DRAWER_MANIFEST = [
    (r"<dpiAwareness[^>]*>\s*PerMonitorV2\s*<", "per-monitor DPI awareness v2"),
    (r'name="Microsoft\.Windows\.Common-Controls"\s+version="6\.0\.0\.0"', "common controls 6"),
]
ODDS_MANIFEST = [
    (r'<requestedExecutionLevel\s+level="asInvoker"', "the invoker's rights (no elevation)"),
    (r"<longPathAware[^>]*>\s*true\s*<", "long paths"),
    (r"<activeCodePage[^>]*>\s*UTF-8\s*<", "UTF-8 as its code page"),
]


def main():
    drawer, odds, ico, version, objdump = sys.argv[1:]
    programs = [
        (drawer, "Windows GUI", "quillmere-card-drawer", "Quillmere Card Drawer", DRAWER_MANIFEST),
        (odds, "Windows CUI", "quillmere-odds", "Quillmere Card Drawer hand odds", ODDS_MANIFEST),
    ]
    strings = {}
    for exe, subsystem, program, description, manifest in programs:
        check_program(objdump, exe, subsystem)
        check_icon(exe, ico)
        strings[exe] = check_version(exe, version, program, description)
        check_manifest(exe, manifest)
    check_plugins(objdump, drawer, ["QWindowsIntegrationPlugin", "QWindowsVistaStylePlugin"])
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        for exe, *_ in programs:
            print("resources of", exe)
            print(listing(exe), end="")
            for name, value in sorted(strings[exe].items()):
                print(f"  {name}: {value}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
