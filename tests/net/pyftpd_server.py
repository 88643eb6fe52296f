#!/usr/bin/python3
"""A pyftpdlib server on 127.0.0.1 for the FTP client tests.

Usage: pyftpd_server.py ROOT USER PASSWORD [CERT KEY]
Prints the port it listens on, then serves until its standard input closes.
With CERT and KEY it requires explicit TLS on control and data connections.
"""
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


def main():
    config_logging(level=logging.WARNING)
    root, user, password = sys.argv[1:4]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    if len(sys.argv) > 5:
        handler = type("Handler", (TLS_FTPHandler,), {})
        handler.certfile = sys.argv[4]
        handler.keyfile = sys.argv[5]
        handler.tls_control_required = True
        handler.tls_data_required = True
    else:
        handler = type("Handler", (FTPHandler,), {})
    handler.authorizer = authorizer
    handler.banner = "test server ready"
    handler.auth_failed_timeout = 0  # refuse a wrong password at once
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), server.close_all()), daemon=True).start()
    try:
        server.serve_forever(timeout=0.2, blocking=True, handle_exit=False)
    except Exception:
        pass


if __name__ == "__main__":
    main()
