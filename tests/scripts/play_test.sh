#!/usr/bin/env bash
# ./play's decisions, from its own functions: the build and data-folder options it takes, and when
# the stand-in server may make a new database (only for a data folder whose game store holds no
# account; otherwise ./play stops and says which file is missing and how to start over).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../play
source "$here/../../play"
set +e

failures=0
fail() {
    echo "play_test: $1" >&2
    failures=$((failures + 1))
}

# The game's store keeps the uid under the SHA-256 of "PlayerUID" (upper-case hexadecimal) with
# the uid's bytes as hexadecimal text; a development store under "PlayerUID" in the clear.
hashed_uid_key=FB458ED9AF5F6AB975F61A6FB31E9AE951024D21EF342ED590B738BD3467F7BB
schema='CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A store file with one string entry (or none for an empty key).
make_store() {
    local file=$1 key=$2 value=$3
    local rows=""
    [ -z "$key" ] || rows="INSERT INTO prefs VALUES('$key', 0, '$value');"
    sqlite3 "$file" "$schema INSERT INTO prefs VALUES('Language', 0, '656E'); $rows"
}

# ---- the options ----
parse_args -j3 --headless --data /some/folder --run-for 5
[ "$preset" = release ] || fail "the release build by default, not $preset"
[ "$jobs" = 3 ] || fail "-j3 gives 3 jobs, not '$jobs'"
[ "$data_dir" = /some/folder ] || fail "--data names the folder, not '$data_dir'"
[ "${game_args[*]}" = "--headless --run-for 5" ] || fail "the game gets the rest, not '${game_args[*]}'"

parse_args --dev -j 2
[ "$preset" = dev ] && [ "$jobs" = 2 ] && [ -z "$data_dir" ] && [ ${#game_args[@]} -eq 0 ] ||
    fail "--dev -j 2: preset '$preset', jobs '$jobs', data '$data_dir', game '${game_args[*]}'"

for bad in "-jx" "-j0" "-j"; do
    (parse_args "$bad" 2>/dev/null) && fail "$bad is taken for a number of jobs"
done

# The default folders: the game's follows LIFEPATH_DATA, the development build's never shares it.
parse_args
[ "$(HOME=/h XDG_DATA_HOME='' LIFEPATH_DATA='' default_data_dir)" = /h/.local/share/lifepath ] ||
    fail "the game's default folder"
[ "$(HOME=/h LIFEPATH_DATA=/mine default_data_dir)" = /mine ] || fail "LIFEPATH_DATA names the game's folder"
parse_args --dev
[ "$(XDG_DATA_HOME=/x LIFEPATH_DATA=/mine default_data_dir)" = /x/lifepath-dev ] ||
    fail "the development build's folder is its own"

# ---- the server's database ----
# name | how the folder is made | what the server gets ("--init", "" or "refused")
check() {
    local name=$1 expected=$2
    local dir="$work/$name"
    local out status=0
    out=$(server_store_args "$dir" 2>"$dir.err") || status=$?
    local got=$out
    [ "$status" -eq 0 ] || got=refused
    if [ "$got" != "$expected" ]; then
        fail "$name: the server gets '$got', not '$expected' ($(cat "$dir.err"))"
        return
    fi
    if [ "$expected" = refused ]; then
        grep -qF "$dir/server.sqlite" "$dir.err" || fail "$name: the message does not name the database"
        grep -qF "start over on purpose" "$dir.err" || fail "$name: the message does not say how to start over"
    fi
}

mkdir "$work/new-folder"
check new-folder --init

mkdir "$work/no-account"
make_store "$work/no-account/prefs.sqlite" "" ""
check no-account --init

mkdir "$work/empty-uid"
make_store "$work/empty-uid/prefs.sqlite" "$hashed_uid_key" ""
check empty-uid --init

mkdir "$work/account"
make_store "$work/account/prefs.sqlite" "$hashed_uid_key" "61626364"
check account refused

mkdir "$work/dev-account"
make_store "$work/dev-account/prefs.sqlite" PlayerUID "abcd"
check dev-account refused

mkdir "$work/account-with-database"
make_store "$work/account-with-database/prefs.sqlite" "$hashed_uid_key" "61626364"
: >"$work/account-with-database/server.sqlite"
check account-with-database ""

# A store that does not read: the game starts from its last good copy, so the copy decides.
mkdir "$work/damaged-copy-with-account"
printf 'no SQLite file at all %.0s' {1..200} >"$work/damaged-copy-with-account/prefs.sqlite"
make_store "$work/damaged-copy-with-account/prefs.sqlite.backup" "$hashed_uid_key" "61626364"
check damaged-copy-with-account refused

mkdir "$work/cut-copy-with-account"
: >"$work/cut-copy-with-account/prefs.sqlite"
make_store "$work/cut-copy-with-account/prefs.sqlite.backup" "$hashed_uid_key" "61626364"
check cut-copy-with-account refused

mkdir "$work/damaged-no-copy"
printf 'no SQLite file at all %.0s' {1..200} >"$work/damaged-no-copy/prefs.sqlite"
check damaged-no-copy --init

# A store that reads decides alone, whatever its copy holds.
mkdir "$work/copy-of-an-earlier-life"
make_store "$work/copy-of-an-earlier-life/prefs.sqlite" "" ""
make_store "$work/copy-of-an-earlier-life/prefs.sqlite.backup" "$hashed_uid_key" "61626364"
check copy-of-an-earlier-life --init

[ "$failures" -eq 0 ] || exit 1
