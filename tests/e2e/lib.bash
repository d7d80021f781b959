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
