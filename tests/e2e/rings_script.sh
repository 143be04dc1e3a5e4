#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the ring game, a run begun,
# a shot, pause and continue, and the way back to the hub.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}'
open_game loadRings Rings
say <<'JSON'
{"cmd":"expect","name":"txtCount","text":"0/4"}
{"cmd":"expect","name":"beginBtn","active":true}
{"cmd":"expect","name":"up","sprite":"blusa/5"}
{"cmd":"expect","name":"shoes","sprite":"shoes/3"}
{"cmd":"press","op":"startGame"}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelMain","active":false}
{"cmd":"expect","name":"ball","active":true}
{"cmd":"expect","name":"strela","active":true}
JSON
screenshot run
say <<'JSON'
{"cmd":"press","op":"press"}
{"cmd":"step","seconds":0.5}
{"cmd":"expect","name":"strela","active":false}
{"cmd":"step","seconds":1.5}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelMain","active":false}
JSON
leave_game exit
run_script
passed
