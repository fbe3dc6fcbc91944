"""Checks the class identifiers a plug-in printed against their table text.

Each line of the file given holds the table's identifier text and the
identifier the plug-in reported, separated by a blank. Exits 0 when every
pair names the same identifier.
"""
import sys
import uuid


def main(path):
    mismatches = []
    with open(path, encoding="utf-8") as pairs:
        for line in pairs:
            table, reported = line.split()
            if uuid.UUID(table) != uuid.UUID(reported):
                mismatches.append(line.strip())
    for line in mismatches:
        print("differs:", line)
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
