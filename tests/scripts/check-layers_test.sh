#!/usr/bin/env bash
# scripts/check-layers on the fixture tree tests/fixtures/layers: it reports exactly the includes
# marked "against the layers" and fails, and it passes without a word once they are gone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check-layers
fixture=$here/../fixtures/layers
marker='// against the layers'

fail() {
    echo "check-layers_test: $1" >&2
    exit 1
}

expected=$(cd "$fixture" && grep -rnF --include='*.h' --include='*.cpp' "$marker" . | cut -d: -f1,2 | sed 's#^\./##' | sort)
[ -n "$expected" ] || fail "the fixture marks no include"

status=0
output=$("$check" "$fixture" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "exit status $status on the fixture, not 1"$'\n'"$output"
reported=$(sed -n 's/^check-layers: \([^:]*:[0-9]*\): .*/\1/p' <<<"$output" | sort)
if [ "$reported" != "$expected" ]; then
    fail "reported other includes than the marked ones:"$'\n'"$(diff <(echo "$expected") <(echo "$reported"))"
fi

clean=$(mktemp -d)
trap 'rm -rf "$clean"' EXIT
cp -R "$fixture"/. "$clean"
find "$clean" \( -name '*.h' -o -name '*.cpp' \) -exec sed -i "\#$marker#d" {} +
output=$("$check" "$clean" 2>&1) || fail "fails on the fixture without the marked includes:"$'\n'"$output"
[ -z "$output" ] || fail "says something on a clean tree:"$'\n'"$output"
