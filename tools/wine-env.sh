# Sourced by the test and run scripts: one Wine prefix kept in the build tree
# and initialised once, one Xvfb and one wineserver kept alive for the whole run,
# the product's locale (zh_CN: ANSI code page 936, user locale 0x0804).
#   wine_env_start <build dir>   wine_env_stop   in_locale <command...>
# wine_env_start answers 1, with a message on stderr, when the display or the
# keep-alive process does not come up; the callers run under set -e and stop
# there (call it as a plain command: in a condition set -e is off inside it).
# The locale is given to Wine per command (through env, so that the shell does
# not try to load a Linux locale that need not be generated).

in_locale() { env LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 "$@"; }

wine_env_start() {
  local bdir=$1
  export WINEPREFIX=$bdir/wineprefix
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
  # The console's update check uses the system's proxy settings, and Wine's
  # take them from these variables: a proxy would send the tests' loopback
  # requests elsewhere.
  unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY

  # A display: an Xvfb of our own unless one is given outside CI.
  VARNHOLD_XVFB_PID=""
  if [ -z "${DISPLAY:-}" ] || [ -n "${CI:-}" ] || [ -n "${VARNHOLD_OWN_XVFB:-}" ]; then
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    VARNHOLD_XVFB_PID=$!
    # Xvfb writes its display number once it accepts clients.
    local i
    for i in $(seq 1 200); do
      [ -s "$fdfile" ] && break
      kill -0 "$VARNHOLD_XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    if [ ! -s "$fdfile" ]; then
      rm -f "$fdfile"
      if kill -0 "$VARNHOLD_XVFB_PID" 2>/dev/null; then
        echo "wine-env: Xvfb gave no display number within 10 s" >&2
      else
        echo "wine-env: Xvfb ended at start-up (run 'Xvfb -displayfd 1' to see why)" >&2
      fi
      return 1
    fi
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
  fi

  if [ ! -f "$WINEPREFIX/.varnhold-ready" ]; then
    echo "wine: initialising prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    in_locale wineboot -i >/dev/null 2>&1
    wineserver -w
    # Chinese faces named by the resources render with a CJK font that Debian ships.
    local reg=$WINEPREFIX/fonts.reg sub face exe
    {
      printf 'Windows Registry Editor Version 5.00\r\n\r\n'
      printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
      for face in "SimSun" "宋体" "NSimSun" "新宋体" "SimHei" "黑体" "Microsoft YaHei" "微软雅黑" \
                  "MS Shell Dlg" "MS Shell Dlg 2"; do
        printf '"%s"="WenQuanYi Zen Hei"\r\n' "$face"
      done
      printf '\r\n'
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
    in_locale wine regedit /S "$reg" >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.varnhold-ready"
  elif ! grep -q '^"MS Shell Dlg"="WenQuanYi Zen Hei"' "$WINEPREFIX/system.reg" 2>/dev/null; then
    # A Wine program run in another locale (a bare winepath, say) makes Wine
    # rewrite the substitutes for that code page: put ours back.
    in_locale wine regedit /S "$WINEPREFIX/fonts.reg" >/dev/null 2>&1
  fi
  # Keep one wineserver and the prefix's services alive for the run, so that
  # every test process starts fast and none of them becomes the parent of the
  # services (which would keep its output pipes open after it ends).
  in_locale wineserver -p >/dev/null 2>&1 || true
  unmanaged_test_windows "$bdir"
  if [ -f "$bdir/tools/keepalive/keepalive.exe" ]; then
    local ready=$WINEPREFIX/.keepalive-ready i
    rm -f "$ready"
    in_locale wine "$bdir/tools/keepalive/keepalive.exe" "Z:$ready" </dev/null >/dev/null 2>&1 &
    VARNHOLD_KEEPALIVE_PID=$!
    for i in $(seq 1 600); do
      [ -f "$ready" ] && break
      kill -0 "$VARNHOLD_KEEPALIVE_PID" 2>/dev/null || break
      sleep 0.1
    done
    if [ ! -f "$ready" ]; then
      if kill -0 "$VARNHOLD_KEEPALIVE_PID" 2>/dev/null; then
        echo "wine-env: keepalive.exe did not report ready within 60 s ($ready)" >&2
      else
        echo "wine-env: keepalive.exe ended before it was ready (Wine prefix $WINEPREFIX)" >&2
      fi
      return 1
    fi
  fi
}

# Without a window manager Wine waits up to two seconds for one whenever a
# managed top-level window closes, and tests close many. The test programs and
# the programs they start keep their windows unmanaged; the list is written
# again only when a new program appears in the build.
unmanaged_test_windows() {
  local bdir=$1 stamp=$WINEPREFIX/.varnhold-unmanaged names reg exe
  names=$( { printf '%s\n' dunvex.exe hwprompt.exe sampledlg.exe
             find "$bdir" -maxdepth 2 -name 'test_*.exe' -printf '%f\n' 2>/dev/null; } | sort -u)
  [ "$names" != "$(cat "$stamp" 2>/dev/null)" ] || return 0
  reg=$WINEPREFIX/unmanaged.reg
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    for exe in $names; do
      printf '[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\%s\\X11 Driver]\r\n"Managed"="N"\r\n\r\n' "$exe"
    done
  } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
  in_locale wine regedit /S "$reg" >/dev/null 2>&1 && printf '%s\n' "$names" >"$stamp"
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  [ -z "${VARNHOLD_KEEPALIVE_PID:-}" ] || wait "$VARNHOLD_KEEPALIVE_PID" 2>/dev/null || true
  if [ -n "${VARNHOLD_XVFB_PID:-}" ]; then
    kill "$VARNHOLD_XVFB_PID" 2>/dev/null || true
    wait "$VARNHOLD_XVFB_PID" 2>/dev/null || true
  fi
}
