# What a start maps before its first line of code: the libraries the game opens when first needed
# (SDL_image for pictures, SDL_ttf for text) stay out of the executable's list, and text still draws.
set -euo pipefail
exe="$1"; assets="$2"
command -v readelf > /dev/null || { echo "SKIPPED: readelf is not installed"; exit 77; }
needed=$(readelf -d "$exe" | grep NEEDED)
for lib in libSDL2_ttf libSDL2_image; do
    if grep -q "$lib" <<< "$needed"; then
        echo "FAIL: $exe is linked against $lib, which every start then maps"
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The start page's title is text: a start without the text library would show no words there.
printf '{"cmd":"step","seconds":0.5}\n' > "$work/script.txt"
out=$("$exe" --headless --assets "$assets" --data-dir "$work/data" --script "$work/script.txt" 2>&1) || true
if grep -q "no text" <<< "$out"; then
    echo "FAIL: the text library did not open:"; echo "$out"; exit 1
fi
echo ok
