#!/bin/sh
# Runs the permission checks of the report tests (AsOrdinaryUser.*), which
# root passes by, as the user nobody. Usage: as-ordinary-user.sh FILES_TESTS
# Only root can change its user; any other user has run them as itself in
# the plain run already: skipped (77).
[ "$(id -u)" = 0 ] || exit 77
# The build may lie where nobody cannot reach it (under /root, say): the
# test program runs as a copy in a folder of its own, which is also its
# current directory. The leak checker's suppressions name the libraries of
# the window, which this program does not load.
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cp "$1" "$scratch/files_tests" || exit 1
cd "$scratch" || exit 1
env -u LSAN_OPTIONS setpriv --reuid=65534 --regid=65534 --clear-groups \
  ./files_tests --gtest_filter='AsOrdinaryUser.*'
