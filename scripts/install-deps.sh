#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run need. Lists live in
# scripts/deps/*.txt (one package a line, '#' starts a comment), so each part of the suite
# names its own packages. Only what is missing is installed; nothing is asked. Lists given as
# arguments are installed instead (CI's own tools, scripts/deps/ci/, are not the suite's).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=("$here"/deps/*.txt)
mapfile -t wanted < <(cat "${lists[@]}" | sed 's/#.*//' | awk 'NF{print $1}' | sort -u)
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # sudo resets the environment, so the setting that keeps apt and dpkg from asking is given on
  # the command that runs as root; configuration files the machine changed are kept.
  run=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -eq 0 ] || run=(sudo "${run[@]}")
  "${run[@]}" apt-get update -qq
  "${run[@]}" apt-get install -y -qq --no-install-recommends \
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
fi
