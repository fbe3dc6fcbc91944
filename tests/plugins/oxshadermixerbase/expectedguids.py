#!/usr/bin/env python3
"""Writes the 128-bit value of every GUID text of the registration table.

Reads the table (class, kind, GUID text per line, '#' starts a comment) and
writes one line per row: class, kind, and the value as 32 lower-case hex
digits, as Python's uuid module reads the text.
"""
import sys
import uuid


def main(table_path, output_path):
    lines = []
    with open(table_path, encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, kind, text = line.split()
            lines.append(f"{name} {kind} {uuid.UUID(text).hex}\n")
    with open(output_path, "w", encoding="utf-8") as output:
        output.writelines(lines)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
