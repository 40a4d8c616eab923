#!/usr/bin/env bash
# What a reply datagram costs the program when it is driven from outside as an admin's desktop
# runs it: the built program on an X server of its own (Xvfb and openbox), connected through a
# demo profile to the simulated Call of Duty 4 server on 127.0.0.1, the console shown. The server
# floods the program with reply datagrams of four status rows at each rate, first on a console
# just cleared (it grows by five lines a datagram) and again once a fast flood has filled the
# console to its bound of a million lines.
# For each, the program's CPU time (utime + stime of /proc/<pid>/stat, all its threads) over a
# fixed window gives microseconds a datagram and the share of one core; drops counts the
# datagrams the system dropped at the program's socket meanwhile (it did not keep up), from the
# socket's own count in /proc/net/udp, and rcvbuf the RcvbufErrors of all UDP sockets in
# /proc/net/snmp over the same window. Before the floods, the program connected and idle with
# its main window shown: its main thread's wake-ups a second (context switches, from
# /proc/<pid>/task/<pid>/status) and its share of a core over --idle seconds.
#
# A benchmark, not a test: neither ctest nor CI runs it. Measure a Release build:
#   REZUV_BUILD=$PWD/build-release REZUV_BUILD_TYPE=Release scripts/build
#   bench/x11_console_flood.sh [--window SECONDS] [--rates "200 1400 2000"] [--display N]
#                              [--no-fill] [--perf FOLDER] [--idle SECONDS]
# --perf records a profile of each window with perf (cpu-clock samples, DWARF call graphs) into
# FOLDER, one file a flood: perf report -i FOLDER/full-2000.data.
# The figures are CPU time, so other load on the machine changes them less than wall time, but
# not nothing: compare runs made under the same load.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${REZUV_BUILD:-$here/build-release}
window=10
idleWindow=30
rates="200 1400 2000"
display=25
fill=1
perfDir=
while [ $# -gt 0 ]; do
    case "$1" in
        --window) window=$2; shift 2 ;;
        --rates) rates=$2; shift 2 ;;
        --display) display=$2; shift 2 ;;
        --no-fill) fill=0; shift ;;
        --idle) idleWindow=$2; shift 2 ;;
        --perf) perfDir=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
        *) echo "usage: $0 [--window SECONDS] [--rates LIST] [--display N] [--no-fill]" \
            "[--perf FOLDER] [--idle SECONDS]" >&2; exit 2 ;;
    esac
done
program=$build/src/app/rez-uvelvane
simserver=$build/tools/simserver/simserver
for tool in Xvfb openbox xdotool; do
    command -v $tool >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
[ -x "$program" ] && [ -x "$simserver" ] || { echo "build $build first" >&2; exit 2; }
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || echo "note: $build is a $type build, not Release" >&2

