#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the installed tree:
#   install_test.sh BUILD_DIR CHECK_PROGRAM PROJECT_VERSION
set -euo pipefail
build=$1
check=$2
version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tallory-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
appstream_id=org.brackenworth.Tallory
metainfo=$prefix/share/metainfo/$appstream_id.metainfo.xml
for f in bin/Tallory libexec/tallory/Help share/tallory/TIPOFDAY01.TXT \
         share/tallory/Packaging.Tdf share/tallory/Packaging.Tdf2 \
         share/applications/tallory.desktop share/icons/hicolor/scalable/apps/tallory.svg \
         "share/metainfo/$appstream_id.metainfo.xml"; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ -x "$prefix/bin/Tallory" ] || fail "bin/Tallory is not executable"
# Qt's print support is linked into the program; nothing else lies beside it.
ldd "$prefix/bin/Tallory" | grep PrintSupport >/dev/null || fail "bin/Tallory does not link Qt's print support"
# libcups, and the libraries it brings, load with Qt's print plugin when a print
# needs them, not at every start.
for f in bin/Tallory libexec/tallory/Help; do
  needed=$(readelf -d "$prefix/$f" | grep NEEDED) || fail "$f names no libraries"
  ! grep -q libcups <<<"$needed" || fail "$f links libcups: $needed"
done
[ ! -e "$prefix/lib" ] || fail "lib/ was installed: $(cd "$prefix" && find lib)"
grep -qx "Exec=$prefix/bin/Tallory" "$prefix/share/applications/tallory.desktop" ||
  fail "the desktop entry does not start the installed program"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tallory.desktop"
fi
# The software centres' metadata: its release is the project's version, it passes
# AppStream's validator with no warning or note (--strict), and a catalogue
# composed from the install lists the program with its launcher and icon.
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" ||
  fail "the metainfo's release is not the project's version $version: $(grep '<release' "$metainfo")"
grep -q "<launchable type=\"desktop-id\">tallory.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not name tallory.desktop as its launcher"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict --no-color "$metainfo" || fail "the metainfo does not validate"
  # Composing needs appstream-compose (scripts/setup.sh).
  if appstreamcli compose --help >/dev/null 2>&1; then
    report=$(appstreamcli compose --no-net --no-color --print-report=full --origin tallory \
      --result-root="$work/catalogue" --prefix=/ "$prefix" 2>&1) || fail "composing the catalogue failed: $report"
    ! grep -Eq '^ *[EWI]: ' <<<"$report" || fail "composing the catalogue reported: $report"
    catalogue=$(zcat "$work/catalogue/share/swcatalog/xml/tallory.xml.gz") || fail "no catalogue was composed"
    for want in "<id>$appstream_id</id>" '<launchable type="desktop-id">tallory.desktop</launchable>' \
                '<icon type="cached"' "<release type=\"stable\" version=\"$version\""; do
      grep -qF "$want" <<<"$catalogue" || fail "the composed catalogue lacks $want: $catalogue"
    done
  fi
fi
# The installed programs carry no debug information (TALLORY_INSTALL_STRIPPED);
# the build tree's keep theirs when its build type has any.
for f in bin/Tallory libexec/tallory/Help; do
  ! readelf -S "$prefix/$f" | grep '\.debug_info' >/dev/null || fail "$f was installed with its debug information"
done
if grep -Eq '^CMAKE_BUILD_TYPE:[A-Z]+=(Debug|RelWithDebInfo)$' "$build/CMakeCache.txt" &&
   grep -q '^TALLORY_INSTALL_STRIPPED:BOOL=ON$' "$build/CMakeCache.txt"; then
  for f in Tallory Help; do
    readelf -S "$build/bin/$f" | grep '\.debug_info' >/dev/null || fail "the build tree's $f lost its debug information"
  done
fi
# The build tree's files stay behind: nothing but the program lies in bin/.
[ "$(ls "$prefix/bin")" = Tallory ] || fail "bin/ holds more than the program: $(ls "$prefix/bin")"

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/run
mkdir -m 0700 "$XDG_RUNTIME_DIR"
empty=$work/nodata
mkdir -p "$empty"

# The checks run from inside the installed tree, as the installed program does.
cp "$check" "$prefix/bin/"
TALLORY_EXPECT_VERSION=$version XDG_DATA_DIRS=$empty "$prefix/bin/$(basename "$check")" --gtest_filter='Installed.*'
rm "$prefix/bin/$(basename "$check")"

# A lone copy finds the data through the XDG data folders, and without them
# keeps its messages for missing files.
mkdir -p "$work/lone"
cp "$check" "$work/lone/"
XDG_DATA_DIRS=$prefix/share "$work/lone/$(basename "$check")" --gtest_filter='Xdg.*'
XDG_DATA_DIRS=$empty "$work/lone/$(basename "$check")" --gtest_filter='Lone.*'

# The installed program itself starts and stays up.
mkdir -p "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_DATA_DIRS=$empty "$prefix/bin/Tallory" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "the installed Tallory did not stay up"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "installed tree works"
