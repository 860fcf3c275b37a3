#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translations in translations/ up to date with the texts in the
# sources: a new text comes in unfinished, a text no longer used goes. Then
# translate what is unfinished (Qt Linguist, or by hand) and commit.
#   scripts/update-translations.sh            updates the committed files
#   scripts/update-translations.sh --into DIR writes the updated files to DIR
#                                             and leaves the committed ones
# The files carry no source lines, so that moving code changes nothing.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
into=$top/translations
if [ "${1:-}" = --into ]; then
  [ $# -eq 2 ] || { echo "usage: scripts/update-translations.sh [--into DIR]" >&2; exit 2; }
  into=$2
  mkdir -p "$into"
fi

for committed in "$top"/translations/interference_*.ts; do
  name=$(basename "$committed")
  language=${name#interference_}
  language=${language%.ts}
  if [ "$into" != "$top/translations" ]; then
    cp "$committed" "$into/$name"
  fi
  (cd "$top" && "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
    -source-language ru_RU -target-language "$language" \
    window platform -ts "$into/$name")
done
