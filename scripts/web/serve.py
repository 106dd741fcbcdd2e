#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 only, with the WebAssembly type and no caching (a rebuilt site
is what the next reload gets). Prints the address once it listens."""
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # quiet: the address line is what callers read


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8080
    site = sys.argv[2] if len(sys.argv) > 2 else "."
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving {site} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
