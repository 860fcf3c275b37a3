# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging tests: a bare Debian machine for apt-get -s.
#   bare_machine WORK   writes, under WORK, a package state holding only the
#                       host's required and essential packages and what they
#                       depend on, and points apt and dpkg at it
#                       (APT_CONFIG, DPKG_ADMINDIR); apt's package lists stay
#                       the host's.

bare_machine() {
  local work=$1
  mkdir -p "$work/dpkg"
  python3 - /var/lib/dpkg/status "$work/dpkg/status" <<'PY'
import re, sys
stanzas = {}
for text in open(sys.argv[1], encoding="utf-8").read().split("\n\n"):
    fields = dict(re.findall(r"^([A-Za-z-]+): ?(.*)$", text, re.M))
    if "Package" in fields and fields.get("Status") == "install ok installed":
        stanzas[fields["Package"]] = (text.strip(), fields)
wanted = [name for name, (_, f) in stanzas.items()
          if f.get("Priority") == "required" or f.get("Essential") == "yes"]
kept = set()
while wanted:
    name = wanted.pop()
    if name in kept or name not in stanzas:
        continue
    kept.add(name)
    fields = stanzas[name][1]
    for relation in (fields.get("Pre-Depends", ""), fields.get("Depends", "")):
        for choice in filter(None, (c.strip() for c in relation.split(","))):
            names = [re.split(r"[ :(]", alt.strip())[0] for alt in choice.split("|")]
            wanted.append(next((n for n in names if n in stanzas), names[0]))
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write("\n\n".join(stanzas[name][0] for name in sorted(kept)) + "\n")
PY
  cat >"$work/apt.conf" <<EOF
Dir::State::status "$work/dpkg/status";
Dir::State::extended_states "$work/extended_states";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
Debug::NoLocking "true";
EOF
  export DPKG_ADMINDIR=$work/dpkg APT_CONFIG=$work/apt.conf
  if ! apt-cache show cmake >/dev/null 2>&1; then
    echo "FAIL: apt knows no packages; run apt-get update first" >&2
    exit 1
  fi
}
