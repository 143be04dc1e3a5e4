#!/usr/bin/env bash
# The real executable driven by a script: from the hub's camera button into the photo scene, the girl
# smiling in her outfit although she was sad, two pictures saved into the album under the data folder,
# and the way back to the hub through the interstitial.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3","PathEye":"eye/Sad/3"}'
load_scene loadScreenshot Screenshot
say <<'JSON'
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
JSON
leave_through_interstitial exit Screenshot
run_script
album="$data/Gallery/Pirouelle "
for n in 1 2; do
    test -s "$album/Screenshot$n.png"
    [ "$(head -c 8 "$album/Screenshot$n.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
done
passed
