#!/usr/bin/env bash
# Serves the web build's site (build-web/site, made by scripts/build-web.sh) on 127.0.0.1 and
# prints its address. Usage: scripts/serve-web.sh [PORT] [SITE]   (PORT 0: any free port)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
site=${2:-build-web/site}
if [ ! -f "$site/index.html" ]; then
  echo "serve-web: no site in $site; build it with ./scripts/build-web.sh" >&2
  exit 1
fi
exec python3 scripts/web/serve.py "$port" "$site"
