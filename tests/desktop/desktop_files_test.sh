#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The launcher, the AppStream description and the file type pass their validators; the .svk type
# is known once its package file is in a MIME database; icons and manual pages are built.
set -euo pipefail
src=$1 build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime gio man identify; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$(desktop-file-validate "$src/desktop/sarovik.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
grep -qx 'Exec=sarovik %f' "$src/desktop/sarovik.desktop" || fail "Exec does not pass the file"
grep -qx 'MimeType=application/x-sarovik-document;' "$src/desktop/sarovik.desktop" ||
  fail "the launcher does not name the file type"

appstreamcli validate --no-net --no-color "$src/desktop/org.sarovik.Sarovik.metainfo.xml" ||
  fail "appstreamcli validate"

# A MIME database of its own, holding only our type, answers for a .svk file as a desktop would.
mkdir -p "$work/share/mime/packages" "$work/share/applications"
cp "$src/desktop/sarovik-mime.xml" "$work/share/mime/packages/sarovik.xml"
cp "$src/desktop/sarovik.desktop" "$work/share/applications/"
update-mime-database "$work/share/mime" || fail "update-mime-database"
printf 'ued\r\n' > "$work/letter.svk"
type=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$work/share" XDG_DATA_HOME="$work/none" \
  xdg-mime query filetype "$work/letter.svk")
[ "$type" = application/x-sarovik-document ] || fail "xdg-mime says $type for a .svk file"
grep -q 'xml:lang="hi"' "$work/share/mime/application/x-sarovik-document.xml" ||
  fail "the Hindi comment did not reach the database"

for size in 16 32 48 64 128 256; do
  png="$build/share/icons/hicolor/${size}x${size}/apps/sarovik.png"
  [ -f "$png" ] || fail "no $png"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
done

for page in sarovik sarovik-type sarovik-convert; do
  gz="$build/share/man/man1/$page.1.gz"
  [ -f "$gz" ] || fail "no $gz"
  warnings=$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
echo "desktop files: all checks passed"
