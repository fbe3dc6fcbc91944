"""Prints the format and the size of an image file as PIL reads it: "TIFF 64 64"."""
import sys

from PIL import Image

with Image.open(sys.argv[1]) as image:
    print(image.format, image.size[0], image.size[1])
