#!/usr/bin/env bash
# Installs what is missing, then builds and runs all tests: optimised, and under the sanitizers.
# Name a preset (release or debug) to run only that one.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install_packages.sh packages.txt
presets=("$@")
((${#presets[@]} > 0)) || presets=(release debug)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
