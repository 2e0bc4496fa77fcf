# A screenshot as RGB pixels, with the colour searches the tests use to find panes and painted lines.
import re


def rgb_of_tcolor(value):
    """A colour value 0x00BBGGRR (red in the low byte) as an (r, g, b) tuple."""
    return value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF


class ScreenImage:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels  # width * height * 3 bytes, row by row

    @classmethod
    def from_ppm(cls, data):
        # Binary PPM: "P6", width, height and maximum value as text (comments allowed), one blank, then the pixels.
        header = re.match(rb"P6(?:\s+|#[^\n]*\n)*(\d+)(?:\s+|#[^\n]*\n)+(\d+)(?:\s+|#[^\n]*\n)+(\d+)\s", data)
        if not header or header.group(3) != b"255":
            raise AssertionError("the screenshot is not an 8-bit binary PPM image")
        width, height = int(header.group(1)), int(header.group(2))
        pixels = data[header.end():header.end() + width * height * 3]
        if len(pixels) != width * height * 3:
            raise AssertionError("the screenshot is cut short")
        return cls(width, height, pixels)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.pixels[at:at + 3])

    def find_first(self, colour, left, top, right, bottom):
        """The first (x, y) of the colour inside the box, row by row, or None."""
        return self.find_block(colour, left, top, right, bottom, 1, 1)

    def find_block(self, colour, left, top, right, bottom, min_width, min_height):
        """The first (x, y) inside the box, row by row, that starts a run of the colour at least min_width
        pixels wide and min_height pixels high, or None."""
        wanted = bytes(colour)
        left, right = max(0, left), min(self.width, right)
        for y in range(max(0, top), min(self.height, bottom)):
            row_start = y * self.width * 3
            at = row_start + left * 3
            end = row_start + right * 3
            while True:
                at = self.pixels.find(wanted, at, end)
                if at < 0:
                    break
                if (at - row_start) % 3 == 0:
                    x = (at - row_start) // 3
                    if (self.run_right(colour, x, y) - x + 1 >= min_width
                            and self.run_down(colour, x, y) - y + 1 >= min_height):
                        return x, y
                at += 1
        return None

    def run_right(self, colour, x, y):
        """The last x of the run of the colour that starts at (x, y)."""
        while x + 1 < self.width and self.pixel(x + 1, y) == colour:
            x += 1
        return x

    def run_down(self, colour, x, y):
        """The last y of the run of the colour that starts at (x, y)."""
        while y + 1 < self.height and self.pixel(x, y + 1) == colour:
            y += 1
        return y

    def row_bands(self, predicate, top, bottom):
        """Runs of consecutive rows for which predicate(y) holds, as (first, last) pairs."""
        bands, start = [], None
        for y in range(top, bottom):
            if predicate(y):
                if start is None:
                    start = y
            elif start is not None:
                bands.append((start, y - 1))
                start = None
        if start is not None:
            bands.append((start, bottom - 1))
        return bands

    def row_has_ink(self, y, left, right, background):
        """True when a pixel of the row between left and right differs clearly from the background."""
        for x in range(left, right):
            r, g, b = self.pixel(x, y)
            if abs(r - background[0]) + abs(g - background[1]) + abs(b - background[2]) > 120:
                return True
        return False
