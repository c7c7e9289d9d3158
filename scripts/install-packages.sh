#!/usr/bin/env bash
# Installs the named Debian packages (after refreshing the package lists), as root or through sudo.
set -euo pipefail

if [ "$#" -eq 0 ]; then
    exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "$@"
