#!/usr/bin/env bash
# Installs what the browser build and its test need, from Debian: the compiler, the tools that make
# SQLite's single source file, and the browser with its driver. Source entries go in a file of our own.
set -euo pipefail
packages="emscripten libstb-dev libqoi-dev nlohmann-json3-dev cmake make tcl dpkg-dev python3-selenium chromium chromium-driver"
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
list=/etc/apt/sources.list.d/pirouelle-deb-src.sources
updated=
if [ ! -f "$list" ]; then
  # Same archives and suites as the machine's Debian entries, for source packages.
  for f in /etc/apt/sources.list.d/*.sources; do
    grep -q 'debian' "$f" && awk '/^Types:/ {print "Types: deb-src"; next} {print}' "$f"
  done | grep -v '^#' | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq
  updated=1
fi
missing=$(for p in $packages; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
done)
if [ -n "$missing" ]; then
  [ -n "$updated" ] || $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 $missing
fi
