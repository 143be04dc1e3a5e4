#!/usr/bin/env bash
# Fails on any include that runs up or across the layers:
#   platform < core < frame < hub, games, shower, photo < app
# A folder includes its own layer and the layers below; a game reads no other game (what games share,
# such as the pickups, lives in frame/). A content generator in tools/ may read a game's
# self-contained headers (the geometry and shape tables its content is drawn to, including no other
# header of the game); a tool built on the whole game (linking pirouelle_game) stands with app/.
# Tests and benchmarks may include anything.
# Inside platform/ the folders keep an order too (platformRank): core is the ground floor and includes
# only itself; a folder above it includes its own files, the folders ranked lower, and any platform
# header that includes no project header (such as the engine's, which only names the facilities).
set -u
root=${1:?usage: check_layers.sh SOURCE_DIR}

platformRank() {  # platformRank <platform folder>: prints its rank, fails for an unranked folder
    case $1 in
        core) echo 0 ;;
        time | image | web | resources | store | routine) echo 1 ;;
        text | audio | device) echo 2 ;;
        render) echo 3 ;;
        anim | input) echo 4 ;;
        physics | ui | ads) echo 5 ;;
        engine) echo 6 ;;
        driver) echo 7 ;;
        *) return 1 ;;
    esac
}

platformAllowed() {  # platformAllowed <file> <included path>
    local from=${1#"$root"/platform/} to=${2#platform/}
    from=${from%%/*} to=${to%%/*}
    [[ $from == "$to" ]] && return 0
    [[ $from == core ]] && return 1
    local a b
    a=$(platformRank "$from") && b=$(platformRank "$to") || return 1
    ((b < a)) || selfContainedHeader "$2"
}

allowed() {  # allowed <folder> <included folder> <included path>
    case $1 in
        platform) [[ $2 == platform ]] ;;
        core) [[ $2 == platform || $2 == core ]] ;;
        frame) [[ $2 == platform || $2 == core || $2 == frame ]] ;;
        hub | games | shower | photo) [[ $2 == platform || $2 == core || $2 == frame || $2 == "$1" ]] ;;
        app) [[ $2 != tools && $2 != tests && $2 != benchmarks ]] ;;
        tools) [[ $2 == tools ]] || selfContainedGameHeader "$3" ;;
        *) true ;;
    esac
}

selfContainedHeader() {
    [[ $1 == *.h && -f $root/$1 ]] && ! grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$1"
}

selfContainedGameHeader() {
    [[ $1 =~ ^games/[a-z_]+/[a-z_]+\.h$ ]] && selfContainedHeader "$1"
}

bad=0
for layer in platform core frame hub games shower photo app tools; do
    [[ -d $root/$layer ]] || continue
    while IFS= read -r hit; do
        file=${hit%%:*}
        checkedAs=$layer
        if [[ $layer == tools ]]; then
            tool=${file#"$root"/tools/}
            grep -qs 'pirouelle_game' "$root/tools/${tool%%/*}/CMakeLists.txt" && checkedAs=app
        fi
        rest=${hit#*:}
        line=${rest%%:*}
        [[ ${rest#*:} =~ \"([^\"]+)\" ]] || continue
        path=${BASH_REMATCH[1]}
        # A test inside a layer's folder is a test.
        [[ $file == *_test.cpp ]] && continue
        [[ $path == */* ]] || continue
        if ! allowed "$checkedAs" "${path%%/*}" "$path"; then
            echo "${file#"$root"/}:$line: $checkedAs may not include \"$path\""
            bad=1
        elif [[ $layer == platform && $path == platform/* ]] && ! platformAllowed "$file" "$path"; then
            echo "${file#"$root"/}:$line: this platform folder may not include \"$path\" (see platformRank)"
            bad=1
        fi
        if [[ $checkedAs == games && $path == games/* ]]; then
            game=${file#"$root"/games/}
            game=${game%%/*}
            if [[ $path != games/"$game"/* ]]; then
                echo "${file#"$root"/}:$line: the game $game may not include \"$path\""
                bad=1
            fi
        fi
    done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$layer")
done
[[ $bad == 0 ]] && echo "every include keeps to the layers"
exit $bad
