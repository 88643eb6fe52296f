#!/usr/bin/python3
"""A scripted FTP server on 127.0.0.1 that misbehaves as a test asks.

Usage: scripted_ftp_server.py SCENARIO [CERT KEY]
Prints its port, serves one client after another until standard input closes.
With CERT and KEY it takes "AUTH TLS" and protects the data connections.
Scenarios:
  refuse-login    PASS is answered 530
  stor-fails      STOR takes the data, then answers 552
  second-stor-fails  the first STOR of a session is stored, the next ones get 552
  retr-breaks     RETR sends part of the file, then answers 426
  stall           the listing command gets no answer at all
  pasv-elsewhere  PASV names another host than the one the client reached
  epsv-only       PASV is refused, EPSV works
  empty-dir       LIST sends no line
  no-files        LIST is answered "550 No files found"
  odd-listing     LIST sends lines of many forms, some unreadable
  mlsd            FEAT offers MLSD, whose facts differ from what LIST says
  eprt-only       PORT is refused, EPRT works
  tls-reuse       (with CERT and KEY) a data connection that does not resume
                  the control connection's TLS session is refused, as
                  servers that guard against stolen data connections do
  late-tickets    (with CERT and KEY) a busy server: it finishes the TLS
                  handshake of a STOR's data connection, which sends the
                  session tickets, only after a pause in which the client
                  has written everything; RETR sends back what STOR stored
"""
import select
import socket
import ssl
import sys
import threading
import time

SCENARIO = sys.argv[1]
TLS = None
if len(sys.argv) > 3:
    TLS = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    TLS.load_cert_chain(sys.argv[2], sys.argv[3])

ODD_LISTING = (
    "total 5\r\n"
    "drwxr-xr-x   2 user group 4096 Jan 01 12:00 .\r\n"
    "drwxr-xr-x   2 user group 4096 Jan 01 12:00 ..\r\n"
    "-rw-r--r--   1 user group 1024 Jan 01 12:00 Title.GIF\r\n"
    "this line means nothing\r\n"
    "01-31-20  09:15PM       <DIR>          old stuff\r\n"
    "lrwxrwxrwx   1 user group   11 Feb  2  2020 link.htm -> page.htm\r\n"
    "dr-xr-xr-x   2 user group    0 Feb  2  2020 sealed\r\n"
    "01-31-20  09:15PM              77 notes.txt\r\n"
)

# A name that starts with a blank is lost among the columns of a LIST line;
# MLSD keeps it.
MLSD_LISTING = (
    "type=cdir;modify=20200101120000; .\r\n"
    "type=pdir;modify=20200101120000; ..\r\n"
    "type=dir;modify=20200101120000; pictures\r\n"
    "type=file;size=1024;modify=20200101120000; Title.GIF\r\n"
    "type=file;size=5;  lead.htm\r\n"
    "type=OS.unix=chr-13/29; tty\r\n"
)


