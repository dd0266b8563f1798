@echo off
rem Simulated driver package: installs the firewall's kernel driver.
rem Every call is logged with its working directory in package.log. Like a
rem real driver install on a server, it raises the hardware-installation
rem prompt (a stand-in, hwprompt.exe) for each step and fails unless the
rem prompt is answered with "continue".
setlocal
set "PKG=%~dp0"
>>"%PKG%package.log" echo install %CD%
start "" /wait "%PKG%hwprompt.exe" "%PKG%hwprompt.log"
if errorlevel 1 goto refused
start "" /wait "%PKG%hwprompt.exe" "%PKG%hwprompt.log"
if errorlevel 1 goto refused
>>"%PKG%package.log" echo install done
exit /b 0
:refused
>>"%PKG%package.log" echo install refused
exit /b 2
