#!/bin/bash
# The game starts where it can, says plainly why where it cannot, and always leaves in good order.
source "$(dirname "$0")/desktop.sh"

echo "Without a display it says so and touches nothing"
expect_refusal display
[[ ! -e $XDG_DATA_HOME ]] || fail "the save folder was created"

start_display

echo "Without OpenGL it says so"
expect_refusal OpenGL env SDL_OPENGL_LIBRARY=/nonexistent SDL_VIDEO_EGL_DRIVER=/nonexistent "$gunwale"

echo "A second copy is refused, and the first goes on"
start_game
expect_refusal "already running"
stop_game TERM

echo "Without a sound device it warns and runs"
ALSOFT_DRIVERS=none start_game
stop_game INT
grep -q '^warning: .*sound device' "$log" || fail "no warning about the sound device"

echo "It quits while it is minimised"
start_game
xdotool windowunmap --sync "$window"
sleep 0.3
stop_game TERM

echo "Installed, it runs from any folder"
cmake --install "$(dirname "$gunwale")" --prefix "$work/prefix" >/dev/null
gunwale=$work/prefix/bin/gunwale
cd /
start_game
stop_game TERM

echo "It names an asset that is missing, cut short or garbage"
# A sheet's texels are read when it is first drawn, by which time the log holds other lines.
# shellcheck disable=SC2016 # The inner shell expands it.
errors_only=(bash -o pipefail -c '"$0" 2>&1 | grep ^error:' "$gunwale")
for asset in icon.png art/sheets.json art/splash.sheet sounds/Cannon-2.wav sounds/Cannon.variants; do
    file=$work/prefix/share/gunwale/$asset
    mv "$file" "$work/whole"
    expect_refusal "$asset" "${errors_only[@]}"
    size=$(stat -c %s "$work/whole")
    head -c $((size / 4)) "$work/whole" >"$file"
    expect_refusal "$asset" "${errors_only[@]}"
    head -c "$size" /dev/zero | tr '\0' x >"$file"
    expect_refusal "$asset" "${errors_only[@]}"
    mv "$work/whole" "$file"
done

echo "It names a manifest whose numbers are wild, at once and in one line"
manifest=$work/prefix/share/gunwale/art/sheets.json
cp "$manifest" "$work/whole"
for damage in '.size[0] = -1' '.size[1] = 0 | .bytes = 0' '.size[0] = 2000000000' '.size[0] = -1520' \
    '.size[1] = 2000000000' '.size[0] += 1' '.bytes = 3' 'del(.checksum)' '.size = "wide"' \
    '.sprites[0].texels = [100000, 100000, 40, 40]' '.sprites[0].texels[2] = 0' '.sprites[0].size[0] = 0'; do
    jq "map(if .name == \"splash\" then $damage else . end)" "$work/whole" >"$manifest"
    expect_refusal "sheets.json: splash\\." "$gunwale"
done
mv "$work/whole" "$manifest"
