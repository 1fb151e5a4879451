#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the finished build, installs it into a scratch root (its
# post-install step runs there), runs the tools from the installed paths, checks that every file
# is where desktops look for it, and removes the package again.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing into a scratch root needs root" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/out/sarovik_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libcurl4 fonts-noto-core libc6; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: > "$root/var/lib/dpkg/status"
# The scratch root holds the freedesktop MIME types, as shared-mime-info leaves them on a desktop.
if [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
  mkdir -p "$root/usr/share/mime/packages"
  cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/"
fi
# The scratch root has none of the libraries, so dependencies are not checked there; the scripts
# run outside a chroot with DPKG_ROOT naming the root.
dpkg_root() { dpkg --root="$root" --force-script-chrootless --force-depends --log=/dev/null "$@"; }
dpkg_root -i "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "dpkg -i"; }

usr="$root/usr"
[ "$("$usr/bin/sarovik-type" --version)" = "sarovik-type 1.0" ] || fail "sarovik-type --version"
"$usr/bin/sarovik-convert" --help | grep -q "usage: sarovik-convert" || fail "sarovik-convert --help"
for f in bin/sarovik share/applications/sarovik.desktop share/mime/packages/sarovik.xml \
    share/metainfo/org.sarovik.Sarovik.metainfo.xml share/icons/hicolor/scalable/apps/sarovik.svg \
    share/icons/hicolor/48x48/apps/sarovik.png share/icons/hicolor/256x256/apps/sarovik.png \
    share/man/man1/sarovik.1.gz share/man/man1/sarovik-type.1.gz share/man/man1/sarovik-convert.1.gz \
    share/sarovik/help/how_to_use_sarovik.htm share/sarovik/help/layouts.htm \
    share/fonts/truetype/sarovik/SarovikKruti-Regular.ttf share/fonts/truetype/sarovik/OFL.txt \
    share/fontconfig/conf.avail/48-sarovik-kruti.conf bin/sarovik-news; do
  [ -e "$usr/$f" ] || fail "the package did not install /usr/$f"
done
[ -L "$root/etc/fonts/conf.d/48-sarovik-kruti.conf" ] || fail "the font rule is not linked in conf.d"
if command -v update-mime-database >/dev/null && [ -d "$usr/share/mime/packages" ]; then
  [ -f "$usr/share/mime/application/x-sarovik-document.xml" ] ||
    fail "the post-install step did not update the MIME database"
fi

dpkg_root -r sarovik >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "dpkg -r"; }
[ ! -e "$usr/bin/sarovik" ] || fail "dpkg -r left /usr/bin/sarovik"
if command -v update-mime-database >/dev/null && [ -d "$usr/share/mime/packages" ]; then
  [ ! -f "$usr/share/mime/application/x-sarovik-document.xml" ] ||
    fail "the post-removal step did not update the MIME database"
fi
echo "debian package: built, installed, used and removed"
