#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install_packages.sh" "$root/packages.txt"
(
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
    cmake --build --preset release --target leaf-and-ledger
)
exec "$root/build/release/leaf-and-ledger" "$@"
