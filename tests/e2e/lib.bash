# Shared by the end-to-end scripts: $1 is the program folder (the build folder), $2 the
# source tree. Each script makes its own scratch folder and removes it on exit.
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A private program folder: the game and links to every generated file, so a test can
# change one data file without touching the real build.
make_program_folder() {
  local dir=$1
  mkdir -p "$dir/data" "$dir/sound"
  cp "$build/kestrune2" "$dir/"
  for f in "$build"/data/*; do ln -s "$f" "$dir/data/"; done
  for f in "$build"/sound/*; do [ -e "$f" ] && ln -s "$f" "$dir/sound/"; done
  return 0
}

# A private program folder after one first start, so the save files exist and a run starts
# the way a player's every later start does: 30 frames for the configuration, then the
# splash from frame 31 (black until 90, the logo moving until 130, at rest until 210).
make_warm_program_folder() {
  local dir=$1
  make_program_folder "$dir"
  "$dir/kestrune2" --headless --unpaced --frames 400 >/dev/null 2>&1 \
    || fail "first start in $dir: exit code $?"
}
