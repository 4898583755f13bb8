"""The server behind WebServer (web_server.h): web_server.py FOLDER CERTIFICATE KEY.

It prints its port, and speaks both HTTP and HTTPS on it. The test writes the answers to
FOLDER/script.json and finds each request as a line of FOLDER/requests.jsonl.
"""

import base64
import email.parser
import email.policy
import http.server
import json
import pathlib
import socket
import socketserver
import ssl
import sys
import threading
import time

TLS_HANDSHAKE = b"\x16"
WHOLE, CHUNKED, CUT_SHORT, CUT_SHORT_UNANNOUNCED, HELD_HALFWAY, SILENT, NOT_HTTP = range(7)
NOT_FOUND = {"status": 404, "body": "", "location": "", "manner": WHOLE}

folder = pathlib.Path(sys.argv[1])
tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain(sys.argv[2], sys.argv[3])
lock = threading.Lock()
times_used = {}


def next_answer(target):
    script = json.loads((folder / "script.json").read_text()).get(target)
    if script is None:
        return NOT_FOUND
    turn = times_used[script["id"]] = times_used.get(script["id"], -1) + 1
    return script["answers"][min(turn, len(script["answers"]) - 1)]


def form_parts(content_type, body):
    heading = f"Content-Type: {content_type}\r\n\r\n".encode()
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(heading + body)
    return [
        {
            "name": part.get_param("name", header="content-disposition"),
            "fileName": part.get_filename(""),
            "content": base64.b64encode(part.get_payload(decode=True)).decode(),
        }
        for part in message.iter_parts()
    ]


def await_release():
    while not (folder / "released").exists():
        time.sleep(0.01)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        self.secure = self.request.recv(1, socket.MSG_PEEK) == TLS_HANDSHAKE
        if self.secure:
            self.request = tls.wrap_socket(self.request, server_side=True)
        super().setup()

    def serve(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        request = {
            "secure": self.secure,
            "method": self.command,
            "target": self.path,
            "headers": dict(self.headers),
            "parts": form_parts(self.headers.get("Content-Type", ""), body),
        }
        with lock, open(folder / "requests.jsonl", "a") as log:
            answer = next_answer(self.path)
            log.write(json.dumps(request) + "\n")
        self.give(answer)

    do_GET = do_POST = serve

    def give(self, answer):
        body, manner = base64.b64decode(answer["body"]), answer["manner"]
        self.close_connection = True
        if manner == NOT_HTTP:
            self.wfile.write(body)
            return
        if manner == SILENT:
            await_release()

        self.send_response(answer["status"])
        self.send_header("Connection", "close")
        if answer["location"]:
            self.send_header("Location", answer["location"])
        if manner == CHUNKED:
            self.send_header("Transfer-Encoding", "chunked")
            body = b"%x\r\n%s\r\n0\r\n\r\n" % (len(body), body)
        elif manner != CUT_SHORT_UNANNOUNCED:
            self.send_header("Content-Length", len(body))
        self.end_headers()

        half = len(body) // 2
        self.wfile.write(body[:half])
        if manner == HELD_HALFWAY:
            await_release()
        if manner not in (CUT_SHORT, CUT_SHORT_UNANNOUNCED):
            self.wfile.write(body[half:])

    def log_message(self, *_):
        pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], OSError):  # clients hang up and refuse certificates on purpose
            super().handle_error(request, client_address)


with Server(("127.0.0.1", 0), Handler) as server:
    print(server.server_address[1], flush=True)
    server.serve_forever()
