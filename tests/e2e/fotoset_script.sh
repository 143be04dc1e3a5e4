#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the photo shoot, a run begun,
# the first thrown camera tapped in the air (a photo and its praise), pause and continue, and the way
# back to the hub.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}'
open_game loadFotoModel Fotoset
say <<'JSON'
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
JSON
screenshot run
say <<'JSON'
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
JSON
leave_game exit FotoModel
run_script
passed
