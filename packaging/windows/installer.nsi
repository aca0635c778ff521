; The Windows installer, Zadudeded-<version>-setup.exe, made by scripts/build-windows.sh:
;   makensis -DVERSION=5.0F -DPROGRAM_DIR=<folder of the installer's plet.exe and its texts>
;            -DOUTFILE=<setup.exe> installer.nsi
; (absolute paths: makensis reads the script from its own folder, as it does plet.ico here).
; A per-user install that asks for no administrator rights: the program goes into
; %LOCALAPPDATA%\Programs\Zadudeded, a shortcut into the user's Start menu, and the uninstaller
; is registered under the user's own Uninstall key, where Settings > Apps finds it. The
; program is built to keep plet.ini and the KQ<n>.mem files in %APPDATA%\Zadudeded, which
; neither an install over an older one nor the uninstaller touches. /S installs and
; uninstalls without a window.

!ifndef VERSION
    !error "VERSION must be defined (-DVERSION=...)"
!endif
!ifndef PROGRAM_DIR
    !error "PROGRAM_DIR must be defined (-DPROGRAM_DIR=...)"
!endif
!ifndef OUTFILE
    !error "OUTFILE must be defined (-DOUTFILE=...)"
!endif

; A 64-bit installer for the 64-bit program (and for Wine prefixes without 32-bit support).
Target amd64-unicode
ManifestDPIAware true
; zlib: 2.7 s of processor time and about the zip's size (9.5 MB); lzma would save 2 MB for 21 s
; more on every CI build.
SetCompressor /SOLID zlib
RequestExecutionLevel user

!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Zadudeded"
!define PUBLISHER "Quorl Software"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zadudeded"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SHORTCUT "$SMPROGRAMS\Zadudeded.lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An install over an older one goes where that one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "plet.ico"
UninstallIcon "plet.ico"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "0.0.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2007 ${PUBLISHER}. All rights reserved."
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Zadudeded"
    SetOutPath "$INSTDIR"
    ; A running copy holds plet.exe open: the user is asked to close it and retry.
    File "${PROGRAM_DIR}/plet.exe"
    File "${PROGRAM_DIR}/plet.txt"
    File "${PROGRAM_DIR}/catalog.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\plet.exe" "" "$INSTDIR\plet.exe" 0 SW_SHOWNORMAL \
        "" "Text snippets behind a grid of buttons"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\plet.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KB, as Settings > Apps shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\plet.exe"
    Delete "$INSTDIR\plet.txt"
    Delete "$INSTDIR\catalog.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: the data folder is elsewhere, and nothing else of the user's is removed.
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"

    ; The Run value auto-run wrote, when it starts this copy (a portable copy's is left).
    ReadRegStr $0 HKCU "${RUN_KEY}" "plet.exe"
    ${If} $0 == "$INSTDIR\plet.exe"
        DeleteRegValue HKCU "${RUN_KEY}" "plet.exe"
    ${EndIf}

    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
