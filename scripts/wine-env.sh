# Sourced by the other scripts: the project's own wine prefix, locale and display, and the prologue
# that every command runs.
# Functions: quizmoor_begin (install, build, prefix, display, wine's server, clean-up at exit),
# quizmoor_prefix (create the prefix once), quizmoor_display (start Xvfb when needed),
# quizmoor_probe_pe32 (whether this machine runs 32-bit code), quizmoor_end.

QUIZMOOR_TOP="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUIZMOOR_BUILD="${QUIZMOOR_BUILD:-$QUIZMOOR_TOP/build}"
export QUIZMOOR_BUILD
export WINEPREFIX="${QUIZMOOR_WINEPREFIX:-$HOME/.cache/quizmoor/wineprefix64}"
export WINEARCH=win64
# The 64-bit loader starts PE32 programs through wine32 where the machine runs 32-bit code.
export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree=;mshtml="
export LANG=zh_CN.UTF-8
export LC_ALL=zh_CN.UTF-8

quizmoor_prefix() {
  # The stamp names the settings below: a prefix made with older ones is set anew.
  local stamp="$WINEPREFIX/.quizmoor-ready-4"
  [ -f "$stamp" ] && return 0
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    echo "creating wine prefix $WINEPREFIX (first boot takes a while)"
    "$WINELOADER" wineboot -i >/dev/null 2>&1 || true
    "$WINESERVER" -w
  fi
  # Wine's GDI+ does not follow FontSubstitutes: map the fonts the program asks for onto WenQuanYi.
  # The Song faces take the "Sharp" cut, whose bitmap strokes stay whole at 12 pixels.
  local face
  for face in 宋体 SimSun; do
    "$WINELOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d 'WenQuanYi Zen Hei Sharp' /f >/dev/null 2>&1
  done
  for face in Tahoma 微软雅黑 "Microsoft YaHei"; do
    "$WINELOADER" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d 'WenQuanYi Zen Hei' /f >/dev/null 2>&1
  done
  # The virtual display has no window manager, and wine waits two seconds for one to withdraw each
  # window it hands to one (a skinned window has a system menu) when the window is hidden. The fault
  # sweep hides hundreds: its windows are left to wine itself.
  local sweep
  for sweep in robustness_fault_sweep_test.exe robustness_fault_sweep_programs_test.exe; do
    "$WINELOADER" reg add "HKCU\\Software\\Wine\\AppDefaults\\$sweep\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  done
  "$WINESERVER" -w
  touch "$stamp"
}

quizmoor_has_display() { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }

# Starts a virtual display when there is none (or when forced) and exports DISPLAY; its size is
# QUIZMOOR_SCREEN, 1280x800 unless set.
# Sets QUIZMOOR_XVFB_PID when it started one.
quizmoor_display() {
  local force="${1:-}"
  if [ -z "$force" ] && quizmoor_has_display; then
    return 0
  fi
  local n
  for n in $(seq 91 130); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${QUIZMOOR_SCREEN:-1280x800}x24" -nolisten tcp >/dev/null 2>&1 &
    QUIZMOOR_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$QUIZMOOR_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    QUIZMOOR_XVFB_PID=
  done
  echo "could not start Xvfb" >&2
  return 1
}

quizmoor_stop_display() {
  if [ -n "${QUIZMOOR_XVFB_PID:-}" ]; then
    kill "$QUIZMOOR_XVFB_PID" 2>/dev/null || true
    wait "$QUIZMOOR_XVFB_PID" 2>/dev/null || true
    QUIZMOOR_XVFB_PID=
  fi
}

# Wine's server, kept up between programs, and wine's own services, started detached from the
# caller's output pipes (ctest would otherwise wait for them).
quizmoor_start_wine() {
  # A server left running on the prefix (a persistent one of an earlier run) makes -p fail with
  # code 2; that server serves as well.
  "$WINESERVER" -p || echo "wine's server already runs on $WINEPREFIX: it is used as it is"
  "$WINELOADER" cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
}

# Ends every wine process of the prefix and waits until the server has gone, then the display this
# script started.
quizmoor_end() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  quizmoor_stop_display
}

# The prologue of every command: installs what is missing, builds, makes the prefix; then, unless
# `shared` is asked for and a display is there already, starts a virtual display of its own and
# wine's server, both ended when the calling script exits.
quizmoor_begin() {
  bash "$QUIZMOOR_TOP/scripts/install-deps.sh"
  bash "$QUIZMOOR_TOP/scripts/build.sh"
  quizmoor_prefix
  if [ "${1:-}" = shared ] && quizmoor_has_display; then
    return 0
  fi
  trap quizmoor_end EXIT
  quizmoor_display force
  quizmoor_start_wine
}

# Whether this machine runs PE32 programs under wine: builds and starts a tiny one. Sets
# QUIZMOOR_PE32 to yes or no, and QUIZMOOR_PE32_ERROR to what was seen when it is no.
quizmoor_probe_pe32() {
  local probe="$QUIZMOOR_BUILD/pe32-probe.exe" out
  mkdir -p "$QUIZMOOR_BUILD"
  i686-w64-mingw32-gcc-posix -O1 -o "$probe" "$QUIZMOOR_TOP/scripts/pe32-probe.c"
  if out=$(WINEDEBUG= "$WINELOADER" "$probe" 2>&1 </dev/null) && [[ "$out" == *"32-bit code runs"* ]]; then
    QUIZMOOR_PE32=yes
    QUIZMOOR_PE32_ERROR=
  else
    QUIZMOOR_PE32=no
    QUIZMOOR_PE32_ERROR="$(printf '%s' "$out" | iconv -f GBK -t UTF-8 -c | grep -av '^[[:space:]]*$' | tail -n 2 | tr '\n' ' ')"
    [ -n "$QUIZMOOR_PE32_ERROR" ] || QUIZMOOR_PE32_ERROR="the probe printed nothing"
    # Where the kernel runs no 32-bit code, wine falls back to a wow64 mode it lacks the files for;
    # its 32-bit loader, started alone, names the kernel's answer.
    local loader=/usr/lib/wine/wine answer
    if [ -e "$loader" ] && ! answer=$(LC_ALL=C bash -c '"$0" --version' "$loader" 2>&1 </dev/null); then
      QUIZMOOR_PE32_ERROR="wine32's loader: ${answer##*: }; the probe: $QUIZMOOR_PE32_ERROR"
    fi
  fi
}

# The program folder of the build that runs here: PE32 where the machine runs it, else 64-bit.
quizmoor_program_folder() {
  quizmoor_probe_pe32
  if [ "$QUIZMOOR_PE32" = yes ]; then echo "$QUIZMOOR_BUILD/i686/bin"; else echo "$QUIZMOOR_BUILD/bin"; fi
}
