; The Windows installer: Vossik for the player alone (no administrator rights) in
; %LOCALAPPDATA%\Programs\Vossik, a Start-menu shortcut (a desktop one if asked for),
; an entry in Installed apps, and an uninstaller that takes away every file it put
; there and nothing of the player's. Built by make_installer.sh, which defines
; VERSION, SOURCE (the game's folder as the zip holds it), ICON, SIZE_KB, FILES (the
; lists of the game's files) and OUTFILE.
; A 64-bit installer, as the game is: it runs wherever the game runs, Wine without
; its 32-bit part included.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include Sections.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vossik"

Name "Vossik"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vossik"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vossik ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Vossik"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Vossik ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "The Vossik developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 the Vossik developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install Vossik ${VERSION} for you alone, with no administrator rights, and put it in the Start menu.$\r$\n$\r$\nYou can uninstall it from Installed apps at any time.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
; The MIT licence asks nothing of a player: the page shows it, with nothing to accept.
!define MUI_LICENSEPAGE_TEXT_TOP "Vossik is free software under this licence:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "There is nothing to accept: the licence is also in LICENSE.txt in the game's folder."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vossik.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Vossik"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Vossik will be removed from your computer. Your screenshots (in Pictures\Vossik) and your settings stay: delete them yourself if you no longer want them."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Section "Vossik" GameSection
  SectionIn RO
  ; Over an earlier version: its own uninstaller takes its files away first, so that
  ; none of them stays beside the new ones (the player's files stay, as always).
  IfFileExists "$INSTDIR\uninstall.exe" 0 fresh
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  fresh:
  !insertmacro VossikInstallFiles
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Vossik.lnk" "$INSTDIR\vossik.exe" "" "$INSTDIR\vossik.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vossik"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Vossik developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vossik.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Desktop shortcut" DesktopSection
  CreateShortcut "$DESKTOP\Vossik.lnk" "$INSTDIR\vossik.exe" "" "$INSTDIR\vossik.exe" 0
SectionEnd

; Windows will not replace or remove a program that runs: the game is closed first.
; Silently there is no one to ask, and nothing is changed.
!macro WaitForTheGameToClose
  again:
    FindWindow $0 "VossikForm"
    StrCmp $0 0 closed
    MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "Vossik is running. Close it, then click OK." /SD IDCANCEL IDOK again
    SetErrorLevel 2
    Quit
  closed:
!macroend

; /DESKTOP asks for the desktop shortcut without the pages, as with /S.
Function .onInit
  !insertmacro WaitForTheGameToClose
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  IfErrors done
    !insertmacro SelectSection ${DesktopSection}
  done:
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${GameSection} "The game, its pictures and sounds, and a Start-menu shortcut."
  !insertmacro MUI_DESCRIPTION_TEXT ${DesktopSection} "A shortcut to Vossik on the desktop."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
  !insertmacro WaitForTheGameToClose
FunctionEnd

; Only what the installer put there: a file the player added to the folder keeps it.
Section "Uninstall"
  !insertmacro VossikRemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Vossik.lnk"
  Delete "$DESKTOP\Vossik.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DetailPrint "Your screenshots (in Pictures\Vossik) and your settings are kept."
SectionEnd
