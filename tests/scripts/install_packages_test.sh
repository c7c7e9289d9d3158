#!/usr/bin/env bash
# The package install and the package manager's locks: every apt-get call carries dpkg's lock timeout,
# "update" is tried again while another process holds the package lists' lock (and no longer than the
# wait), and any other fault ends the install at once. apt-get and sudo are stand-ins on PATH: apt-get
# logs each call and answers "update" from a list.
# Run with the path of scripts/install-packages.sh.
set -euo pipefail
install_script=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "LC_ALL=${LC_ALL:-} apt-get $*" >>"$STUB_LOG"
if [[ " $* " == *" update "* ]]; then
    answer=$(head -n 1 "$STUB_ANSWERS")
    sed -i 1d "$STUB_ANSWERS"
    case "$answer" in
    locked)
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
        echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
        exit 100
        ;;
    unsigned)
        echo "E: The repository 'http://deb.example stable Release' is not signed." >&2
        exit 100
        ;;
    esac
fi
exit 0
STUB
chmod +x "$work/bin/sudo" "$work/bin/apt-get"

failures=0
fail() {
    echo "FAILED: $case_name: $*" >&2
    failures=$((failures + 1))
}

# name | seconds to wait | the answers of "update", in order | exit status | updates | installs
cases=(
    "free locks|300|ok|0|1|1"
    "the lists locked twice, then free|300|locked locked ok|0|3|1"
    "another fault|300|unsigned ok|1|1|0"
    "the lists locked beyond the wait|0|locked ok|1|1|0"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r case_name wait answers status updates installs <<<"$entry"
    log="$work/calls"
    : >"$log"
    tr ' ' '\n' <<<"$answers" >"$work/answers"
    set +e
    PATH="$work/bin:$PATH" STUB_LOG="$log" STUB_ANSWERS="$work/answers" \
        SOLMARA_APT_LOCK_WAIT_SECONDS="$wait" SOLMARA_APT_LOCK_RETRY_SECONDS=0 \
        bash "$install_script" cmake g++ >"$work/out" 2>&1
    got=$?
    set -e
    if [ $got -ne 0 ]; then got=1; fi
    [ "$got" -eq "$status" ] || fail "exit status $got, expected $status; output: $(cat "$work/out")"
    got_updates=$(grep -c ' update ' "$log" || true)
    got_installs=$(grep -c ' install ' "$log" || true)
    [ "$got_updates" -eq "$updates" ] || fail "$got_updates updates, expected $updates"
    [ "$got_installs" -eq "$installs" ] || fail "$got_installs installs, expected $installs"
    while read -r call; do
        [[ "$call" == *"-o DPkg::Lock::Timeout=$wait "* ]] || fail "no lock timeout of $wait s in: $call"
        if [[ "$call" == *" update "* ]]; then
            [[ "$call" == "LC_ALL=C "* ]] || fail "update not read in English: $call"
        fi
    done <"$log"
    if ((installs > 0)); then
        grep -q ' install -y -qq --no-install-recommends cmake g++$' "$log" || fail "the packages were not installed"
    fi
    if [ "$status" -ne 0 ]; then
        grep -q '^E: ' "$work/out" || fail "the failing update's message was not shown"
    fi
done
exit $((failures > 0))
