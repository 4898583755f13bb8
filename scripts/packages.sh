#!/usr/bin/env bash
# Installs the Debian packages of the named groups (build, test, lint, fuzz) that are missing.
set -euo pipefail

declare -A groups=(
    [build]="g++ cmake ninja-build pkg-config python3
        qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-ibase libqt6sql6-mysql
        firebird3.0-server-core firebird3.0-utils libcurl4-openssl-dev ca-certificates libdsk4-dev
        libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
        xdg-utils libfile-mimeinfo-perl shared-mime-info desktop-file-utils fonts-dejavu-core fonts-liberation"
    [test]="python3-aiosmtpd openssl mtools poppler-utils xvfb xdotool openbox dbus-daemon libglib2.0-bin"
    [lint]="clang-format-16 clang-tidy-16"
    [fuzz]="clang-16 libclang-rt-16-dev"
)

missing=()
for group in "$@"; do
    for package in ${groups[$group]}; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
