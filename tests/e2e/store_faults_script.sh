# Faults around the settings file, each through the real program: a full disk, a read-only folder, a
# lock held by another program, a second copy of the game, a damaged file set aside twice and files of
# the wrong layout. After each, no stored value is lost, or the player was told on screen.
source "$(dirname "$0")/lib.bash"

mounts=()
holder=""
cleanup() {
    set +e
    [ -n "$holder" ] && kill "$holder" 2>/dev/null
    [ -n "${GAME_PID:-}" ] && kill -KILL "$GAME_PID" 2>/dev/null && wait "$GAME_PID" 2>/dev/null
    local m
    for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null; done
    rm -rf "$data"
}
trap cleanup EXIT

cannot_save="Progress can't be saved right now."
saved_again="Progress saved."
damaged_kept="The saved game was damaged. Everything that could be read has been kept."
db_value() { sqlite3 "$1/settings.db" "SELECT coalesce(ival, sval) FROM settings WHERE key = '$2';"; }

# The game on DIR under the driver, as a coprocess; game_say sends one command and fails on its answer.
game_start() {
    coproc GAME { exec "$exe" --headless --assets "$assets" --data-dir "$1" --system-language en --seed 5 --driver 2>>"$data/log"; }
}
game_say() {
    local answer
    echo "$1" >&"${GAME[1]}"
    read -r answer <&"${GAME[0]}"
    case "$answer" in *'"ok":true'*) ;; *) echo "FAIL: $1 -> $answer"; exit 1 ;; esac
}
game_try() {
    local answer
    echo "$1" >&"${GAME[1]}"
    read -r answer <&"${GAME[0]}"
}
game_quit() {
    local pid=$GAME_PID
    echo '{"cmd":"quit"}' >&"${GAME[1]}"
    wait "$pid"
}
# Into the hub, past the first start's tutorial when it shows.
game_hub() {
    game_say '{"cmd":"step","frames":2}'
    game_say '{"cmd":"press","op":"loadGame"}'
    game_say '{"cmd":"step","frames":2}'
    game_try '{"cmd":"press","op":"closePanelStartGame"}'
}
told() { game_say "{\"cmd\":\"expect\",\"name\":\"txtNotice\",\"text\":\"$1\"}"; }
coins() { game_say "{\"cmd\":\"expect\",\"name\":\"txtCoin\",\"text\":\"$1\"}"; }

# A folder of its own on a small tmpfs; false when mounts cannot be made here (not root).
small_disk() {
    mkdir -p "$1"
    if mount -t tmpfs -o size=1m tmpfs "$1" 2>/dev/null; then mounts+=("$1"); return 0; fi
    return 1
}

# ---- A full disk: the values wait in memory, the player is told, and all of it is written later ----
disk="$data/disk"
if small_disk "$disk"; then
    game_start "$disk/game"
    game_hub
    game_say '{"cmd":"step","frames":5}'
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
    game_say '{"cmd":"store","set":{"Coin":4321,"Lang":"en"}}'
    game_say '{"cmd":"step","frames":3}'
    told "$cannot_save"
    game_say '{"cmd":"expect","key":"Coin","value":4321}'
    rm -f "$disk/filler"
    game_say '{"cmd":"step","frames":40}'
    told "$saved_again"
    game_quit
    test "$(db_value "$disk/game" Coin)" = 4321
    echo "full disk: kept and written once there was room"
else
    echo "SKIP full disk: mounting a tmpfs needs root (CAP_SYS_ADMIN); this run cannot make one"
fi

# ---- A read-only folder: the file is read and left untouched; the writes go in when it opens again ----
# Root writes through permissions, so for root the folder becomes a read-only bind mount of itself.
ro="$data/readonly"
read_only() {
    if [ "$(id -u)" != 0 ]; then chmod a-w "$ro"; return 0; fi
    mount --bind "$ro" "$ro" 2>/dev/null || return 1
    mounts+=("$ro")
    mount -o remount,bind,ro "$ro" 2>/dev/null
}
writable() { if [ "$(id -u)" != 0 ]; then chmod u+w "$ro"; else umount "$ro"; fi; }
mkdir -p "$ro"
game_start "$ro"
game_hub
game_say '{"cmd":"store","set":{"Coin":777}}'
game_quit
before=$(sha1sum "$ro/settings.db")
if read_only; then
    game_start "$ro"
    game_hub
    coins 777
    told "$cannot_save"
    game_say '{"cmd":"store","set":{"Coin":778}}'
    game_say '{"cmd":"step","frames":40}'
    test "$(sha1sum "$ro/settings.db")" = "$before"
    writable
    game_say '{"cmd":"step","frames":40}'
    told "$saved_again"
    game_quit
    test "$(db_value "$ro" Coin)" = 778
    test ! -e "$ro/settings.db.damaged"
    echo "read-only folder: read, untouched, then written"
