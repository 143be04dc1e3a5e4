#!/usr/bin/env bash
# The real executable driven by a script: garments bought and worn, the outfit saved into a look, a
# garment taken off on the girl, the look kept when the question to replace it is refused, and put on
# again; after a restart the look is still there and dresses her; a reset empties the slots.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
slot0="PanelCanvas/panelLooks/looksWindow/lookSlot0"
look='{"PathAccess":"","PathDown":"jince/1","PathEye":"eye/Happy/1","PathGirl":"girl/1","PathHairDown":"hair/lopatki/1","PathHairUp":"","PathPet":"","PathShoes":"","PathSumki":"","PathSviter":"sviter/1","PathUkras":"","PathUp":"blusa/blusa2/4"}'

enter_hub '{}'
buy_and_wear blusa 3
buy_and_wear jince 0
buy_and_wear sviter 0
say <<JSON
{"cmd":"expect","key":"PathUp","value":"blusa/blusa2/4"}
{"cmd":"press","op":"openLooks"}
{"cmd":"step","seconds":1}
{"cmd":"expect","path":"$slot0/wordEmptyLook","active":true}
{"cmd":"expect","path":"$slot0/lookDoll","active":false}
{"cmd":"press","op":"saveLook:0"}
{"cmd":"step","frames":2}
{"cmd":"expect","key":"Look0","value":$(printf '%s' "$look" | sed 's/"/\\"/g; s/^/"/; s/$/"/')}
{"cmd":"expect","path":"$slot0/lookDoll","active":true}
{"cmd":"expect","path":"$slot0/lookDoll/sviter","sprite":"sviter/1"}
{"cmd":"expect","path":"$slot0/lookDoll/up","sprite":"blusa/blusa2/4"}
{"cmd":"expect","path":"$slot0/lookIncomplete","active":false}
JSON
screenshot looks
say <<JSON
{"cmd":"press","op":"closeLooks"}
{"cmd":"step","seconds":1}
{"cmd":"expect","path":"PanelCanvas/panelLooks","active":false}
{"cmd":"tap","path":"Girl/sviter"}
{"cmd":"step","frames":2}
{"cmd":"expect","key":"PathSviter","value":""}
{"cmd":"expect","key":"PathUp","value":"blusa/4"}
{"cmd":"press","op":"openLooks"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"saveLook:0"}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"panelReplaceLook","active":true}
JSON
screenshot question
say <<JSON
{"cmd":"press","op":"noReplaceLook"}
{"cmd":"step","frames":2}
{"cmd":"expect","name":"panelReplaceLook","active":false}
{"cmd":"expect","path":"$slot0/lookDoll/sviter","sprite":"sviter/1"}
{"cmd":"press","op":"pressLook:0"}
{"cmd":"expect","key":"PathSviter","value":"sviter/1"}
{"cmd":"expect","key":"PathUp","value":"blusa/blusa2/4"}
{"cmd":"expect","path":"Girl/sviter","sprite":"sviter/1"}
{"cmd":"expect","path":"Girl/up","sprite":"blusa/blusa2/4"}
{"cmd":"step","seconds":1}
{"cmd":"expect","path":"PanelCanvas/panelLooks","active":false}
{"cmd":"tap","path":"Girl/sviter"}
{"cmd":"step","frames":2}
{"cmd":"expect","key":"PathSviter","value":""}
JSON
run_script

# The next start: the look is kept and dresses her again; then a reset.
: > "$script"
say <<JSON
{"cmd":"step","frames":2}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"expect","key":"PathSviter","value":""}
{"cmd":"press","op":"openLooks"}
{"cmd":"step","seconds":1}
{"cmd":"expect","path":"$slot0/lookDoll","active":true}
{"cmd":"press","op":"pressLook:0"}
{"cmd":"expect","path":"Girl/sviter","sprite":"sviter/1"}
{"cmd":"expect","key":"PathSviter","value":"sviter/1"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"openSetting"}
{"cmd":"step","seconds":1}
{"cmd":"press","op":"pressSbros"}
{"cmd":"press","op":"yesSbros"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"StartScene"}
JSON
enter_hub '{}'
say <<JSON
{"cmd":"press","op":"openLooks"}
{"cmd":"step","seconds":1}
{"cmd":"expect","path":"$slot0/wordEmptyLook","active":true}
JSON
run_script
passed
