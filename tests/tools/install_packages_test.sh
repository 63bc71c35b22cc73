#!/usr/bin/env bash
# tools/install-packages with apt-get, dpkg-query and sudo replaced by stubs:
# what it prints while packages install, and when the install fails.
#   install_packages_test.sh TOOLS_INSTALL_PACKAGES
set -uo pipefail
script=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
passed=0
failed=0

# Nothing is installed (or everything, with STUB_INSTALLED=1); apt-get prints
# dpkg's progress thirty times as it installs and ends with STUB_APT_STATUS.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
[ "${STUB_INSTALLED:-0}" = 1 ] && printf 'install ok installed'
exit 0
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/sh
[ "$1" = install ] || exit 0
i=0
while [ $i -lt 30 ]; do echo "(Reading database ... $((i * 3))%"; i=$((i + 1)); done
echo "E: stub failure" >&2
exit "${STUB_APT_STATUS:-0}"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$stubs/sudo"
chmod +x "$stubs"/*

check() {
  local what=$1 wanted_status=$2 wanted=$3 got status
  got=$("$script" run 2>&1)
  status=$?
  if [ "$status" -eq "$wanted_status" ] && [[ $got == $wanted ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf '%s: wanted status %s and output matching\n%s\ngot status %s and\n%s\n' \
      "$what" "$wanted_status" "$wanted" "$status" "$got"
  fi
}

export PATH="$stubs:$PATH"
check "an install" 0 "installing: g++ cmake make libncurses-dev"
STUB_INSTALLED=1 check "nothing missing" 0 ""
STUB_APT_STATUS=100 check "a failed install" 1 "installing: g++ cmake make libncurses-dev
(Reading database ... 0%*E: stub failure*the install failed (apt's output above)"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
