#!/usr/bin/env bash
# Installs Krandel into a fresh prefix and checks what the desktop reads: the desktop entry and
# the AppStream metainfo pass their validators, and the icons are there at every size.
set -u
build=$1
app_id=$2
icon_drawing=$3
languages=$4
source "$(dirname "$0")/install_copy.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
install_copy "$build" "$prefix" "$prefix.log"
rm -f "$prefix.log"

entry="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
# The tree check also finds the desktop entry that the metainfo's launchable names.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

for line in "Exec=$prefix/games/krandel" "Icon=$app_id" "Categories=Game;CardGame;"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks '$line'"
done
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

# Each language the program speaks names and describes it in the menus and software centres too.
for language in ${languages//;/ }; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry lacks $key[$language]"
    done
    for element in name summary p li; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            fail "the metainfo has no <$element> in $language"
    done
done

icons="$prefix/share/icons/hicolor"
cmp -s "$icon_drawing" "$icons/scalable/apps/$app_id.svg" || fail "no scalable icon"
for size in 32 48 64 128; do
    icon="$icons/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no $size px icon"
    [ "$(identify -format '%wx%h %m' "$icon")" = "${size}x${size} PNG" ] ||
        fail "$icon is $(identify -format '%wx%h %m' "$icon")"
done
echo "1 passed, 0 failed"
