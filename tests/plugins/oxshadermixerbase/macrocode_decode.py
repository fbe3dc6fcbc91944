#!/usr/bin/env python3
"""Decodes the "Code" value of a stored macro brick by its documented
transform: Base64, then each byte XOR-ed with the repeating ASCII key
"NuvoraLocalKey01". Prints the bytes in hexadecimal."""
import base64
import sys

KEY = b"NuvoraLocalKey01"
data = base64.b64decode(sys.argv[1], validate=True)
print(bytes(b ^ KEY[i % len(KEY)] for i, b in enumerate(data)).hex())
