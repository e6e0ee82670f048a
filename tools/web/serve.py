#!/usr/bin/python3
"""Serves the web page's folder on 127.0.0.1 and prints its address (make serve-web)."""
import email.utils
import functools
import http.server
import io
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass

    # The build keeps a gzip copy beside the large files that compress (the .wasm, the scripts),
    # sent to a browser that takes it, as a web server would.
    def send_head(self):
        path = self.translate_path(self.path)
        # A copy older than its file is left alone: the file changed after the build made it.
        zipped = path + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(zipped) and \
                os.path.getmtime(zipped) >= os.path.getmtime(path):
            since = self.headers.get("If-Modified-Since")
            if since:
                try:
                    unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= int(os.path.getmtime(path))
                except (TypeError, ValueError):
                    unchanged = False
                if unchanged:
                    self.send_response(304)
                    self.end_headers()
                    return None
            with open(path + ".gz", "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8614
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Moonvale is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
