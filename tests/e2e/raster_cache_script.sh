#!/usr/bin/env bash
# The build's raster cache, remade on a copy of the content: nothing is redone when no picture changed,
# only the changed picture's rasters when one did, and the game still starts from it.
set -euo pipefail
exe="$1"; assets="$2"
pixcache="$(dirname "$exe")/tools/pixcache/pixcache"
copy=$(mktemp -d); trap 'rm -rf "$copy"' EXIT
cp -r "$assets/." "$copy"
made() { "$pixcache" "$copy" | sed -n 's/.* \([0-9]*\) made$/\1/p'; }
[ "$(made)" = 0 ] || { echo "an unchanged content folder was rasterised again"; exit 1; }
# One picture of the start page changes: only its one raster is made again.
sed -i 's|</svg>|<rect width="1" height="1" fill="#000000" opacity="0.01"/></svg>|' "$copy/Resources/ui/fx/rays.svg"
[ "$(made)" = 1 ] || { echo "a changed picture did not make exactly one raster"; exit 1; }
grep -q '^StartScene ui/fx/rays ' "$copy/Cache/index.txt"
# A damaged index and raster are refused, never crash the game: it draws from the pictures instead.
printf 'StartScene ../../etc/passwd 10 10\nStartScene ui/fx/rays 1000 1000\n' > "$copy/Cache/index.txt"
head -c 100 "$copy/Cache/ui/fx/rays@1000x1000.qoi" > "$copy/Cache/ui/fx/rays@1000x1000.qoi.cut"
mv "$copy/Cache/ui/fx/rays@1000x1000.qoi.cut" "$copy/Cache/ui/fx/rays@1000x1000.qoi"
data="$copy/data"
printf '%s\n' '{"cmd":"step","frames":2}' "{\"cmd\":\"screenshot\",\"file\":\"$data/start.png\"}" > "$copy/start.txt"
"$exe" --headless --assets "$copy" --data-dir "$data" --script "$copy/start.txt" >/dev/null
[ -s "$data/start.png" ]
echo passed
