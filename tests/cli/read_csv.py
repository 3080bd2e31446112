#!/usr/bin/env python3
"""Reads a CSV file with Python's csv module and prints each record as a
JSON array, one a line, so that a test can check every field. Exits 1
when a line feed of the file is not part of a CR LF."""
import csv
import json
import sys

path = sys.argv[1]
raw = open(path, 'rb').read()
if raw.count(b'\n') != raw.count(b'\r\n'):
    print('a line feed without its carriage return')
    sys.exit(1)
with open(path, newline='', encoding='utf-8') as f:
    for record in csv.reader(f, dialect='excel'):
        print(json.dumps(record, ensure_ascii=False))
