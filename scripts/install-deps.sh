#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run need. Lists live in
# scripts/deps/*.txt (one package a line, '#' starts a comment), so each part of the suite
# names its own packages. Only what is missing is installed; nothing is asked. Lists given as
# arguments are installed instead (CI's own tools, scripts/deps/ci/, are not the suite's).
# Without arguments it also generates the family's locale, ja_JP.UTF-8, when it is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=("$here"/deps/*.txt)
mapfile -t wanted < <(cat "${lists[@]}" | sed 's/#.*//' | awk 'NF{print $1}' | sort -u)
# sudo resets the environment, so the setting that keeps apt and dpkg from asking is given on
# the command that runs as root; configuration files the machine changed are kept.
run=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || run=(sudo "${run[@]}")
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${run[@]}" apt-get update -qq
  "${run[@]}" apt-get install -y -qq --no-install-recommends \
    -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
fi

# The windows are tested in the locale a Japanese household's desktop runs. It is named in
# /etc/locale.gen, where the locales package keeps what it generates again on each upgrade.
if [ $# -eq 0 ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
  echo "Generating the locale ja_JP.UTF-8"
  if grep -qE '^[[:space:]]*#?[[:space:]]*ja_JP\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
    "${run[@]}" sed -i -E 's/^[[:space:]]*#?[[:space:]]*(ja_JP\.UTF-8[[:space:]]+UTF-8)/\1/' /etc/locale.gen
  else
    echo 'ja_JP.UTF-8 UTF-8' | "${run[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${run[@]}" locale-gen
  locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' ||
    { echo "install-deps: the locale ja_JP.UTF-8 was not generated" >&2; exit 1; }
fi
