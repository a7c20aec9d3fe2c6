#!/usr/bin/env python3
"""Times `selvarine-cli receive` against a synthesizer peer written in Python.

The peer listens on a Unix socket and answers each System Exclusive request
after a fixed latency (2 ms unless --latency-ms says otherwise): the device
inquiry, the program, global data, scale and octave dump requests. It is written
from the message layouts alone, apart from the program's own protocol code, so
the figures hold for a peer of another language too.

Each run starts the command-line tool as its own process, waits for it and reads
its processor time from the kernel (wait4). The runs share a history of their own
in a temporary folder, which starts empty and takes two entries a receive, so the
figures do not depend on the user's history. Prints one line per run and the
medians:

    bench/receive_peer.py build-bench/selvarine-cli [--runs N] [--latency-ms MS]

--wrap runs the tool under another command for a profile, for example
--wrap "valgrind --tool=callgrind" (the figures then include that command).
"""

import argparse
import os
import shlex
import socket
import subprocess
import sys
import tempfile
import threading
import time

FAMILY = (0x01, 0x2C)
CHANNEL = 0


def pack(data):
    """Seven data bytes per group, their top bits gathered in the group's first byte."""
    out = bytearray()
    for start in range(0, len(data), 7):
        group = data[start:start + 7]
        out.append(sum(1 << j for j, byte in enumerate(group) if byte & 0x80))
        out.extend(byte & 0x7F for byte in group)
    return bytes(out)


def dump(function, prefix, body):
    return bytes([0xF0, 0x42, 0x30 | CHANNEL, 0x00, *FAMILY, function, *prefix]) + body + b"\xF7"


class Memory:
    def __init__(self):
        self.programs = [bytes((n * 37 + i * 11) & 0xFF for i in range(448)) for n in range(200)]
        self.global_data = bytes((i * 5) & 0xFF for i in range(96))
        self.scales = [bytes((s * 7 + i) & 0x7F for i in range(384)) for s in range(6)]
        self.octaves = [bytes((s * 3 + i) & 0x7F for i in range(36)) for s in range(6)]

    def answer(self, m):
        if len(m) == 6 and m[1] == 0x7E and m[3] == 0x06 and m[4] == 0x01:
            return bytes([0xF0, 0x7E, CHANNEL, 0x06, 0x02, 0x42, FAMILY[1], FAMILY[0], 0, 0, 1, 0, 0, 0, 0xF7])
        if len(m) < 8 or m[1] != 0x42 or (m[4], m[5]) != FAMILY:
            return None
        function = m[6]
        if function == 0x1C and len(m) == 10:
            number = m[7] | m[8] << 7
            if number >= 200:
                return dump(0x24, [], b"")
            return dump(0x4C, [m[7], m[8]], pack(self.programs[number]))
        if function == 0x0E:
            return dump(0x51, [], pack(self.global_data))
        if function == 0x14 and len(m) == 9 and m[7] < 6:
            return dump(0x44, [m[7]], self.scales[m[7]])
        if function == 0x15 and len(m) == 9 and m[7] < 6:
            return dump(0x45, [m[7]], self.octaves[m[7]])
        return None


def serve(listener, latency, stop):
    memory = Memory()
    while not stop.is_set():
        listener.settimeout(0.2)
        try:
            connection, _ = listener.accept()
        except socket.timeout:
            continue
        connection.settimeout(None)
        pending = bytearray()
        with connection:
            while True:
                data = connection.recv(4096)
                if not data:
                    break
                pending.extend(data)
                while True:
                    start = pending.find(0xF0)
                    end = pending.find(0xF7, start + 1) if start >= 0 else -1
                    if end < 0:
                        if start < 0:
                            pending.clear()
                        break
                    message = bytes(pending[start:end + 1])
                    del pending[:end + 1]
                    reply = memory.answer(message)
                    if reply is not None:
                        time.sleep(latency)
                        connection.sendall(reply)


def run_cli(wrap, cli, socket_path, output, data_folder):
    environment = {key: value for key, value in os.environ.items() if not key.startswith("SELVARINE_")}
    environment["SELVARINE_MIDI_SOCKETS"] = socket_path
    environment["XDG_DATA_HOME"] = data_folder
    start = time.monotonic()
    process = subprocess.Popen([*wrap, cli, "receive", output, "--in", socket_path, "--out", socket_path],
                               env=environment, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0 or not os.path.exists(output):
        raise SystemExit(f"the receive failed (exit status {code})")
    return wall, usage.ru_utime, usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--latency-ms", type=float, default=2.0)
    parser.add_argument("--wrap", default="")
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        socket_path = os.path.join(folder, "peer.sock")
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(socket_path)
        listener.listen(1)
        stop = threading.Event()
        server = threading.Thread(target=serve, args=(listener, arguments.latency_ms / 1000.0, stop))
        server.start()
        shares = []
        try:
            for run in range(1, arguments.runs + 1):
                output = os.path.join(folder, f"received-{run}.slvrlib")
                wall, user, system = run_cli(shlex.split(arguments.wrap), arguments.cli, socket_path, output,
                                             os.path.join(folder, "data"))
                share = (user + system) / wall
                shares.append((share, wall, user, system))
                print(f"receive run {run}: wall {wall * 1000:.0f} ms, user {user * 1000:.1f} ms, "
                      f"system {system * 1000:.1f} ms, processor share {share * 100:.2f} %")
        finally:
            stop.set()
            server.join()
            listener.close()
    def median(values):
        return sorted(values)[len(values) // 2]

    load = " ".join(open("/proc/loadavg").read().split()[:3])
    print(f"receive medians of {len(shares)} (Python peer, {arguments.latency_ms:g} ms latency): "
          f"wall {median([s[1] for s in shares]) * 1000:.0f} ms, "
          f"user {median([s[2] for s in shares]) * 1000:.1f} ms, "
          f"system {median([s[3] for s in shares]) * 1000:.1f} ms, "
          f"processor share {median([s[0] for s in shares]) * 100:.2f} % "
          f"(min {min(s[0] for s in shares) * 100:.2f} %, max {max(s[0] for s in shares) * 100:.2f} %); "
          f"load average {load}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