else
    echo "SKIP read-only folder: root needs a read-only bind mount (CAP_SYS_ADMIN), which this run cannot make"
fi

# ---- A lock held by another program: frames go on, the writes wait and land when it lets go ----
lock="$data/lock"
game_start "$lock"
game_hub
game_say '{"cmd":"step","frames":2}'
mkfifo "$data/holder"
sqlite3 "$lock/settings.db" < "$data/holder" & holder=$!
exec 7>"$data/holder"
# The holder waits out a write of the game's own instead of failing its BEGIN and holding nothing.
printf '%s\n' ".timeout 10000" "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO settings VALUES ('Other', 1, NULL);" >&7
for tries in $(seq 300); do
    sqlite3 -cmd ".timeout 0" "$lock/settings.db" "BEGIN IMMEDIATE; ROLLBACK;" 2>/dev/null || break
    [ "$tries" = 300 ] && { echo "FAIL: the other program never took the lock"; exit 1; }
    sleep 0.05
done
game_say '{"cmd":"store","set":{"Coin":555}}'
game_say '{"cmd":"step","frames":120}'
told "$cannot_save"
echo "COMMIT;" >&7
exec 7>&-
wait "$holder"; holder=""
game_say '{"cmd":"step","frames":40}'
told "$saved_again"
game_quit
test "$(db_value "$lock" Coin)" = 555
test "$(db_value "$lock" Other)" = 1
echo "foreign lock: no frame waited, nothing lost"

# ---- A second copy on the same folder is refused with a clear message; the first plays on ----
game_start "$lock"
game_hub
set +e
"$exe" --headless --assets "$assets" --data-dir "$lock" --script /dev/null 2>"$data/second.err"
code=$?
set -e
test "$code" = 3
grep -q "already running" "$data/second.err"
game_say '{"cmd":"store","set":{"Coin":556}}'
game_say '{"cmd":"step","frames":2}'
game_quit
test "$(db_value "$lock" Coin)" = 556
echo "second copy: refused"

# ---- A damaged file set aside twice: both are kept whole, with their journals, and the player is told ----
twice="$data/twice"
mkdir -p "$twice"
for round in first second; do
    echo "$round damaged file" > "$twice/settings.db"
    echo "$round journal" > "$twice/settings.db-wal"
    game_start "$twice"
    game_say '{"cmd":"step","frames":2}'
    told "$damaged_kept"
    game_hub
    game_quit
done
test "$(cat "$twice/settings.db.damaged")" = "first damaged file"
test "$(cat "$twice/settings.db.damaged-wal")" = "first journal"
test "$(cat "$twice/settings.db.damaged-2")" = "second damaged file"
test "$(cat "$twice/settings.db.damaged-2-wal")" = "second journal"
echo "set aside twice: both kept"

# ---- Files of the wrong layout start the game, and what they hold that can be read is kept ----
layouts=(
    "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('Coin', '5');|120"
    "CREATE TABLE settings (key TEXT PRIMARY KEY, ival INTEGER, sval TEXT); INSERT INTO settings VALUES (NULL, 1, NULL), ('Coin', 500, NULL), ('Data', NULL, 'fill');|500"
)
for case in "${layouts[@]}"; do
    crafted="$data/crafted"
    rm -rf "$crafted"; mkdir -p "$crafted"
    sqlite3 "$crafted/settings.db" "${case%|*}"
    game_start "$crafted"
    game_say '{"cmd":"step","frames":2}'
    told "$damaged_kept"
    game_hub
    game_say '{"cmd":"step","frames":2}'
    game_say '{"cmd":"expect","key":"Coin","value":'"${case#*|}"'}'
    game_quit
    test -s "$crafted/settings.db.damaged"
    test "$(db_value "$crafted" Coin)" = "${case#*|}"
done
echo "wrong layouts: started, readable values kept"

passed
