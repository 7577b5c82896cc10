#!/usr/bin/env bash
# Usage: ManPageKeys.sh README MAN_PAGE
# Every key and every Qt variable that the README's section on the window
# names (Alt+D, Ctrl+L, Escape, QT_SCALE_FACTOR, ...) is named by the
# card drawer's manual page too.
set -euo pipefail
readme=$1
page=$2

section=$(sed -n '/^## The window/,/^## [^T]/p' "$readme")
named=$(grep -oE '\b(Alt|Ctrl|Shift)\+[A-Za-z0-9]+\b|\bQT_[A-Z_]+\b|\b(Escape|Return|Enter)\b' <<<"$section" | sort -u)
if [ -z "$named" ]; then
    echo "no keys found in the window section of $readme" >&2
    exit 1
fi
# roff writes a minus as \- and may set a name in bold or italics.
text=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$page")
missing=""
for name in $named; do
    grep -qF -- "$name" <<<"$text" || missing="$missing $name"
done
if [ -n "$missing" ]; then
    echo "$page does not name what $readme names:$missing" >&2
    exit 1
fi
echo "$(echo "$named" | wc -l) keys and variables, all in both:" $named
