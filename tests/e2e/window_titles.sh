# shellcheck shell=bash
# The titles users see on the program's windows, written once for every suite that looks for a
# window by its title: as they read, and as patterns that match the whole title.
# shellcheck disable=SC2034 # used by the suites that source this file
E2E_MAIN_WINDOW_NAME='Zadudeded v5.0F'
# shellcheck disable=SC2034
E2E_MAIN_WINDOW_TITLE="^${E2E_MAIN_WINDOW_NAME//./\\.}\$"
# shellcheck disable=SC2034
E2E_ABOUT_BOX_TITLE="^About ${E2E_MAIN_WINDOW_NAME//./\\.} \\.\\.\\.\$"
# shellcheck disable=SC2034
E2E_SETUP_DIALOG_TITLE='^Palettra Set-up$'
