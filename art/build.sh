#!/usr/bin/env bash
# Rebuilds the models, sprites and sounds in assets/ from their sources. Needs the packages in art/packages.txt.
#
#   art/build.sh                everything
#   art/build.sh plants ui      art/models/plants.py and the sprites only ("sound" names the sounds)
set -euo pipefail
art=$(cd "$(dirname "$0")" && pwd)
export PYTHONDONTWRITEBYTECODE=1

build() {
    if [[ -f $art/$1/build.py ]]; then
        /usr/bin/python3 "$art/$1/build.py"
    elif [[ -f $art/models/$1.py ]]; then
        "$art/blender.sh" "$art/models/$1.py"
    else
        echo "art/build.sh: there is no art/models/$1.py" >&2
        exit 2
    fi
}

names=("$@")
if ((${#names[@]} == 0)); then
    # Modules that only hold helpers write nothing when they are run.
    for script in "$art"/models/*.py; do names+=("$(basename "$script" .py)"); done
    names+=(ui sound)
fi
for name in "${names[@]}"; do build "$name"; done
