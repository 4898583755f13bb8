"""A service-order program that knows no more of the viewer than docs/service-order-link.md says.

Without arguments it holds the class TFormMenu and prints each message that comes. With a command text it
sends that to the viewer, and ends when the viewer has answered.
"""

import contextlib
import fcntl
import json
import os
import socket
import sys


def socket_of(window_class):
    temporary = os.environ.get("TMPDIR", "")
    folder = os.path.join(temporary if temporary.startswith("/") else "/tmp", f"zandor-{os.geteuid()}")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    status = os.lstat(folder)
    if status.st_uid != os.geteuid() or status.st_mode != 0o40700:
        sys.exit(f"{folder} is not private")
    return os.path.join(folder, window_class + ".socket")


def send_command(text):
    with socket.socket(socket.AF_UNIX) as viewer:
        viewer.connect(socket_of("TTZDV"))
        viewer.sendall(json.dumps({"message": 1026, "wParam": text}).encode() + b"\n")
        if viewer.makefile("rb").read() != b"\n":
            sys.exit("the viewer did not answer")


def serve():
    path = socket_of("TFormMenu")
    with open(path + ".lock", "a") as lock, socket.socket(socket.AF_UNIX) as server:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        with contextlib.suppress(FileNotFoundError):
            os.remove(path)
        server.bind(path)
        server.listen()
        print("ready", flush=True)
        while True:
            with server.accept()[0] as sender:
                message = json.loads(sender.makefile("rb").readline())
                print(message["message"], message["wParam"], message["lParam"], sep="|", flush=True)
                with contextlib.suppress(ConnectionError):
                    sender.sendall(b"\n")


if __name__ == "__main__":
    send_command(sys.argv[1]) if len(sys.argv) > 1 else serve()
