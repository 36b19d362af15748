# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
#
# The installer of BELUNA for Windows, for the player alone (no
# administrator asked): the programs and their data in
# %LOCALAPPDATA%\Programs\BELUNA, or wherever the first install put them, a
# Start menu entry with the icon, and an uninstaller that removes exactly
# what was installed, and the empty folders above it that the installer
# made. The player's settings (%APPDATA%\BELUNA) and screenshots (Pictures)
# are never touched. While a program of the game runs (its mark, the mutex
# hosts/os/running_mark.hpp names, is there), neither changes a file: by
# hand they ask for it to be closed, silently (/S) they end with status 2.
#
#   makensis -DVERSION=V -DFILE_VERSION=N.N.N.N -DSTAGE=DIR -DICON=FILE -DFILES=NSH
#            -DSIZE_KIB=N -DOUTFILE=EXE beluna.nsi
# FILES names the generated lists of the staged files: files.nsh defines
# the macros InstallFiles and RemoveFiles. SIZE_KIB is what they hold.
# A 64-bit installer for the 64-bit programs (and Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
# A file that cannot be written ends the install: never half an update.
AllowSkipFiles off

!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

Name "BELUNA ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\BELUNA"
InstallDir "$LOCALAPPDATA\Programs\BELUNA"
# A second install goes where the first did.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey "ProductName" "BELUNA"
VIAddVersionKey "CompanyName" "The BELUNA developers"
# The uninstaller is written from the installer's own file, and carries
# the same resource.
VIAddVersionKey "FileDescription" "BELUNA ${VERSION} setup and uninstall"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "2026 The BELUNA developers, MIT licence"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

# Waits until no program of the game runs: by hand the player is asked to
# close it (Cancel ends here), silently the run ends with status 2 before
# anything changed.
!macro WaitForTheGame un
Function ${un}WaitForTheGame
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Local\BELUNA.running") p .r0'
    ${If} $0 P= 0
      Return
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      SetErrorLevel 2
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "BELUNA is running.$\r$\n$\r$\nClose the game, then choose Retry." IDRETRY again
    SetErrorLevel 2
    Quit
    again:
  ${Loop}
FunctionEnd
!macroend
!insertmacro WaitForTheGame ""
!insertmacro WaitForTheGame "un."

Function .onInit
  Call WaitForTheGame
FunctionEnd

Function un.onInit
  Call un.WaitForTheGame
FunctionEnd

# The folders above $INSTDIR that do not exist yet, innermost first, each
# ended by "|": the uninstaller removes them again when they are empty.
Function MissingParents
  StrCpy $0 "$INSTDIR"
  StrCpy $1 ""
  ${Do}
    ${GetParent} "$0" $0
    ${If} $0 == ""
    ${OrIf} ${FileExists} "$0\*.*"
      ${Break}
    ${EndIf}
    StrCpy $1 "$1$0|"
  ${Loop}
FunctionEnd

Function un.RemoveMadeParents
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "MadeFolders"
  ${DoWhile} $0 != ""
    StrCpy $1 0
    ${Do}
      StrCpy $2 "$0" 1 $1
      ${If} $2 == "|"
      ${OrIf} $2 == ""
        ${Break}
      ${EndIf}
      IntOp $1 $1 + 1
    ${Loop}
    StrCpy $2 "$0" $1
    IntOp $1 $1 + 1
    StrCpy $0 "$0" "" $1
    RMDir "$2"
  ${Loop}
FunctionEnd

Section "BELUNA"
  # The folders this install makes above the game's; those of the first
  # install into the same folder are kept.
  Call MissingParents
  ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\BELUNA.lnk" "$INSTDIR\beluna.exe" "" "$INSTDIR\beluna.exe" 0
  ${If} $2 != "$INSTDIR"
  ${OrIf} $1 != ""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "MadeFolders" "$1"
  ${EndIf}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "BELUNA"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The BELUNA developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\beluna.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

# Only the files and folders the installer made, each by name: anything the
# player put into the folder stays, and so does the folder then.
Section "Uninstall"
  Delete "$SMPROGRAMS\BELUNA.lnk"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Call un.RemoveMadeParents
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
