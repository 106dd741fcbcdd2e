#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, build-fuzz/) and runs each on its seed corpus in
# fuzz/corpus/. New inputs the fuzzer finds go to build-fuzz/corpus/NAME (kept between runs,
# never into the repo); a failing input is saved as build-fuzz/artifacts/NAME-crash-...
# Usage: scripts/fuzz.sh [--runs N | --seconds S]   (default: 300 seconds per target)
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=300)
case "${1:-}" in
    --runs) limit=(-runs="${2:?--runs N}") ;;
    --seconds) limit=(-max_total_time="${2:?--seconds S}") ;;
    "") ;;
    *)
        echo "usage: scripts/fuzz.sh [--runs N | --seconds S]" >&2
        exit 2
        ;;
esac

targets=(level_text save_record cipher game_service_record)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DHEXAFLIP_FUZZ=ON -DHEXAFLIP_WERROR=ON \
    -DHEXAFLIP_BUILD_TESTS=OFF -DHEXAFLIP_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/hexaflip_fuzz_}"

mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "fuzz: $target (${limit[*]})"
    # Inputs of a save or a level are small; longer ones only slow the search.
    build-fuzz/fuzz/"hexaflip_fuzz_$target" "${limit[@]}" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" 2>"build-fuzz/$target.log" ||
        { tail -n 40 "build-fuzz/$target.log" >&2; echo "fuzz: $target FAILED" >&2; exit 1; }
    grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" | sed "s/^/fuzz: $target /"
done
echo "fuzz: every target passed"
