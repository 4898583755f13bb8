"""The server behind MailServer (mail_server.h): mail_server.py FOLDER [CERTIFICATE KEY USER PASSWORD].

It prints its port. With a certificate it speaks TLS from the first byte and demands that login. Each
message becomes a line of FOLDER/messages.jsonl, taken apart by Python's own parser. While a file
FOLDER/hold.STEP exists the server is silent at that step, and says so by making FOLDER/held.
"""

import asyncio
import base64
import email
import email.policy
import json
import logging
import pathlib
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])
secure = len(sys.argv) > 2


async def pause_at(step):
    while (folder / f"hold.{step}").exists():
        (folder / "held").touch()
        await asyncio.sleep(0.01)


def parts_of(part, depth=0):
    yield {
        "depth": depth,
        "type": part.get_content_type(),
        "charset": part.get_content_charset(""),
        "disposition": part.get_content_disposition() or "",
        "fileName": part.get_filename(""),
        "contentId": part.get("Content-ID", ""),
        "headerNames": part.keys(),
        "content": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
    }
    for child in part.iter_parts():
        yield from parts_of(child, depth + 1)


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        await pause_at("recipient")
        if address.startswith("nobody@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        record = {
            "login": session.auth_data or "",
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "headers": dict(message.items()),
            "parts": list(parts_of(message)),
            "raw": envelope.content.decode("ascii"),
        }
        with open(folder / "messages.jsonl", "a") as log:
            log.write(json.dumps(record) + "\n")
        await pause_at("receipt")
        return "250 OK"


def check_login(server, session, envelope, mechanism, given):
    user = given.login.decode()
    return AuthResult(success=[user, given.password.decode()] == sys.argv[4:], handled=False, auth_data=user)


def new_session():
    # The plain server offers a login too, and refuses each, so that a client that tries one is found out.
    return SMTP(Handler(), hostname="localhost", authenticator=check_login, auth_required=secure, auth_require_tls=False)


async def serve():
    tls = None
    if secure:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[2], sys.argv[3])
    server = await asyncio.get_running_loop().create_server(new_session, "127.0.0.1", 0, ssl=tls)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


# aiosmtpd does not see that the whole connection is encrypted, and warns of logins in the clear.
warnings.simplefilter("ignore")
logging.getLogger("mail.log").setLevel(logging.ERROR)
asyncio.run(serve())
