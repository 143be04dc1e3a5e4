#!/usr/bin/python3
"""Serves the browser build on 127.0.0.1: serve.py FOLDER [PORT] (port 0 picks a free one)."""
import functools
import http.server
import sys


class GameFiles(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".svg": "image/svg+xml", ".data": "application/octet-stream"}

    def end_headers(self):
        # The service worker keeps the files for offline play; the browser's own cache would only hide a new build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(folder, port, handler=GameFiles):
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=folder))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py FOLDER [PORT]")
    server = serve(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8765)
    print(f"Pirouelle is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
