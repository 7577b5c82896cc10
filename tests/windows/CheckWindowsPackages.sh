#!/usr/bin/env bash
# Usage: CheckWindowsPackages.sh CPACK BUILD_DIR WORK_DIR VERSION WINE_RUNNER ICO
# Builds the zip and the installer of the Windows build BUILD_DIR into
# WORK_DIR (emptied first) and checks them: the zip's files; the installer,
# which shows the program's icon ICO; the installer run silently under Wine,
# with the programs, the Start menu shortcut and the entry in the list of
# installed apps it leaves, and the uninstaller it writes, which shows ICO
# too; the installed odds program run; and the uninstaller run silently, after
# which the Wine prefix holds the same files and registry keys as before the
# installation.
set -euo pipefail
cpack=$1
build=$2
work=$3
version=$4
wine=$5
ico=$6
icon_differences=$(dirname "$0")/program_icon.py

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
name=quillmere-card-drawer-$version-win64
zip=$work/out/$name.zip
setup=$work/out/$name-setup.exe
[ -f "$zip" ] || fail "no $zip; cpack wrote: $(ls "$work/out")"
[ -f "$setup" ] || fail "no $setup; cpack wrote: $(ls "$work/out")"

# The zip: both programs, the read-me and the legal notice in one folder.
programs=(quillmere-card-drawer.exe quillmere-odds.exe)
expected=("${programs[@]}" LICENSE.txt README.txt)
zipped=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
diff <(printf "$name/%s\n" "${expected[@]}" | sort) <(echo "$zipped") >&2 ||
    fail "the zip's files differ from the expected list (< expected, > zipped)"
unzip -q "$zip" -d "$work/unzipped"
grep -q "free software" "$work/unzipped/$name/LICENSE.txt" || fail "LICENSE.txt holds no legal notice"
grep -q $'\r$' "$work/unzipped/$name/README.txt" || fail "README.txt lacks Windows line ends"
grep -q "quillmere-odds" "$work/unzipped/$name/README.txt" || fail "README.txt does not name the odds program"

python3 "$icon_differences" "$setup" "$ico" >&2 || fail "the installer does not show the program's icon"

# What the prefix holds, files and registry, apart from what Wine itself
# keeps changing: temporary files, its own settings and Explorer's state.
prefix=${QUILLMERE_WINEPREFIX:-$(dirname "$wine")/wine-prefix}
snapshot() {
    for hive in HKEY_LOCAL_MACHINE\\Software HKEY_CURRENT_USER\\Software; do
        "$wine" regedit /E "Z:${1//\//\\}.reg" "$hive" >/dev/null 2>&1 || fail "could not export $hive"
        iconv -f UTF-16LE -t UTF-8 "$1.reg" | tr -d '\r' | grep -v '^$' |
            awk '/^\[/ { skip = /\\Software\\Wine\\|\\Explorer/ } !skip' >>"$1.registry"
    done
    (cd "$prefix/drive_c" && find . -path '*/[Tt]emp' -prune -o -print | sort) >"$1.files"
}
snapshot "$work/before"

"$wine" "$setup" /S || fail "the installer failed"
installed="$prefix/drive_c/Program Files/Quillmere Card Drawer"
for file in "${expected[@]}"; do
    [ -f "$installed/$file" ] || fail "not installed: $file"
done
python3 "$icon_differences" "$installed/Uninstall.exe" "$ico" >&2 ||
    fail "the uninstaller does not show the program's icon"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmere Card Drawer"
[ -f "$menu/Quillmere Card Drawer.lnk" ] || fail "no Start menu shortcut; the menu holds: $(ls "$menu" 2>&1)"
# The shortcut starts the installed program, whose first icon it shows.
strings -a "$menu/Quillmere Card Drawer.lnk" |
    grep -qxF 'C:\Program Files\Quillmere Card Drawer\quillmere-card-drawer.exe' ||
    fail "the shortcut does not start the installed program"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmere Card Drawer'
entry=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r') || fail "no entry in the list of installed apps"
for value in "DisplayName.*Quillmere Card Drawer" "DisplayVersion.*$version" \
             "Publisher.*Quillmere Card Drawer developers" "DisplayIcon.*quillmere-card-drawer.exe" \
             "UninstallString.*Uninstall.exe"; do
    echo "$entry" | grep -q "$value" || fail "the installed apps' entry lacks $value: $entry"
done

odds=$("$wine" "C:\\Program Files\\Quillmere Card Drawer\\quillmere-odds.exe" 5 | tr -d '\r' | head -2 | tr '\n' ' ')
[ "$odds" = "5 cards from a full pack of 54, jokers wild Exact: all 3,162,510 hands counted " ] ||
    fail "the installed odds program printed: $odds"

# The uninstaller copies itself away and returns at once; the copy finishes.
"$wine" "C:\\Program Files\\Quillmere Card Drawer\\Uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 60); do
    [ -e "$installed" ] || [ -e "$menu" ] || break
    sleep 1
done
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$menu" ] || fail "left behind: $(find "$menu")"
snapshot "$work/after"
diff "$work/before.files" "$work/after.files" >&2 || fail "files differ after uninstalling (< before, > after)"
diff "$work/before.registry" "$work/after.registry" >&2 ||
    fail "registry differs after uninstalling (< before, > after)"
echo "zip, installer and uninstaller checked: $(basename "$zip") $(stat -c %s "$zip") bytes," \
     "$(basename "$setup") $(stat -c %s "$setup") bytes"
