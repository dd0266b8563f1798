@echo off
rem Simulated driver package: removes the firewall's kernel driver.
rem Every call is logged with its working directory in package.log.
setlocal
set "PKG=%~dp0"
>>"%PKG%package.log" echo uninstall %CD%
>>"%PKG%package.log" echo uninstall done
exit /b 0
