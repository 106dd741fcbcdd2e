#!/usr/bin/env python3
"""Prints deb-src stanzas (deb822) mirroring the machine's own Debian deb entries.

An entry counts when its suites are the system's release (VERSION_CODENAME of /etc/os-release)
or its updates and security suites ("bookworm", "bookworm-updates", ...); third-party
repositories with suites of their own are left out. Reads one-line ".list" files and deb822
".sources" files given as arguments; other names are skipped.
"""
import sys


def codename():
    with open("/etc/os-release") as release:
        for line in release:
            key, _, value = line.strip().partition("=")
            if key == "VERSION_CODENAME":
                return value.strip('"')
    return ""


def is_own_suite(suite, release):
    return suite == release or suite.startswith(release + "-")


def deb822_stanzas(text):
    stanza = {}
    for line in text.splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if stanza:
                yield stanza
            stanza = {}
            continue
        key, _, value = line.partition(":")
        stanza[key.strip()] = value.strip()


def one_line_entries(text):
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] != "deb":
            continue
        options = ""
        if words[1].startswith("["):
            end = next(i for i, word in enumerate(words) if word.endswith("]"))
            options = " ".join(words[1:end + 1])[1:-1]
            words = [words[0]] + words[end + 1:]
        if len(words) < 4:
            continue
        stanza = {"Types": "deb", "URIs": words[1], "Suites": words[2],
                  "Components": " ".join(words[3:])}
        for option in options.split():
            key, _, value = option.partition("=")
            if key == "signed-by":
                stanza["Signed-By"] = value
        yield stanza


def main(paths):
    release = codename()
    out = []
    for path in paths:
        if path.endswith(".sources"):
            reader = deb822_stanzas
        elif path.endswith(".list"):
            reader = one_line_entries
        else:
            continue
        try:
            with open(path) as source:
                text = source.read()
        except OSError:
            continue
        for stanza in reader(text):
            if "deb" not in stanza.get("Types", "").split():
                continue
            if stanza.get("Enabled", "yes").lower() == "no":
                continue
            suites = [s for s in stanza.get("Suites", "").split() if is_own_suite(s, release)]
            if not suites or not stanza.get("URIs"):
                continue
            lines = ["Types: deb-src", "URIs: " + stanza["URIs"], "Suites: " + " ".join(suites),
                     "Components: " + stanza.get("Components", "main")]
            if stanza.get("Signed-By"):
                lines.append("Signed-By: " + stanza["Signed-By"])
            out.append("\n".join(lines))
    print("\n\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1:])
