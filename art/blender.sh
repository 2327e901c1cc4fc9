#!/usr/bin/env bash
# Runs a script in headless Blender, with art/models/ on its import path: art/blender.sh SCRIPT [ARGUMENTS]
set -euo pipefail
models=$(cd "$(dirname "$0")/models" && pwd)
chatter='^$|^Blender |INFO|Draco|EGL|^Fra:|^ Time:|^Data are loaded|^glTF import'

# Blender takes its Python library from the first python3 on the path, which must be the system's.
PATH=/usr/bin:$PATH nice blender -b -t 2 --factory-startup --python-exit-code 1 \
    --python-expr "import sys; sys.dont_write_bytecode = True; sys.path.insert(0, '$models')" \
    -P "$1" -- "${@:2}" 2>&1 | sed -E "/$chatter/d"
