#!/bin/sh
# The web edition's tests in headless Chromium (make web-test):
#
#   tests/web/run.sh [SITE] [CASH5_REPLAY]
#
# SITE defaults to build/web (make web), CASH5_REPLAY to build/dev/cash5-replay,
# whose snapshots of scripts/render-windows.sh the page's screens must equal.
# puppeteer-core comes from build/web-test (scripts/install-deps web).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
site=${1:-$root/build/web}
replay=${2:-$root/build/dev/cash5-replay}
[ -r "$site/index.html" ] || { echo "web-test: no page in $site (run make web first)" >&2; exit 1; }
snapshots=$(mktemp -d)
trap 'rm -rf "$snapshots"' EXIT
"$root/scripts/render-windows.sh" "$replay" "$snapshots" >/dev/null
NODE_PATH="$root/build/web-test/node_modules" \
  node "$root/tests/web/web_test.cjs" "$site" "$snapshots" "$root/scripts/render-windows.sh" "$replay"
