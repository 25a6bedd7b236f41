# shellcheck shell=bash disable=SC2034
# Shared by the tests that run the built executables. Their argument is the build folder.
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
chmod 755 "$scratch"
cd "$scratch"  # not where the programs are
# shellcheck disable=SC2046
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] || fail "$1: got '$2', expected '$3'"
    echo "ok: $1"
}

# Prints the exit code of a command, and leaves what it wrote in the files out and err.
status_of() {
    "$@" >out 2>err && echo 0 || echo $?
}
