#!/usr/bin/env bash
# Usage: CheckPackage.sh CPACK CMAKE BUILD_DIR WORK_DIR VERSION
# Builds the Debian package of BUILD_DIR into WORK_DIR (emptied first) and
# checks it without installing it: its name and control fields, its files
# against `cmake --install`, and the programs, launcher, AppStream file and
# manual pages unpacked from it. Runs lintian when it is installed.
set -euo pipefail
cpack=$1
cmake=$2
build=$3
work=$4
version=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package=quillmere-card-drawer
deb=$work/out/${package}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb; cpack wrote: $(ls "$work/out")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Section)" ] || fail "no Section"
field Maintainer | grep -qE '<[^@>]+@example\.(org|com)>$' || fail "Maintainer: $(field Maintainer)"
field Homepage | grep -qE '^https://example\.org/' || fail "Homepage: $(field Homepage)"
# dpkg-shlibdeps found the libraries the programs link, with their versions.
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
    echo ", $(field Depends)" | grep -qF ", $library (>= " || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description: $(field Description)"

# The files, each under /usr; folders aside.
appId=org.example.QuillmereCardDrawer
expected=(
    usr/bin/quillmere-card-drawer
    usr/bin/quillmere-odds
    usr/share/applications/$appId.desktop
    usr/share/doc/$package/changelog.gz
    usr/share/doc/$package/copyright
    usr/share/man/man6/quillmere-card-drawer.6.gz
    usr/share/man/man6/quillmere-odds.6.gz
    usr/share/metainfo/$appId.metainfo.xml
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$appId.png")
done
packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$packaged") >&2 ||
    fail "the package's files differ from the expected list (< expected, > packaged)"

# `cmake --install` places the same files.
DESTDIR=$work/cmake-install "$cmake" --install "$build" --prefix /usr >/dev/null
installed=$(cd "$work/cmake-install" && find . -type f | sed 's|^\./||' | sort)
diff <(echo "$installed") <(echo "$packaged") >&2 ||
    fail "cmake --install and the package differ (< cmake --install, > package)"

root=$work/root
dpkg-deb --extract "$deb" "$root"

output=$("$root/usr/bin/quillmere-odds" 5) || fail "quillmere-odds 5 failed"
echo "$output" | head -n 2 | tr '\n' ' ' |
    grep -qF "5 cards from a full pack of 54, jokers wild Exact: all 3,162,510 hands counted" ||
    fail "unexpected quillmere-odds 5 output: $output"
echo "$output" | grep -qE '^nothing +[0-9.]+% ' || fail "no last row in: $output"

desktop=$root/usr/share/applications/$appId.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec" ] || fail "the launcher starts $exec, which the package lacks"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$appId.metainfo.xml" ||
    fail "appstreamcli validate --pedantic"
grep -qF "<launchable type=\"desktop-id\">$appId.desktop</launchable>" "$root/usr/share/metainfo/$appId.metainfo.xml" ||
    fail "the AppStream file does not launch $appId.desktop"

for page in "$root"/usr/share/man/man6/*.6.gz; do
    gzip --test "$page" || fail "$page is no gzip file"
    if command -v man >/dev/null; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    fi
done

if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" || fail "lintian"
else
    echo "lintian is not installed: skipped"
fi
echo "$deb: checked"
