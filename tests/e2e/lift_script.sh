#!/usr/bin/env bash
# The real executable driven by a script: from the hub's game menu into the lift, a run begun, the car
# steered into the left lane past the first wall of this seed's shaft (the middle one would crash into
# it), pause and continue, and the way back to the hub.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
enter_hub '{"PathUp":"blusa/5","PathDown":"jubka/2","PathShoes":"shoes/3"}'
open_game loadLift Lift
say <<'JSON'
{"cmd":"expect","name":"coinTxtGame","text":"0"}
{"cmd":"expect","name":"crystallTxtGame","text":"0"}
{"cmd":"expect","name":"beginBtn","active":true}
{"cmd":"expect","name":"girlInLift","active":false}
{"cmd":"expect","name":"up","sprite":"blusa/5"}
{"cmd":"press","op":"startGame"}
{"cmd":"step","seconds":2}
{"cmd":"expect","name":"panelStart","active":false}
{"cmd":"step","seconds":6.9}
{"cmd":"press","op":"vlevo"}
{"cmd":"step","seconds":0.5}
JSON
screenshot run
say <<'JSON'
{"cmd":"step","seconds":1.5}
{"cmd":"press","op":"pause"}
{"cmd":"expect","name":"panelPause","active":true}
{"cmd":"step","seconds":2}
{"cmd":"press","op":"cont"}
{"cmd":"expect","name":"panelPause","active":false}
{"cmd":"step","seconds":1}
{"cmd":"expect","name":"panelLose","active":false}
JSON
leave_game exit Lift
run_script
passed
