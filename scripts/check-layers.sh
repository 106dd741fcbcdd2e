#!/usr/bin/env bash
# Fails when a source includes a header of a layer it may not see (the README's Conventions):
# one line per violation, "file:line: includes X (layer): rule". The build already stops a core
# file that includes a game or engine header; this also catches what the build cannot: SDL seen
# through the system include path, and one game folder reaching a folder above it.
# Usage: scripts/check-layers.sh [ROOT]   (ROOT defaults to the repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Which folder may include which. A file belongs to the longest folder that holds it; it may
# include its own folder and the folders (with everything under them) listed after it. "SDL"
# stands for the SDL2 headers; the standard and the other chosen libraries are open to all.
rules='
core/text              -
core/platform          core/text
core/board             core/platform core/text
core/ai                core/board core/platform
core/progress          core/board core/platform core/text
core/levels            core/board core/ai core/progress core/platform core/text
core/synth             -
engine                 -
engine/platform/sdl    engine SDL
engine/platform/web    engine
art                    core engine
session                core engine
audio                  core session engine
play                   core audio session engine
kit                    core audio session art engine
services               core kit session art engine
screens                core services kit play audio session art engine
scenes                 core editor screens services kit play audio session art engine
editor                 core scenes screens services kit play audio session art engine
app                    core scenes editor screens services kit play audio session art engine engine/platform/sdl engine/platform/web SDL
tools                  core
tools/thumbnail        core art engine/platform/sdl
fuzz                   core
tests/core             core
tests/engine           engine
tests/sdl              engine engine/platform/sdl art SDL
tests/game             core app scenes editor screens services kit play audio session art engine tests/engine
bench/core             core tests/core
bench/engine           engine engine/platform/sdl art
bench/window           engine/platform/sdl SDL
bench/game             core app scenes editor screens services kit play audio session art engine engine/platform/sdl
bench/figures          core app scenes editor screens services kit play audio session art engine engine/platform/sdl bench/game'

# Test data is never built: the fixtures of this very check hold violations on purpose.
files=$(find . \( -name '.git' -o -name 'build*' -o -path './tests/data' \) -prune -o \
  -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort)
[ -n "$files" ] || { echo "layers: no sources under $root" >&2; exit 1; }

# grep prints "file:line:text" for every include; awk resolves each the way the compiler's
# include path does and checks it against the rules.
# shellcheck disable=SC2086
grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' $files /dev/null |
  awk -v rules="$rules" -v filelist="$files" '
function layerOf(path,   best, key) {
    best = ""
    for (key in allowed)
        if (index(path "/", key "/") == 1 && length(key) > length(best)) best = key
    return best
}
function normal(path,   n, parts, out, i, k) {
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && k > 0) { k--; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
# The file a quoted include names: beside the including file, else under the one folder its
# first part names (a top-level folder, or one under core/: never both, see BEGIN), else in a
# folder the layer may see (the folder of a test helper on the include path of a benchmark).
function resolve(file, name, layer,   dir, c, n, list, i) {
    dir = file; sub(/[^\/]*$/, "", dir)
    c = normal(dir name); if (c in exists) return c
    if (name in exists) return name
    if (("core/" name) in exists) return "core/" name
    n = split(allowed[layer], list, " ")
    for (i = 1; i <= n; i++) if ((list[i] "/" name) in exists) return list[i] "/" name
    return ""
}
# A listed folder that is a layer of its own means that layer; one that is not ("core") means
# every layer under it.
function sees(layer, target,   n, list, i) {
    if (target == layer) return 1
    n = split(allowed[layer], list, " ")
    for (i = 1; i <= n; i++)
        if (target == list[i] || !(list[i] in allowed) && index(target "/", list[i] "/") == 1)
            return 1
    return 0
}
BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) {
        if (split(lines[i], f, " ") < 2) continue
        allowed[f[1]] = ""
        for (j = 2; j <= length(f); j++) if (f[j] != "-") allowed[f[1]] = allowed[f[1]] " " f[j]
    }
    n = split(filelist, list, "\n")
    bad = 0
    for (i = 1; i <= n; i++) {
        exists[list[i]] = 1
        k = split(list[i], part, "/")
        if (part[1] == "core" && k > 2) coreFolder[part[2]] = 1
        else if (part[1] != "core" && k > 1) topFolder[part[1]] = 1
    }
    # An include names its folder by its first part, so no name may be a folder both at the
    # top and under core/.
    for (name in topFolder)
        if (name in coreFolder) { print name "/: names both " name "/ and core/" name "/"; bad++ }
}
{
    colon = index($0, ":"); file = substr($0, 1, colon - 1); rest = substr($0, colon + 1)
    colon = index(rest, ":"); line = substr(rest, 1, colon - 1); text = substr(rest, colon + 1)
    layer = layerOf(file)
    if (layer == "") {
        if (!(file in unruled)) { unruled[file] = 1; print file ": no layer rule covers its folder"; bad++ }
        next
    }
    sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", text)
    if (text ~ /^</) {
        name = substr(text, 2, index(text, ">") - 2)
        if (name !~ /^SDL(2\/|[_.])/) next
        shown = "<" name ">"; target = "SDL"
    } else {
        name = substr(text, 2); name = substr(name, 1, index(name, "\"") - 1)
        shown = "\"" name "\""; path = resolve(file, name, layer)
        if (path == "") next  # generated at build time
        target = layerOf(path)
        if (target == "") target = path
    }
    if (sees(layer, target)) next
    print file ":" line ": includes " shown " (" target "): " layer " may include only " \
        (allowed[layer] == "" ? "itself" : layer allowed[layer])
    bad++
}
END {
    if (bad) { print "layers: " bad " violation(s)"; exit 1 }
    print "layers: clean"
}'
