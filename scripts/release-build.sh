# Sourced by scripts/run and scripts/screenshots: the programs' Release build in build-release/.
# Expects the repository root as the current folder.

release_dir=build-release

# Installs what is missing and configures; the configure log is shown only when it fails.
release_configure() {
  scripts/install-deps run
  mkdir -p "$release_dir"
  if ! cmake -S . -B "$release_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVR_TESTS=OFF -DQVR_BENCH=OFF \
       >"$release_dir/configure.log" 2>&1; then
    cat "$release_dir/configure.log" >&2
    return 1
  fi
}

# True when the project defines the target. (grep reads the whole list: with -q it could stop
# ninja by a broken pipe, which pipefail counts as a failure.)
release_has_target() {
  ninja -C "$release_dir" -t targets all 2>/dev/null | grep "^$1: " >/dev/null
}

release_build() {
  cmake --build "$release_dir" --target "$@" -j "$(nproc)"
}

# The absolute path of the program that the target builds.
release_binary() {
  local out
  out=$(ninja -C "$release_dir" -t query "$1" | awk '/^  input: phony/ { getline; print $1; exit }')
  [ -n "$out" ] && realpath "$release_dir/$out"
}
