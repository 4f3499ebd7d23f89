#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (apart from the
# normal build, which never needs clang) and runs each for RUNS executions,
# ten million unless given:
#   fuzz_datfile     the reader of game.dat and hscore.dat, with a write-back
#   fuzz_script      the driver's script language: lexer, words, names
#   fuzz_script_run  whole scripts run on a tiny budget (slow, about a
#                    hundred a second: name it to run it)
# A crash leaves its input in build-fuzz/crashes/TARGET/ and stops the
# script; replay one with: build-fuzz/fuzz/TARGET FILE
#
#   scripts/fuzz.sh [RUNS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
shift $(( $# > 0 ? 1 : 0 ))
targets=("$@")
((${#targets[@]})) || targets=(fuzz_datfile fuzz_script)
# clang and its libFuzzer runtime (Debian: libclang-rt-dev); the normal
# build and CI need neither.
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: clang libclang-rt-dev"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCORVIX_FUZZ=ON \
  -DSCORVIX_DESKTOP=OFF -DSCORVIX_TESTS=OFF -DSCORVIX_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus" "build-fuzz/crashes/$t"
  opts=(-max_len=4096)
  # a few script lines; the dictionary holds the language's words
  [ "$t" != fuzz_datfile ] && opts=(-max_len=256 -dict=tests/fuzz/script.dict)
  echo "== $t: $runs executions"
  "build-fuzz/fuzz/$t" -runs="$runs" "${opts[@]}" -artifact_prefix="build-fuzz/crashes/$t/" \
    -print_final_stats=1 "$corpus" "tests/fuzz/seeds/$t"
done
