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

# Another apt-get or dpkg may hold the package manager's locks: a second run started at the same time, or a
# fresh machine still installing its own updates. Each step waits for them up to this many seconds.
lock_wait_seconds=${SOLMARA_APT_LOCK_WAIT_SECONDS:-300}
retry_seconds=${SOLMARA_APT_LOCK_RETRY_SECONDS:-5}
apt_get=(apt-get -o "DPkg::Lock::Timeout=${lock_wait_seconds}")

# apt-get waits for dpkg's lock, but "update" takes the package lists' lock without waiting, whatever the
# timeout says: it is tried again while the only fault is a lock that another process holds. The messages
# are read in English, whatever the machine's language.
update_package_lists() {
    local deadline=$((SECONDS + lock_wait_seconds))
    local output
    local said=false
    while ! output=$("${as_root[@]}" env LC_ALL=C "${apt_get[@]}" update -qq 2>&1); do
        if [[ "$output" != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
            printf '%s\n' "$output" >&2
            return 1
        fi
        if [ "$said" = false ]; then
            echo "Waiting up to ${lock_wait_seconds} s for another package manager to let go of the package lists..." >&2
            said=true
        fi
        sleep "$retry_seconds"
    done
    if [ -n "$output" ]; then
        printf '%s\n' "$output"
    fi
}

update_package_lists
"${as_root[@]}" "${apt_get[@]}" install -y -qq --no-install-recommends "$@"
