#!/usr/bin/env bash
# Fails, naming the files and the command that formats them, when a C++ file
# of the tree is not as .clang-format would write it.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

unformatted=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    if ! "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done

if [ ${#unformatted[@]} -eq 0 ]; then
    echo "All ${#files[@]} C++ files are formatted."
    exit 0
fi
for file in "${unformatted[@]}"; do
    echo "--- $file is not formatted; as .clang-format wants it:"
    "$clang_format" "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - | head -40 || true
done
echo
echo "${#unformatted[@]} file(s) not formatted. Format them with:"
echo "    $clang_format -i ${unformatted[*]}"
exit 1
