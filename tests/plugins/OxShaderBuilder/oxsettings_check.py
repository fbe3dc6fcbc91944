"""Reads an editor settings file of the shader builder and prints its format
tag and its ten colour records, one line each, as hexadecimal bytes; fails
when the file is not 164 bytes long."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
if len(data) != 164:
    sys.exit("length %d" % len(data))
(tag,) = struct.unpack_from("<i", data, 0)
print(tag)
for entry in range(10):
    color_model, alpha, red, green, blue, fourth, reserved = struct.unpack_from("<iHHHHHH", data, 4 + 16 * entry)
    record = data[4 + 16 * entry : 20 + 16 * entry]
    print(" ".join("%02X" % byte for byte in record), color_model, alpha // 257, red // 257, green // 257, blue // 257)
