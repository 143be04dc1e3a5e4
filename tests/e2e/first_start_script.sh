#!/usr/bin/env bash
# The real executable driven by a script: first start with a Ukrainian device, then a second start.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
say <<'JSON'
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"StartScene"}
{"cmd":"expect","key":"Music","value":"on"}
{"cmd":"press","op":"loadGame"}
{"cmd":"step","frames":2}
{"cmd":"expect","scene":"Main"}
{"cmd":"expect","key":"Lang","value":"ru_RU"}
{"cmd":"expect","key":"NumListLang","value":2}
{"cmd":"expect","key":"Coin","value":120}
{"cmd":"expect","name":"txtCoin","text":"120"}
{"cmd":"expect","name":"txtCrystall","text":"5"}
{"cmd":"expect","name":"txtLevel","sprite":"ui/hud/level_1"}
{"cmd":"expect","name":"txtExp","text":"0/50"}
{"cmd":"expect","name":"fillExp","fill":0}
JSON
screenshot hub
run_script uk 1
# A second start keeps the language the first one chose, whatever the device says now.
printf '%s\n' '{"cmd":"step","frames":2}' '{"cmd":"press","op":"loadGame"}' '{"cmd":"step","frames":2}' \
  '{"cmd":"expect","key":"Lang","value":"ru_RU"}' '{"cmd":"expect","key":"Music","value":"on"}' > "$data/second.txt"
"$exe" --headless --assets "$assets" --data-dir "$data" --system-language de --script "$data/second.txt" >/dev/null
# A failing expectation ends the script with status 1.
printf '%s\n' '{"cmd":"expect","scene":"Nowhere"}' > "$data/fail.txt"
if "$exe" --headless --assets "$assets" --data-dir "$data" --script "$data/fail.txt" >/dev/null 2>&1; then
  echo "a failed expectation did not fail the script"; exit 1
fi
passed
