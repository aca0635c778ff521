#!/usr/bin/env bash
# Builds the Debian package (build/deb/zadudeded_<version>_<arch>.deb): a release build whose
# data lives in each user's data folder, packed by CPack with its dependencies found by
# dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/install-deps.sh dpkg-dev lintian appstream
cmake --preset deb >/dev/null
cmake --build --preset deb --target plet
(cd build/deb && cpack -G DEB)