class Session:
    def __init__(self, conn):
        self.conn = conn
        self.file = conn.makefile("rb")
        self.listener = None
        self.active = None  # the client's address after PORT
        self.stored = 0     # files stored in this session
        self.last = b"x" * 10000  # what RETR sends

    def reply(self, text):
        self.conn.sendall((text + "\r\n").encode())

    def open_passive(self, shown_host):
        self.active = None
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        port = self.listener.getsockname()[1]
        return "227 Entering Passive Mode (%s,%d,%d)" % (shown_host.replace(".", ","), port // 256, port % 256)

    def data(self, late=False):
        if self.active:
            conn = socket.create_connection(self.active, timeout=5)
        else:
            self.listener.settimeout(5)
            conn, _ = self.listener.accept()
            self.listener.close()
        if TLS and late:
            return late_handshake(conn)
        if TLS:
            conn = TLS.wrap_socket(conn, server_side=True)
        return conn

    def refused_data(self, conn):
        """Closes a data connection that did not resume the session; True then."""
        if SCENARIO != "tls-reuse" or conn.session_reused:
            return False
        conn.close()
        self.reply("522 SSL connection failed: session reuse required")
        return True

    def run(self):
        self.reply("220 scripted server")
        while True:
            line = self.file.readline()
            if not line:
                return
            words = line.decode().rstrip("\r\n").split(" ", 1)
            command = words[0].upper()
            argument = words[1] if len(words) > 1 else ""
            if not self.handle(command, argument):
                return

    def handle(self, command, argument):
        if command == "AUTH" and TLS:
            self.reply("234 AUTH TLS ok")
            self.conn = TLS.wrap_socket(self.conn, server_side=True)
            self.file = self.conn.makefile("rb")
        elif command in ("PBSZ", "PROT") and TLS:
            self.reply("200 ok")
        elif command == "USER":
            self.reply("331 password please")
        elif command == "PASS":
            self.reply("530 Login incorrect." if SCENARIO == "refuse-login" else "230 welcome")
        elif command == "FEAT":
            mlsd = " MLSD\r\n" if SCENARIO == "mlsd" else ""
            self.reply("211-Features:\r\n UTF8\r\n" + mlsd + "211 End")
        elif command == "PWD":
            self.reply('257 "/www" is the current directory')
        elif command in ("CWD", "CDUP", "TYPE"):
            self.reply("250 ok" if command != "TYPE" else "200 ok")
        elif command == "PASV":
            if SCENARIO == "epsv-only":
                self.reply("502 PASV not implemented")
            else:
                self.reply(self.open_passive("10.255.255.1" if SCENARIO == "pasv-elsewhere" else "127.0.0.1"))
        elif command == "PORT" and SCENARIO == "eprt-only":
            self.reply("500 PORT not understood")
        elif command == "EPRT":
            fields = argument.split(argument[0])
            self.active = (fields[2], int(fields[3]))
            self.reply("200 EPRT ok")
        elif command == "PORT":
            numbers = [int(n) for n in argument.split(",")]
            self.active = (".".join(map(str, numbers[:4])), numbers[4] * 256 + numbers[5])
            self.reply("200 PORT ok")
        elif command == "EPSV":
            self.open_passive("127.0.0.1")
            self.reply("229 Entering Extended Passive Mode (|||%d|)" % self.listener.getsockname()[1])
        elif command in ("LIST", "MLSD"):
            return self.listing(command)
        elif command == "STOR":
            self.reply("150 send it")
            conn = self.data(late=SCENARIO == "late-tickets")
            if self.refused_data(conn):
                return True
            received = []
            while True:
                block = conn.recv(65536)
                if not block:
                    break
                received.append(block)
            conn.close()
            if SCENARIO == "late-tickets":
                self.last = b"".join(received)
            self.stored += 1
            refused = SCENARIO == "stor-fails" or (SCENARIO == "second-stor-fails" and self.stored > 1)
            self.reply("552 Quota exceeded." if refused else "226 stored")
        elif command == "RETR":
            self.reply("150 here it comes")
            conn = self.data()
            conn.sendall(self.last)
            conn.close()
            self.reply("426 Connection closed; transfer aborted." if SCENARIO == "retr-breaks" else "226 sent")
        elif command == "QUIT":
            self.reply("221 bye")
            return False
        else:
            self.reply("502 not implemented")
        return True

    def listing(self, command):
        if SCENARIO == "stall":
            threading.Event().wait()  # never answers; the client's time-out ends it
        if SCENARIO == "no-files":
            self.reply("550 No files found")
            return True
        self.reply("150 listing")
        conn = self.data()
        if self.refused_data(conn):
            return True
        if command == "MLSD":
            conn.sendall(MLSD_LISTING.encode())
        elif SCENARIO == "mlsd":
            conn.sendall(b"-rw-r--r-- 1 user group 5 Jan 01 12:00 wrong.htm\r\n")
        elif SCENARIO == "odd-listing":
            conn.sendall(ODD_LISTING.encode())
        elif SCENARIO != "empty-dir":
            conn.sendall(b"-rw-r--r-- 1 user group 5 Jan 01 12:00 page.htm\r\n")
        conn.close()
        self.reply("226 done")
        return True


def late_handshake(conn):
    """Answers the client's hello at once, then pauses before it reads the
    client's last handshake message and sends its session tickets."""
    hello = 0
    while True:  # the whole hello record, so one step answers it
        select.select([conn], [], [], 5)
        head = conn.recv(5, socket.MSG_PEEK)
        if not head:
            raise OSError("the client left before its hello")
        if len(head) == 5:
            hello = 5 + int.from_bytes(head[3:5], "big")
            if len(conn.recv(hello, socket.MSG_PEEK)) == hello:
                break
        time.sleep(0.01)
    tls = TLS.wrap_socket(conn, server_side=True, do_handshake_on_connect=False)
    tls.setblocking(False)
    try:
        tls.do_handshake()
    except ssl.SSLWantReadError:
        pass
    time.sleep(0.25)
    tls.setblocking(True)
    tls.settimeout(5)
    tls.do_handshake()
    return tls


def serve(conn):
    try:
        Session(conn).run()
    except OSError:
        pass
    finally:
        conn.close()


def main():
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(5)
    print(server.getsockname()[1], flush=True)

    def accept_loop():
        while True:
            conn, _ = server.accept()
            threading.Thread(target=serve, args=(conn,), daemon=True).start()

    threading.Thread(target=accept_loop, daemon=True).start()
    sys.stdin.read()


if __name__ == "__main__":
    main()
