# Sourced by the run, test and benchmark scripts: Wine prefixes kept in the
# build tree and initialised once, an Xvfb and a wineserver kept alive while a
# script runs, the product's locale (zh_CN: ANSI code page 936, user locale
# 0x0804).
#   wine_env_start <build dir>     the run command's and the benchmarks' prefix
#                                  <build dir>/wineprefix, a display, a session
#   wine_test_env_start <build dir> <program>
#                                  one test program's own copy of the tests'
#                                  template prefix, with an Xvfb of its own
#   wine_env_stop                  ends what either started
#   in_locale <command...>
# The start functions answer 1, with a message on stderr, when the display or
# the keep-alive process does not come up; the callers run under set -e and
# stop there (call them as plain commands: in a condition set -e is off inside).
# The locale is given to Wine per command (through env, so that the shell does
# not try to load a Linux locale that need not be generated).

in_locale() { env LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 "$@"; }

# Settings every Wine command of the scripts shares.
wine_settings() {
  export WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
  # The console's update check uses the system's proxy settings, and Wine's
  # take them from these variables: a proxy would send the tests' loopback
  # requests elsewhere.
  unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
}

# A display: an Xvfb of our own unless one is given outside CI (or
# VARNHOLD_OWN_XVFB asks for one). Sets DISPLAY and VARNHOLD_XVFB_PID.
wine_display_start() {
  VARNHOLD_XVFB_PID=""
  if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ] && [ -z "${VARNHOLD_OWN_XVFB:-}" ]; then
    return 0
  fi
  local fdfile i
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  VARNHOLD_XVFB_PID=$!
  # Xvfb writes its display number once it accepts clients.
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
}

# Writes a registry file (UTF-16, as regedit reads it) from lines on stdin.
wine_reg_file() {
  { printf 'Windows Registry Editor Version 5.00\r\n\r\n'; sed 's/$/\r/'; } |
    iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$1"
}

# Initialises the prefix WINEPREFIX once (marker .varnhold-ready; a prefix of
# another Wine version is made anew): Chinese faces mapped to a CJK font that
# Debian ships. The prefix is left with no wineserver running.
wine_prefix_prepare() {
  local version face
  version=$(wine --version 2>/dev/null || echo unknown)
  if [ -f "$WINEPREFIX/.varnhold-ready" ] && [ "$(cat "$WINEPREFIX/.varnhold-ready")" = "$version" ]; then
    if ! grep -q '^"MS Shell Dlg"="WenQuanYi Zen Hei"' "$WINEPREFIX/system.reg" 2>/dev/null; then
      # A Wine program run in another locale (a bare winepath, say) makes Wine
      # rewrite the substitutes for that code page: put ours back.
      in_locale wine regedit /S "$WINEPREFIX/fonts.reg" >/dev/null 2>&1
      wineserver -w
    fi
    return 0
  fi
  echo "wine: initialising prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  in_locale wineboot -i >/dev/null 2>&1
  wineserver -w
  {
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]'
    for face in "SimSun" "宋体" "NSimSun" "新宋体" "SimHei" "黑体" "Microsoft YaHei" "微软雅黑" \
                "MS Shell Dlg" "MS Shell Dlg 2"; do
      printf '"%s"="WenQuanYi Zen Hei"\n' "$face"
    done
  } | wine_reg_file "$WINEPREFIX/fonts.reg"
  in_locale wine regedit /S "$WINEPREFIX/fonts.reg" >/dev/null 2>&1
  wineserver -w
  echo "$version" >"$WINEPREFIX/.varnhold-ready"
}

# Whether Wine manages the prefix's top-level windows. Without a window
# manager (an Xvfb of our own) Wine waits up to two seconds for one whenever a
# managed top-level window closes, and the tests, the console, the installer,
# the scenario and the stand-ins close many: then every program of the prefix
# keeps its windows unmanaged. On a desktop with a window manager (the run
# command on the user's display) they stay managed.
wine_prefix_managed() {
  local want=$1 stamp=$WINEPREFIX/.varnhold-managed reg=$WINEPREFIX/managed.reg
  [ "$(cat "$stamp" 2>/dev/null)" != "$want" ] || return 0
  if [ "$want" = no ]; then
    printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' | wine_reg_file "$reg"
  else
    printf '%s\n' '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"=-' | wine_reg_file "$reg"
  fi
  in_locale wine regedit /S "$reg" >/dev/null 2>&1 && echo "$want" >"$stamp"
}

# Keeps one wineserver and the prefix's services alive while the script runs,
# so that every Wine process starts fast and none of them becomes the parent of
# the services (which would keep its output pipes open after it ends).
wine_session_start() {
  local bdir=$1 ready=$WINEPREFIX/.keepalive-ready i
  in_locale wineserver -p >/dev/null 2>&1 || true
  [ -f "$bdir/tools/keepalive/keepalive.exe" ] || return 0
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
}

