#!/usr/bin/env bash
# Builds the Debian package from the build tree and reads it without installing it: its files,
# its control fields and its dependencies.
set -u
build=$1
app_id=$2
version=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb="$out/krandel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$out")"

# Regular files with their modes, as "-rwxr-xr-x ./usr/games/krandel".
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {print $1, $6}' >"$out/files"
for file in "-rwxr-xr-x ./usr/games/krandel" \
    "-rwxr-xr-x ./usr/lib/krandel/krandel" \
    "-rw-r--r-- ./usr/share/applications/$app_id.desktop" \
    "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml" \
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
    "-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/$app_id.png" \
    "-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/$app_id.png" \
    "-rw-r--r-- ./usr/share/doc/krandel/copyright" \
    "-rw-r--r-- ./usr/share/man/man6/krandel.6.gz" \
    "-rw-r--r-- ./usr/share/krandel/cards/cardback.bmp" \
    "-rw-r--r-- ./usr/share/krandel/cards/Aspades.bmp" \
    "-rw-r--r-- ./usr/share/krandel/cards/10hearts.bmp"; do
    grep -qxF -- "$file" "$out/files" || fail "the package lacks $file"
done
[ "$(grep -c '^-rw-r--r-- ./usr/share/krandel/cards/[^/]*\.bmp$' "$out/files")" -eq 53 ] ||
    fail "the package does not hold 53 card bitmaps"
programs=$(awk '$1 ~ /x/ {print $2}' "$out/files" | sort | tr '\n' ' ')
[ "$programs" = "./usr/games/krandel ./usr/lib/krandel/krandel " ] ||
    fail "the package's programs are: $programs"
! grep -v ' \./usr/' "$out/files" || fail "files outside /usr"

dpkg-deb -I "$deb" >"$out/info"
field() {
    sed -n "s/^ $1: //p" "$out/info"
}
[ "$(field Package)" = krandel ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version '$(field Version)'"
[ "$(field Section)" = games ] || fail "section '$(field Section)'"
# The package names alone, one a line, without their versions.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -qxF "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends '$(field Recommends)'"

dpkg-deb -x "$deb" "$out/root"
grep -qx "Exec=/usr/games/krandel" "$out/root/usr/share/applications/$app_id.desktop" ||
    fail "the packaged desktop entry does not run /usr/games/krandel"
copyright="$out/root/usr/share/doc/krandel/copyright"
grep -qF '"svg-standard" card deck of' "$copyright" || fail "the copyright file omits the card deck"
[ "$(grep -c '^License: GPL-2.0-or-later$' "$copyright")" -ge 2 ] ||
    fail "the copyright file does not license both Krandel and the cards"
zcat "$out/root/usr/share/man/man6/krandel.6.gz" >"$out/krandel.6" &&
    mandoc -Tlint "$out/krandel.6" || fail "the packaged manual page does not read cleanly"
echo "1 passed, 0 failed"
