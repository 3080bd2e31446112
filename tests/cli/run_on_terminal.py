#!/usr/bin/env python3
"""Runs a command with its standard error on a pseudo-terminal and writes
what the terminal received to a file. Usage: run_on_terminal.py FILE COMMAND...
Exits with the command's exit code."""
import os
import pty
import subprocess
import sys

received_path, command = sys.argv[1], sys.argv[2:]
terminal, device = pty.openpty()
process = subprocess.Popen(command, stderr=device)
os.close(device)
received = b''
while True:
    try:
        chunk = os.read(terminal, 4096)
    except OSError:  # the command has closed its end
        break
    if not chunk:
        break
    received += chunk
with open(received_path, 'wb') as f:
    f.write(received)
sys.exit(process.wait())
