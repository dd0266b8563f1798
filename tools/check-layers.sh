#!/usr/bin/env bash
# Checks that every #include of the product code stays inside its layer's
# reach (the table "How the tree is layered" in README.md):
#   mfc/        may include mfc/ only
#   qel/        may include qel/ and mfc/
#   console/    may include console/, qel/ and mfc/
#   installer/  may include installer/ and mfc/
# and no product folder includes from tests/ or tools/ (test code and the
# stand-ins for what lies outside the system). The resource headers belong to
# the layer of their program: resources/qel/ to qel, resources/varnhold/ to
# console, resources/dunvex/ to installer.
#
# Headers are included by bare name through include folders, so an include is
# resolved to the file of the tree that holds that name (a name with a folder
# part, e.g. "qel/QelGlyphResources.h", to the file whose path ends with it);
# names the tree does not hold are system headers. A violation is reported as
#   <file>:<line>: includes "<name>" (<resolved file>): <layer>/ may not include from <layer>/
# and the script exits 1.
#   tools/check-layers.sh   (from anywhere; it checks the tree it belongs to)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Every file of the tree that can be included (the build folders excluded).
headers=$(find mfc qel console installer resources tests tools \
               -path '*/build' -prune -o -type f \
               \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.rc2' \) -print 2>/dev/null | sort)

# The include lines of the product code: <file>:<line>:<text>.
includes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' \
                --include='*.h' --include='*.hpp' --include='*.inl' --include='*.c' --include='*.cpp' \
                --include='*.rc' --include='*.rc2' \
                mfc qel console installer resources 2>/dev/null || true)

awk -v headers="$headers" '
# The layer a path of the tree belongs to.
function layer(path) {
    if (path ~ /^resources\/qel\//) return "qel"
    if (path ~ /^resources\/varnhold\//) return "console"
    if (path ~ /^resources\/dunvex\//) return "installer"
    if (path ~ /^resources\//) return "resources"
    split(path, part, "/")
    return part[1]
}
function dirname(path) { sub(/\/[^\/]*$/, "", path); return path }
BEGIN {
    n = split(headers, list, "\n")
    for (i = 1; i <= n; i++) {
        if (list[i] == "") continue
        base = list[i]; sub(/.*\//, "", base)
        byName[base] = (base in byName) ? byName[base] "\n" list[i] : list[i]
    }
    # What each layer may not include from.
    banned["mfc"] = " qel console installer tests tools "
    banned["qel"] = " console installer tests tools "
    banned["console"] = " installer tests tools "
    banned["installer"] = " qel console tests tools "
    bad = 0
}
{
    # <file>:<line>:<text>
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    name = text
    sub(/^[^<"]*[<"]/, "", name); sub(/[>"].*$/, "", name)
    base = name; sub(/.*\//, "", base)
    if (!(base in byName)) next          # a system header

    # The file the name stands for: one in the including file'"'"'s folder
    # first (as a quoted include finds it), else the one whose path ends
    # with the name.
    target = ""
    m = split(byName[base], cand, "\n")
    for (i = 1; i <= m; i++)
        if (cand[i] == dirname(file) "/" name) target = cand[i]
    if (target == "")
        for (i = 1; i <= m; i++)
            if (cand[i] == name || substr(cand[i], length(cand[i]) - length(name)) == "/" name) {
                target = cand[i]
                break
            }
    if (target == "") next

    from = layer(file); to = layer(target)
    if ((from in banned) && index(banned[from], " " to " ") > 0) {
        printf "%s:%s: includes \"%s\" (%s): %s/ may not include from %s/\n", file, line, name, target, from, to
        bad++
    }
}
END {
    if (bad > 0) {
        printf "check-layers: %d include(s) cross a layer boundary (see README.md, How the tree is layered)\n", bad
        exit 1
    }
}
' <<<"$includes"

echo "check-layers: every include stays inside its layer"
