#!/usr/bin/env bash
# Sets up a fresh machine with what the programs need, builds Tallory and Help
# (not the tests) and starts Tallory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh programs
bash scripts/build.sh programs
exec build/bin/Tallory
