#!/usr/bin/env bash
# Installs the Debian packages ORTHEX needs for building and testing; does nothing when all are
# there. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config locales
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libgl-dev
    fonts-liberation2 poppler-utils desktop-file-utils
    xvfb xdotool imagemagick
    qt6-translations-l10n texlive-pictures texlive-latex-base
    emscripten node-acorn python3-fonttools python3-brotli chromium
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# The test suite runs once more under a German locale, whose decimal comma must not leak into
# files or the screen.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen >/dev/null
fi

# The browser tests drive Chromium through the npm packages of package-lock.json. Debian's npm
# only where no npm came with the machine's own Node.js.
if ! command -v npm >/dev/null; then
    echo "Installing: npm"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
fi
if [ -f "$(dirname "$0")/../package-lock.json" ]; then
    (cd "$(dirname "$0")/.." && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error; })
fi
