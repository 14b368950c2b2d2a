#!/usr/bin/env bash
# The window's plugin modules hold no copy of a shared library: nm defines in them no function,
# table or other object of the core namespaces. The program and a module share those libraries,
# loaded once in the process.
# Usage: check_module_boundary.sh MODULE...
set -euo pipefail

core='holdem::(table|eval|json|odds|history|stats)::'
failures=0
for module in "$@"; do
  if [ ! -f "$module" ]; then
    echo "FAIL: $module is missing" >&2
    failures=$((failures + 1))
    continue
  fi
  # "address type name"; a name may be prefixed as in "vtable for" or "guard variable for".
  copies=$(nm -C --defined-only "$module" | sed 's/^[0-9a-f]* [A-Za-z] //' |
    grep -E "^([a-z ]+ for )?$core" || true)
  if [ -n "$copies" ]; then
    echo "FAIL: $(basename "$module") defines core code of its own:" >&2
    echo "$copies" | head -20 | sed 's/^/  /' >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "the plugin modules define nothing of the shared libraries"
