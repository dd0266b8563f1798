@echo off
rem Simulated driver package: installs the firewall's kernel driver.
rem Registers korldrvv3.sys of this folder as the kernel-driver service
rem "korldrvv3" (type 1, start 3 on demand, error control 1) and starts it,
rem which makes the device \\.\korldrvv3 appear. Every call is logged with
rem its working directory in package.log. Like a driver install on a server,
rem it raises the hardware-installation prompt (a stand-in, hwprompt.exe)
rem before each step and fails unless the prompt is answered with "continue".
rem Exit code: 0 installed, 2 prompt refused, 3 registration failed,
rem 4 start failed.
setlocal
set "PKG=%~dp0"
>>"%PKG%package.log" echo install %CD%

start "" /wait "%PKG%hwprompt.exe" "%PKG%hwprompt.log"
if errorlevel 1 goto refused
rem A driver left from an earlier install is replaced.
net stop korldrvv3 >nul 2>&1
sc delete korldrvv3 >nul 2>&1
sc create korldrvv3 type= kernel start= demand error= normal binPath= "%PKG%korldrvv3.sys" >nul
if errorlevel 1 goto noservice

start "" /wait "%PKG%hwprompt.exe" "%PKG%hwprompt.log"
if errorlevel 1 goto refused
net start korldrvv3 >nul
if errorlevel 1 goto nostart

>>"%PKG%package.log" echo install done
exit /b 0

:refused
>>"%PKG%package.log" echo install refused at the prompt
exit /b 2
:noservice
>>"%PKG%package.log" echo install failed: the service cannot be registered
exit /b 3
:nostart
>>"%PKG%package.log" echo install failed: the driver does not start
sc delete korldrvv3 >nul 2>&1
exit /b 4
