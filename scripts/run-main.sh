#!/usr/bin/env bash
# The main job: builds the tamarin command and runs it. Without arguments it
# renders the gallery to BUILD_DIR/gallery/<page>.png and every example form
# (examples/*.tfm whose root is a TForm) to BUILD_DIR/examples/<name>.png,
# and says where they are. Example forms run in BUILD_DIR, so that their
# tables find examples/data/example.db there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# Only the command and the example database: the tests and benchmarks are the
# test job's to build.
"$root/scripts/build.sh" --target tamarin_cli
"$root/scripts/build.sh" --target tamarin_example_db
tamarin="$build/apps/tamarin"
if (($# > 0)); then exec "$tamarin" "$@"; fi

gallery="$build/gallery"
"$tamarin" gallery -o "$gallery" | sed 's/^/rendered gallery page -> /'
echo "the gallery is in $gallery"

out="$build/examples"
mkdir -p "$out"
rendered=0
for form in "$root"/examples/*.tfm; do
  name=$(basename "$form" .tfm)
  # The root object is the first line that is not blank.
  root_line=$(grep -m1 -v '^[[:space:]]*$' "$form" || true)
  if [[ "$root_line" =~ ^(object|inherited)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*:[[:space:]]*TForm[[:space:]]*$ ]]; then
    # From the build folder, where examples/data/example.db (the database
    # the data-aware examples name) is made.
    (cd "$build" && "$tamarin" render "$form" -o "$out/$name.png")
    echo "rendered examples/$name.tfm -> $out/$name.png"
    rendered=$((rendered + 1))
  else
    echo "skipped examples/$name.tfm (not a form; try: scripts/run-main.sh dump examples/$name.tfm)"
  fi
done
echo "$rendered form(s) rendered into $out"
