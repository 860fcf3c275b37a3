#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks which of the program's folders may use which.

Two ways for one folder to use another are looked at: an #include (quoted
or angled) that finds a header of another folder, and a CMake link of one
folder's target to another folder's, directly or through other targets.

    checkLayout.py SOURCE_DIR LINKS_FILE

LINKS_FILE has one line per target of the folders below: the folder, the
target and what it links, tab-separated, the links ;-separated as CMake
lists them. Prints each forbidden use and exits 1 when there is one.
"""

import argparse
import pathlib
import re
import sys

FOLDERS = ("lab", "tone", "window", "platform", "assets")

# What each folder must not use.
FORBIDDEN = {
    "lab": set(FOLDERS) - {"lab"},
    "tone": set(FOLDERS) - {"tone"},
    "platform": {"window", "tone"},
}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
GENERATOR_EXPRESSION = re.compile(r"\$<[A-Z_]+:([^<>]*)>")


def folder_of(root, path):
    try:
        parts = path.resolve().relative_to(root).parts
    except ValueError:
        return None
    return parts[0] if parts and parts[0] in FOLDERS else None


def include_roots(root):
    """Every folder a target's include path may name, the top one first."""
    roots = [root]
    for folder in FOLDERS:
        top = root / folder
        roots.append(top)
        roots.extend(sorted(p for p in top.rglob("*") if p.is_dir()))
    return roots


def included_folders(root, roots, source, name):
    """The folders whose header the include may find. A header beside the
    including file is the one a quoted include finds first."""
    beside = source.parent / name
    if beside.is_file():
        return {folder_of(root, beside)}
    return {folder_of(root, base / name) for base in roots if (base / name).is_file()}


def include_uses(root):
    roots = include_roots(root)
    for folder in FORBIDDEN:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
                continue
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                for used in included_folders(root, roots, source, match.group(1)):
                    if used and used != folder:
                        where = f"{source.relative_to(root)}:{number}"
                        yield folder, used, f"{where}: includes {match.group(1)} of {used}/"


def read_links(links_file):
    owner, links = {}, {}
    for line in pathlib.Path(links_file).read_text().splitlines():
        if not line.strip():
            continue
        folder, target, linked = (line.split("\t") + ["", ""])[:3]
        owner[target] = folder
        # Every target a generator expression may name counts, whatever its condition.
        while (unwrapped := GENERATOR_EXPRESSION.sub(r"\1", linked)) != linked:
            linked = unwrapped
        names = re.split(r"[;,<>$]|(?<!:):(?!:)", linked)
        links[target] = {name for name in names if name and not name.endswith("-NOTFOUND")}
    return owner, links


def link_uses(links_file):
    owner, links = read_links(links_file)
    for target in sorted(links):
        folder = owner[target]
        if folder not in FORBIDDEN:
            continue
        # Through the project's own targets, what the target ends up linking.
        reached, path, pending = set(), {}, [target]
        while pending:
            current = pending.pop()
            for linked in sorted(links.get(current, ())):
                if linked in owner and linked not in reached:
                    reached.add(linked)
                    path[linked] = current
                    pending.append(linked)
        for linked in sorted(reached):
            used = owner[linked]
            if used != folder:
                chain = [linked]
                while chain[-1] != target:
                    chain.append(path[chain[-1]])
                route = " -> ".join(reversed(chain))
                yield folder, used, f"CMake: {route}"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source_dir", type=pathlib.Path)
    parser.add_argument("links_file", type=pathlib.Path)
    arguments = parser.parse_args(argv[1:])

    root = arguments.source_dir.resolve()
    problems = [
        f"{text}: {folder}/ must not use {used}/"
        for folder, used, text in [*include_uses(root), *link_uses(arguments.links_file)]
        if used in FORBIDDEN[folder]
    ]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
