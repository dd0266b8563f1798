@echo off
rem Simulated driver package: removes the firewall's kernel driver.
rem Stops the kernel-driver service "korldrvv3" (the device \\.\korldrvv3
rem goes) and deletes its registration. Every call is logged with its
rem working directory in package.log.
rem Exit code: 0 removed (or not installed), 5 removal failed.
setlocal
set "PKG=%~dp0"
>>"%PKG%package.log" echo uninstall %CD%
net stop korldrvv3 >nul 2>&1
sc delete korldrvv3 >nul 2>&1
reg query "HKLM\System\CurrentControlSet\Services\korldrvv3" >nul 2>&1
if not errorlevel 1 goto failed
>>"%PKG%package.log" echo uninstall done
exit /b 0
:failed
>>"%PKG%package.log" echo uninstall failed: the service is still registered
exit /b 5
