#!/usr/bin/env bash
# Usage: ManPageOptions.sh PROGRAM MAN_PAGE
# The options that PROGRAM --help lists and those that MAN_PAGE's OPTIONS
# section describes are the same.
set -euo pipefail
program=$1
page=$2

# "  -h, --help       this text" gives -h and --help; the indented lines that
# continue a description start with a letter and give nothing.
from_help=$("$program" --help | grep -E '^ +-' | sed -E 's/^ +//; s/  .*//' |
    tr ',' '\n' | awk '{ print $1 }' | sort -u)
# Each option heading is the line after a .TP; roff writes a minus as \-.
from_page=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$page" | sed -n '/^\.TP/{n;p}' |
    sed 's/\\-/-/g; s/"[^"]*"//g' | tr ' ' '\n' | grep -E '^-' | sort -u)

if [ -z "$from_help" ]; then
    echo "no options found in $program --help" >&2
    exit 1
fi
if [ "$from_help" != "$from_page" ]; then
    echo "--help and $page list different options (< only in --help, > only in the page):" >&2
    diff <(echo "$from_help") <(echo "$from_page") | grep '^[<>]' >&2
    exit 1
fi
echo "$(echo "$from_help" | wc -l) options, all in both:" $from_help
