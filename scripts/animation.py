#!/usr/bin/env python3
"""Makes an animated GIF from PNG frames (8-bit RGBA, as the headless
driver's `shot` writes them), read through libpng (the tests' png_read).

    scripts/animation.py OUT.gif FRAME.png[:SECONDS] ...

One palette of 255 colours for the whole picture (median cut over all
frames); each frame after the first stores only the rectangle that changed,
with unchanged pixels transparent, so the still parts of a playthrough cost
next to nothing. A frame that is nearly all black (a shot that fell in
the dark middle of a scene change's fade) is left out, and the frame
before it is shown for its time as well.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "harness"))
import png_read  # noqa: E402

TRANSPARENT = 255  # palette index of "as the frame before"


def read_png(path):
    """(width, height, pixels) with pixels a list of (r, g, b) tuples, top
    row first."""
    width, height, data = png_read.rgba(path)
    return width, height, list(zip(data[0::4], data[1::4], data[2::4]))


def key(rgb):
    """The colour reduced to 5 bits a channel."""
    r, g, b = rgb
    return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)


def median_cut(histogram, colours):
    """Up to `colours` representative colours of {15-bit key: count}."""
    boxes = [[(k >> 10, (k >> 5) & 31, k & 31, n) for k, n in histogram.items()]]
    while len(boxes) < colours:
        # Split the box with the widest channel range (by pixel count).
        best, best_score, best_channel = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for ch in range(3):
                lo, hi = min(c[ch] for c in box), max(c[ch] for c in box)
                score = (hi - lo) * sum(c[3] for c in box)
                if score > best_score:
                    best, best_score, best_channel = i, score, ch
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda c: c[best_channel])
        total, half, run = sum(c[3] for c in box), 0, 0
        for cut in range(1, len(box)):
            run += box[cut - 1][3]
            if run * 2 >= total:
                half = cut
                break
        half = half or len(box) // 2
        boxes += [box[:half], box[half:]]
    palette = []
    for box in boxes:
        n = sum(c[3] for c in box)
        palette.append(tuple(int(sum(c[ch] * c[3] for c in box) / n * 255 / 31 + 0.5) for ch in range(3)))
    return palette


def nearest(palette, rgb):
    r, g, b = rgb
    return min(range(len(palette)), key=lambda i: (palette[i][0] - r) ** 2 * 3 + (palette[i][1] - g) ** 2 * 4
               + (palette[i][2] - b) ** 2 * 2)


def lzw(indices, min_code_size=8):
    """GIF's LZW of a list of palette indices, as the data sub-blocks."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 255)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    size, next_code = min_code_size + 1, end + 1
    emit(clear, size)
    run = ()
    for index in indices:
        grown = run + (index,)
        if grown in table:
            run = grown
            continue
        emit(table[run], size)
        if next_code < 4096:
            table[grown] = next_code
            if next_code == 1 << size and size < 12:
                size += 1
            next_code += 1
        else:
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size, next_code = min_code_size + 1, end + 1
        run = (index,)
    if run:
        emit(table[run], size)
        # A decoder adds an entry for this code too, and may widen its codes
        # before it reads the end code.
        if next_code < 4096 and next_code == 1 << size and size < 12:
            size += 1
    emit(end, size)
    if nbits:
        out.append(bits & 255)
    blocks = bytearray([min_code_size])
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b"\x00")


def write_gif(path, frames):
    """frames: [(width, height, pixels, seconds)], all of one size."""
    width, height = frames[0][0], frames[0][1]
    histogram = {}
    for _, _, pixels, _ in frames:
        for rgb in pixels:
            k = key(rgb)
            histogram[k] = histogram.get(k, 0) + 1
    palette = median_cut(histogram, 255)
    lookup = {}
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)  # global table of 256 entries
    for i in range(256):
        out += bytes(palette[i] if i < len(palette) else (0, 0, 0))
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    previous = None
    for w, h, pixels, seconds in frames:
        if (w, h) != (width, height):
            raise ValueError("every frame must be %dx%d" % (width, height))
        indices = []
        for rgb in pixels:
            k = key(rgb)
            if k not in lookup:
                lookup[k] = nearest(palette, ((k >> 10) * 255 // 31, ((k >> 5) & 31) * 255 // 31, (k & 31) * 255 // 31))
            indices.append(lookup[k])
        x0, y0, x1, y1 = 0, 0, width - 1, height - 1
        data = indices
        if previous is not None:
            changed = [i for i in range(len(indices)) if indices[i] != previous[i]]
            if changed:
                ys = [i // width for i in (changed[0], changed[-1])]
                xs = [i % width for i in changed]
                x0, x1, y0, y1 = min(xs), max(xs), ys[0], ys[1]
            else:
                x0 = x1 = y0 = y1 = 0
            data = [indices[y * width + x] if indices[y * width + x] != previous[y * width + x] else TRANSPARENT
                    for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
        delay = max(2, int(round(seconds * 100)))
        # Graphic control: keep the frame below, index 255 transparent.
        out += b"\x21\xF9\x04" + bytes([0x05]) + struct.pack("<H", delay) + bytes([TRANSPARENT, 0])
        out += b"\x2C" + struct.pack("<HHHHB", x0, y0, x1 - x0 + 1, y1 - y0 + 1, 0)
        out += lzw(data)
        previous = indices
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(out)


def mostly_black(pixels, share=0.9):
    """Whether more than `share` of the pixels are near black."""
    dark = sum(1 for r, g, b in pixels if r < 24 and g < 24 and b < 24)
    return dark > share * len(pixels)


def without_black_frames(frames):
    """The frames with the nearly black ones folded into the frame before."""
    kept = []
    for w, h, pixels, seconds in frames:
        if kept and mostly_black(pixels):
            pw, ph, pp, ps = kept[-1]
            kept[-1] = (pw, ph, pp, ps + seconds)
        else:
            kept.append((w, h, pixels, seconds))
    return kept


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    frames = []
    for arg in argv[2:]:
        name, _, seconds = arg.partition(":")
        w, h, pixels = read_png(name)
        frames.append((w, h, pixels, float(seconds or 0.5)))
    frames = without_black_frames(frames)
    write_gif(argv[1], frames)
    print("%s: %d frames, %d bytes" % (argv[1], len(frames), os.path.getsize(argv[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