# The run command's prefix shows the console to a reader (its screenshots go
# into the README): the dialogs' "宋体" 9-point texts are drawn with the
# pixel-tuned glyphs that Debian's WenQuanYi Zen Hei ships for small sizes
# ("WenQuanYi Zen Hei Sharp", fonts-wqy-zenhei), as SimSun draws them on
# Windows, instead of the outlines scaled down unsmoothed. Font smoothing
# stays off, since smoothed text is drawn from the outlines. The tests'
# template prefix keeps its settings. Made once (marker .varnhold-fonts),
# again when wine_prefix_prepare put its own back.
wine_prefix_legible_fonts() {
  local face reg=$WINEPREFIX/legible-fonts.reg sharp="WenQuanYi Zen Hei Sharp"
  if [ -f "$WINEPREFIX/.varnhold-fonts" ] &&
     grep -q "^\"MS Shell Dlg\"=\"$sharp\"" "$WINEPREFIX/system.reg" 2>/dev/null; then
    return 0
  fi
  {
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]'
    for face in "SimSun" "宋体" "NSimSun" "新宋体" "SimHei" "黑体" "Microsoft YaHei" "微软雅黑" \
                "MS Shell Dlg" "MS Shell Dlg 2"; do
      printf '"%s"="%s"\n' "$face" "$sharp"
    done
  } | wine_reg_file "$reg"
  in_locale wine regedit /S "$reg" >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.varnhold-fonts"
}

wine_env_start() {
  local bdir=$1
  wine_settings
  export WINEPREFIX=$bdir/wineprefix
  wine_display_start || return 1
  wine_prefix_prepare
  wine_prefix_legible_fonts
  if [ -n "$VARNHOLD_XVFB_PID" ]; then wine_prefix_managed no; else wine_prefix_managed yes; fi
  wine_session_start "$bdir"
}

# The tests' template prefix <build dir>/test-prefixes/template, made once
# (test programs starting side by side wait for the first to make it). Its
# windows are unmanaged: each test program has an Xvfb of its own.
wine_test_template() {
  local bdir=$1 dir=$1/test-prefixes
  mkdir -p "$dir"
  (
    flock 9
    export WINEPREFIX=$dir/template
    if [ ! -f "$WINEPREFIX/.varnhold-ready" ] || [ "$(cat "$WINEPREFIX/.varnhold-ready")" != "$(wine --version)" ] ||
       ! grep -q '^"MS Shell Dlg"="WenQuanYi Zen Hei"' "$WINEPREFIX/system.reg" 2>/dev/null ||
       [ "$(cat "$WINEPREFIX/.varnhold-managed" 2>/dev/null)" != no ]; then
      wine_prefix_prepare
      wine_prefix_managed no
      wineserver -k >/dev/null 2>&1 || true
      wineserver -w
    fi
  ) 9>"$dir/.lock"
}

# A test program's own prefix: a copy of the template. Wine never writes its
# system folder's files in place, so those are shared with the template as
# hard links; the rest (registry, user folders) is copied.
wine_test_prefix() {
  local template=$1 prefix=$2 sys
  rm -rf "$prefix"
  mkdir -p "$prefix"
  (cd "$template" && find . -mindepth 1 -maxdepth 1 ! -name drive_c -exec cp -a {} "$prefix/" \;)
  mkdir -p "$prefix/drive_c"
  (cd "$template/drive_c" && find . -mindepth 1 -maxdepth 1 ! -name windows -exec cp -a {} "$prefix/drive_c/" \;)
  mkdir -p "$prefix/drive_c/windows"
  for sys in "$template"/drive_c/windows/*; do
    case "${sys##*/}" in
      system32|syswow64) cp -al "$sys" "$prefix/drive_c/windows/" ;;
      *) cp -a "$sys" "$prefix/drive_c/windows/" ;;
    esac
  done
  rm -f "$prefix/.keepalive-ready"
}

wine_test_env_start() {
  local bdir=$1 name=$2
  wine_settings
  VARNHOLD_OWN_XVFB=1 wine_display_start || return 1
  wine_test_template "$bdir"
  wine_test_prefix "$bdir/test-prefixes/template" "$bdir/test-prefixes/$name"
  export WINEPREFIX=$bdir/test-prefixes/$name
  wine_session_start "$bdir"
}

wine_env_stop() {
  wineserver -k >/dev/null 2>&1 || true
  [ -z "${VARNHOLD_KEEPALIVE_PID:-}" ] || wait "$VARNHOLD_KEEPALIVE_PID" 2>/dev/null || true
  if [ -n "${VARNHOLD_XVFB_PID:-}" ]; then
    kill "$VARNHOLD_XVFB_PID" 2>/dev/null || true
    wait "$VARNHOLD_XVFB_PID" 2>/dev/null || true
  fi
}
