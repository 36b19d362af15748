# SPDX-FileCopyrightText: 2026 The BELUNA developers
# SPDX-License-Identifier: MIT
#
# The installer of BELUNA for Windows, for the player alone (no
# administrator asked): the programs and their data in
# %LOCALAPPDATA%\Programs\BELUNA, a Start menu entry with the icon, and an
# uninstaller that removes exactly what was installed. The player's settings
# (%APPDATA%\BELUNA) and screenshots (Pictures) are never touched.
#
#   makensis -DVERSION=V -DSTAGE=DIR -DICON=FILE -DFILES=NSH -DOUTFILE=EXE beluna.nsi
# FILES names the generated lists of the staged files: files.nsh defines
# the macros InstallFiles and RemoveFiles.
# A 64-bit installer for the 64-bit programs (and Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "${FILES}"

Name "BELUNA ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\BELUNA"
ShowInstDetails show
ShowUninstDetails show

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\BELUNA"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "BELUNA"
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\BELUNA.lnk" "$INSTDIR\beluna.exe" "" "$INSTDIR\beluna.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "BELUNA"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The BELUNA developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\beluna.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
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
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
