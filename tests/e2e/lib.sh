# shellcheck shell=bash
# The start of every end-to-end test (and of the benchmarks that start the program): strict
# mode, the program named by the first argument, a folder of the test's own and its removal at
# exit. The steps themselves live in helpers.sh, which a suite with an EXIT trap or arguments of
# its own sources alone.
set -euo pipefail

# shellcheck source=helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"
E2E_PROGRAM=${1:?usage: $0 PATH_TO_PLET}
e2e_make_dir
trap e2e_cleanup EXIT
