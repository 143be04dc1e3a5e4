#!/usr/bin/env bash
# The real executable driven by a script: from the hub's camera button into the photo scene, the girl
# smiling in her outfit although she was sad, two pictures saved into the album under the data folder,
# and the way back to the hub through the interstitial.
set -euo pipefail
exe="$1"; assets="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/photo.txt"
cat > "$script" <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3","PathEye":"eye/Sad/3"}}
{"cmd":"press","op":"loadScreenshot"}
{"cmd":"step","frames":3}
{"cmd":"expect","scene":"Screenshot"}
{"cmd":"expect","name":"eye","sprite":"eye/Happy/3"}
{"cmd":"expect","name":"lips","sprite":"lips/Happy/1"}
{"cmd":"expect","name":"up","sprite":"blusa/5"}
{"cmd":"expect","name":"shoes","sprite":"shoes/3"}
{"cmd":"expect","key":"NumScreenshot","value":1}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"CaptScreen"}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"foto","active":true}
{"cmd":"expect","name":"exittt","active":true}
{"cmd":"expect","key":"NumScreenshot","value":2}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"CaptScreen"}
{"cmd":"step","seconds":1}
{"cmd":"expect","key":"NumScreenshot","value":3}
{"cmd":"press","op":"exit"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Screenshot"}
{"cmd":"ads","close":true}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"quit"}
JSON
"$exe" --headless --assets "$assets" --data-dir "$data" --system-language en --seed 3 --script "$script" >/dev/null
album="$data/Gallery/Pirouelle "
for n in 1 2; do
    test -s "$album/Screenshot$n.png"
    [ "$(head -c 8 "$album/Screenshot$n.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
done
echo "1 passed, 0 failed"