work=$(mktemp -d "${TMPDIR:-/tmp}/x11-console-flood.XXXXXX")
pids=()
cleanup() {
    # Only what this script started, by its own process ids, newest first.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# waitFor SECONDS COMMAND...: true once the command succeeds, false when the time is up.
waitFor() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

export DISPLAY=:$display
[ ! -e /tmp/.X11-unix/X$display ] || { echo "display :$display is taken (--display N)" >&2; exit 2; }
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
waitFor 10 test -e /tmp/.X11-unix/X$display || { echo "Xvfb did not start" >&2; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# The server reads its floods from a pipe this script holds open.
mkfifo "$work/flood"
exec 3<>"$work/flood"
"$simserver" --game cod4 --port 0 --rcon bench --players 6 --flood --log "$work/received.log" \
    <&3 >"$work/server.out" 2>&1 &
pids+=($!)
waitFor 10 grep -q "^simserver: cod4 on" "$work/server.out" || { cat "$work/server.out" >&2; exit 1; }
port=$(sed -n 's/^simserver: cod4 on 127.0.0.1:\([0-9]*\)$/\1/p' "$work/server.out")

# The shipped program folder past its first start, with one profile that connects when chosen.
home=$work/home
mkdir -p "$home/folder" "$home/runtime"
cp -R "$here/data/." "$home/folder/"
find "$home/folder" -name .keep -delete
sed -i -e 's/^FirstTimeStartup=[^\r]*/FirstTimeStartup=0/' \
    -e 's/^ConnectOnSelect=[^\r]*/ConnectOnSelect=1/' \
    -e 's/^DontShowProfilesOnStartup=[^\r]*/DontShowProfilesOnStartup=0/' \
    -e 's/^\[Settings\]\r$/[Settings]\r\nVersion=9.1\r/' "$home/folder/Preferences.ini"
mkdir -p "$home/folder/Profiles/Bench"
printf '[Bench]\r\nIP=127.0.0.1\r\nPort=%s\r\nRcon=bench\r\nName=Admin\r\n' "$port" \
    >"$home/folder/Profiles/Bench.ini"

REZUV_HOME=$home/folder XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus QT_QPA_PLATFORM=xcb \
    "$program" >"$work/program.log" 2>&1 &
pid=$!
pids+=($pid)

# The profile chosen by a double-click on the list's first row.
profiles=$(xdotool search --sync --onlyvisible --name '^Server profiles$' | head -1)
sleep 1
xdotool mousemove --window "$profiles" 40 140 click --repeat 2 --delay 80 1
waitFor 30 grep -q "answered sv_punkbuster" "$work/received.log" ||
    { echo "the program did not connect" >&2; exit 1; }
# The connect sequence's last step clears the console.
sleep 3
main=$(xdotool search --onlyvisible --name '^ReZ Uvelvane' | head -1)
# The console's Clear button, at its place in the main window.
clearConsole() { xdotool mousemove --window "$main" 64 503 click 1; sleep 1; }

# The program's CPU time so far, in clock ticks.
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# Datagrams the system dropped at the program's UDP socket so far.
socketInode=$(ls -l "/proc/$pid/fd" | sed -n 's/.*socket:\[\([0-9]*\)\]$/\1/p' | while read -r inode; do
    if awk -v i="$inode" '$10 == i { found = 1 } END { exit !found }' /proc/net/udp /proc/net/udp6; then
        echo "$inode"
    fi
done | head -1)
drops() { awk -v i="$socketInode" '$10 == i { print $NF }' /proc/net/udp /proc/net/udp6 | head -1; }
floods=0
floodsDone() { [ "$(grep -c '^flood: ' "$work/server.out")" -ge $floods ]; }
# flood RATE SECONDS: the server's flood, waited for to its end.
flood() {
    floods=$((floods + 1))
    echo "$1 $2" >&3
    waitFor $(($(printf '%.0f' "$2") + 30)) floodsDone ||
        { echo "the flood did not end" >&2; exit 1; }
}
tick=$(getconf CLK_TCK)
# The program's CPU while the floods settle; true once it has been idle for a second.
idle() {
    local before
    before=$(cpuTicks)
    sleep 1
    [ $(($(cpuTicks) - before)) -le $((tick / 50)) ]
}

# RcvbufErrors of the system's UDP statistics.
rcvbufErrors() {
    awk '$1 == "Udp:" && $2 == "InDatagrams" { for (i = 2; i <= NF; i++) if ($i == "RcvbufErrors") col = i; next }
         $1 == "Udp:" && col { print $col; exit }' /proc/net/snmp
}
# The main thread's context switches so far: each is a wake-up or a preemption.
switches() {
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }' "/proc/$pid/task/$pid/status"
}
switches0=$(switches)
idleTicks0=$(cpuTicks)
sleep "$idleWindow"
awk -v s=$(($(switches) - switches0)) -v c=$(($(cpuTicks) - idleTicks0)) -v t="$tick" -v w="$idleWindow" \
    'BEGIN { printf "idle, connected, main window shown: %.2f wake-ups/s, %.3f %% of a core over %d s\n", s / w, c * 100 / t / w, w }'

printf '%-24s %7s %10s %6s %7s %8s %12s %7s\n' console rate/s datagrams drops rcvbuf cpu_ms us/datagram '%core'
# measure NAME LABEL RATE: one flood, the CPU over its middle window.
measure() {
    local rate=$3 warm=2 ticks0 ticks1 drops0 drops1 errors0 errors1 start end
    floods=$((floods + 1))
    echo "$rate $(awk -v w="$window" -v m=$warm 'BEGIN { print w + m + 1 }')" >&3
    sleep $warm
    drops0=$(drops)
    errors0=$(rcvbufErrors)
    ticks0=$(cpuTicks)
    start=$(date +%s.%N)
    if [ -n "$perfDir" ]; then
        perf record -q -e cpu-clock -F 2000 --call-graph dwarf,16384 -p "$pid" \
            -o "$perfDir/$1-$rate.data" -- sleep "$window" >/dev/null 2>&1
    else
        sleep "$window"
    fi
    ticks1=$(cpuTicks)
    end=$(date +%s.%N)
    drops1=$(drops)
    errors1=$(rcvbufErrors)
    waitFor $((window + 30)) floodsDone || { echo "the flood did not end" >&2; exit 1; }
    awk -v label="$2" -v rate="$rate" -v t="$tick" -v c=$((ticks1 - ticks0)) -v d=$((drops1 - drops0)) \
        -v r=$((errors1 - errors0)) -v s="$start" -v e="$end" 'BEGIN {
            secs = e - s; n = rate * secs; ms = c * 1000 / t
            printf "%-24s %7d %10d %6d %7d %8.0f %12.1f %7.1f\n", label, rate, n, d, r, ms, ms * 1000 / n, ms / 10 / secs
        }'
    waitFor 60 idle || true
}

for rate in $rates; do
    clearConsole
    measure cleared "cleared, to $((rate * (window + 3) * 5 / 1000)) k lines" "$rate"
done
if [ $fill = 1 ]; then
    # Five lines a datagram (the line break before it and its four rows): 240,000 datagrams fill
    # the console past its bound of a million lines unless the system drops many.
    drops0=$(drops)
    flood 20000 12
    waitFor 120 idle || true
    lost=$(($(drops) - drops0))
    echo "filled: 240000 datagrams sent, $lost dropped: about $(((240000 - lost) * 5)) lines appended"
    for rate in $rates; do measure full "full (1 M lines)" "$rate"; done
fi
