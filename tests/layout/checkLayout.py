#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks which of the program's folders may use which.

Two ways for one folder to use another are looked at: an #include (quoted
or angled) that finds a header of another folder, and a CMake link of one
folder's target to another folder's, directly or through other targets.
The window's rooms (window/<room>/) have rules of their own: some rooms
never use the form's room, only the form's room includes the form's header
(the program's main makes the window) or looks controls up among an object's
children (findChild), and a room links another room for its users (PUBLIC)
exactly when one of its headers includes that room.

    checkLayout.py SOURCE_DIR LINKS_FILE

LINKS_FILE has one line per target of the folders below and of the folders
below those: the folder (as "window/journal"), the target, everything it
links and what it links for its users, tab-separated, the links ;-separated
as CMake lists them. Prints each forbidden use and exits 1 when there is one.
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

# What each room of the window must not use.
ROOM_FORBIDDEN = {
    "window/journal": {"window/form"},
    "window/settings": {"window/form"},
}
# Controls are looked up among an object's children only in the form's room.
FIND_CHILD = re.compile(r"\bfindChild(?:ren)?\s*<")
# The form's header, and the one source outside its room that may include it.
FORM_HEADER = "window/form/mainUnit.h"
FORM_HEADER_USER = "window/main.cpp"

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
GENERATOR_EXPRESSION = re.compile(r"\$<[A-Z_]+:([^<>]*)>")


def folder_of(root, path):
    try:
        parts = path.resolve().relative_to(root).parts
    except ValueError:
        return None
    return parts[0] if parts and parts[0] in FOLDERS else None


def room_of(root, path):
    """window/<room> for a file in a room of the window, else its folder."""
    try:
        parts = path.resolve().relative_to(root).parts
    except ValueError:
        return None
    if len(parts) > 2 and parts[0] == "window":
        return f"window/{parts[1]}"
    return parts[0] if parts and parts[0] in FOLDERS else None


def include_roots(root):
    """Every folder a target's include path may name, the top one first."""
    roots = [root]
    for folder in FOLDERS:
        top = root / folder
        roots.append(top)
        roots.extend(sorted(p for p in top.rglob("*") if p.is_dir()))
    return roots


def included_headers(roots, source, name):
    """The headers the include may find. A header beside the including file
    is the one a quoted include finds first."""
    beside = source.parent / name
    if beside.is_file():
        return {beside.resolve()}
    return {(base / name).resolve() for base in roots if (base / name).is_file()}


def includes(root, roots, folder):
    """Each include of the folder's sources: the source, its line number,
    the name included and the headers it may find."""
    for source in sorted((root / folder).rglob("*")):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                yield source, number, match.group(1), included_headers(roots, source, match.group(1))


def include_uses(root):
    roots = include_roots(root)
    for folder in FORBIDDEN:
        for source, number, name, headers in includes(root, roots, folder):
            for used in {folder_of(root, header) for header in headers}:
                if used and used != folder:
                    yield folder, used, f"{source.relative_to(root)}:{number}: includes {name} of {used}/"


def room_include_problems(root):
    roots = include_roots(root)
    for room, forbidden in ROOM_FORBIDDEN.items():
        if not (root / room).is_dir():
            continue
        for source, number, name, headers in includes(root, roots, room):
            for used in {room_of(root, header) for header in headers} & forbidden:
                yield f"{source.relative_to(root)}:{number}: includes {name} of {used}/: {room}/ must not use {used}/"
    form_header = (root / FORM_HEADER).resolve()
    for folder in FOLDERS:
        if not (root / folder).is_dir():
            continue
        for source, number, name, headers in includes(root, roots, folder):
            allowed = room_of(root, source) == "window/form" or source.resolve() == (root / FORM_HEADER_USER).resolve()
            if form_header in headers and not allowed:
                yield f"{source.relative_to(root)}:{number}: includes {name}: only window/form/ includes {FORM_HEADER}"
    for source in sorted((root / "window").rglob("*")) if (root / "window").is_dir() else ():
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file() or room_of(root, source) == "window/form":
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            if FIND_CHILD.search(line):
                yield f"{source.relative_to(root)}:{number}: finds a child: only window/form/ looks its controls up"


def link_names(linked):
    """The names a CMake link list holds; every target a generator
    expression may name counts, whatever its condition."""
    while (unwrapped := GENERATOR_EXPRESSION.sub(r"\1", linked)) != linked:
        linked = unwrapped
    names = re.split(r"[;,<>$]|(?<!:):(?!:)", linked)
    return {name for name in names if name and not name.endswith("-NOTFOUND")}


def read_links(links_file):
    """Each target's room or folder, everything it links, and what it links
    for its users (a static library's private links, $<LINK_ONLY:...>, left out)."""
    owner, links, public = {}, {}, {}
    for line in pathlib.Path(links_file).read_text().splitlines():
        if not line.strip():
            continue
        room, target, linked, interface = (line.split("\t") + ["", "", ""])[:4]
        owner[target] = room
        links[target] = link_names(linked)
        public[target] = link_names(";".join(entry for entry in interface.split(";")
                                             if not entry.startswith("$<LINK_ONLY:")))
    return owner, links, public


def top_folder(room):
    return room.split("/")[0]


def reached_through(links, owner, target):
    """What the target ends up linking through the project's own targets,
    each with the chain of targets that gets there."""
    reached, path, pending = set(), {}, [target]
    while pending:
        current = pending.pop()
        for linked in sorted(links.get(current, ())):
            if linked in owner and linked not in reached:
                reached.add(linked)
                path[linked] = current
                pending.append(linked)
    for linked in sorted(reached):
        chain = [linked]
        while chain[-1] != target:
            chain.append(path[chain[-1]])
        yield linked, " -> ".join(reversed(chain))


def link_uses(links_file):
    owner, links, _ = read_links(links_file)
    for target in sorted(links):
        folder = top_folder(owner[target])
        if folder not in FORBIDDEN:
            continue
        for linked, route in reached_through(links, owner, target):
            used = top_folder(owner[linked])
            if used != folder:
                yield folder, used, f"CMake: {route}"


def room_link_problems(root, links_file):
    owner, links, public = read_links(links_file)
    roots = include_roots(root)
    for target in sorted(links):
        room = owner[target]
        for linked, route in reached_through(links, owner, target):
            if owner[linked] in ROOM_FORBIDDEN.get(room, ()):
                yield f"CMake: {route}: {room}/ must not use {owner[linked]}/"
    # The rooms a room's headers include, which its users then include too.
    for room in sorted({room for room in owner.values() if room.startswith("window/")}):
        if not (root / room).is_dir():
            continue
        needed = {}
        for source, number, name, headers in includes(root, roots, room):
            if source.suffix not in {".h", ".hpp"}:
                continue
            for used in {room_of(root, header) for header in headers}:
                if used and used != room and used.startswith("window/"):
                    needed.setdefault(used, f"{source.relative_to(root)}:{number}")
        for target in sorted(t for t, r in owner.items() if r == room):
            given = {owner[linked] for linked in public[target] if linked in owner and owner[linked] != room}
            for used in sorted(given - set(needed)):
                if used.startswith("window/"):
                    yield f"CMake: {target} links {used}/ PUBLIC, though no header of {room}/ includes it: link it PRIVATE"
            linked_rooms = {owner[linked] for linked in links[target] if linked in owner}
            for used in sorted(set(needed) & linked_rooms - given):
                yield f"{needed[used]}: a header of {room}/ includes {used}/, which {target} links PRIVATE: link it PUBLIC"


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
    problems += [*room_include_problems(root), *room_link_problems(root, arguments.links_file)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
