# Debian 12 packages needed to build, test and run Volpe; sourced by scripts/run and scripts/test.
VOLPE_PACKAGES=(build-essential cmake qt6-base-dev libgl-dev libxlsxwriter-dev libgtest-dev libgmock-dev
                libbenchmark-dev clang-format unzip poppler-utils fonts-liberation2 qt6-translations-l10n)

volpe_install_packages() {
    local missing=()
    for p in "${VOLPE_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
