#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the normal build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer (built with clang, which also builds the fuzz
# targets; each fuzz target then runs for a short while). --quick skips the sanitizer pass.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
quick=0
[ "${1:-}" = "--quick" ] && quick=1

"$top/scripts/setup.sh"
jobs=$(nproc)

"$top/scripts/build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTHEX_WERROR=ON
(cd "$top/build" && ctest --output-on-failure --parallel "$jobs" --timeout 300)
# Once more under a German locale: numbers keep their point in files, read-outs and dialogs.
(cd "$top/build" && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    ctest --output-on-failure --parallel "$jobs" --timeout 300)

if [ $quick -eq 1 ]; then
    exit 0
fi

CC=clang CXX=clang++ "$top/scripts/build.sh" "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug \
    -DORTHEX_WERROR=ON -DORTHEX_SANITIZE=ON -DORTHEX_FUZZ=ON -DORTHEX_BENCH=OFF -DORTHEX_WEB=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Fuzz targets first, so that the suite's summary stays the last thing printed.
shopt -s nullglob
for f in "$top"/build-asan/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    seeds="$top/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    log="$top/build-asan/$name.log"
    echo "Fuzzing $name for 20 s"
    args=("$work")
    [ -d "$seeds" ] && args+=("$seeds")
    # A crash, a run over 10 s and an input over the memory limit each end it with a non-zero
    # code; the input that did it is kept beside the log.
    if ! "$f" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$top/build-asan/$name-" "${args[@]}" >"$log" 2>&1; then
        tail -50 "$log"
        exit 1
    fi
    rm -rf "$work"
done

(cd "$top/build-asan" && ctest --output-on-failure --parallel "$jobs" --timeout 600)
