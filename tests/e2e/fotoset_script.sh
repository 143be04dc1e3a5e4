#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the photo shoot, a run begun,
# the first thrown camera tapped in the air (a photo and its praise), pause and continue, and the way
# back to the hub.
set -euo pipefail
exe="$1"; assets="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
script="$data/fotoset.txt"
cat > "$script" <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"press","op":"closePanelStartGame"}
{"cmd":"store","set":{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}}
{"cmd":"press","op":"openGame"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"loadFotoModel"}
{"cmd":"step","frames":3}
{"cmd":"expect","scene":"Fotoset"}
{"cmd":"expect","name":"countTxt","text":"0/15"}
{"cmd":"expect","name":"beginBtn","active":true}
{"cmd":"expect","name":"fotoLive2","active":true}
{"cmd":"expect","name":"up","sprite":"blusa/5"}
{"cmd":"expect","name":"shoes","sprite":"shoes/3"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"begin"}
{"cmd":"step","seconds":2}
{"cmd":"expect","name":"startGO","active":false}
{"cmd":"expect","name":"foto","active":true}
{"cmd":"screenshot","file":"SHOT"}
{"cmd":"tap","name":"foto"}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"countTxt","text":"1/15"}
{"cmd":"expect","name":"nadpis","active":true}
{"cmd":"expect","name":"fotoLive2","active":true}
{"cmd":"step","seconds":0.5}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"pauseGO","active":true}
{"cmd":"expect","name":"countInPause","text":"1/15"}
{"cmd":"step","seconds":2}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"pauseGO","active":false}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"pause"}
{"cmd":"press","op":"exit"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"expect","key":"FotoModel","value":"open"}
{"cmd":"quit"}
JSON
sed -i "s|SHOT|$data/run.png|" "$script"
"$exe" --headless --assets "$assets" --data-dir "$data" --system-language en --seed 3 --script "$script" >/dev/null
test -s "$data/run.png"
echo "1 passed, 0 failed"
