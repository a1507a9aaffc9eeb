"""The README's animated picture: GIFs from scripts/animation.py decode back
to their frames (a small GIF reader here does the decoding)."""
import os
import random
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import animation  # noqa: E402  (scripts/animation.py)


def unlzw(data, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    pos, bits, nbits, out = 0, 0, 0, []
    table, size, prev = None, min_size + 1, None

    def reset():
        return [[i] for i in range(clear)] + [None, None]

    table = reset()
    while True:
        while nbits < size:
            bits |= data[pos] << nbits
            pos += 1
            nbits += 8
        code = bits & ((1 << size) - 1)
        bits >>= size
        nbits -= size
        if code == clear:
            table, size, prev = reset(), min_size + 1, None
            continue
        if code == end:
            return out
        if code < len(table):
            entry = table[code]
            if prev is not None:
                table.append(prev + [entry[0]])
        else:
            entry = prev + [prev[0]]
            table.append(entry)
        out.extend(entry)
        prev = entry
        if len(table) == 1 << size and size < 12:
            size += 1


def read_gif(path):
    """Frames as lists of palette colours, after the frames below them."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:6] == b"GIF89a"
    width, height, flags = struct.unpack("<HHB", data[6:11])
    pos = 13
    palette = [tuple(data[pos + 3 * i:pos + 3 * i + 3]) for i in range(2 << (flags & 7))]
    pos += 3 * len(palette)
    canvas, frames, transparent = [None] * (width * height), [], None
    while data[pos] != 0x3B:
        if data[pos] == 0x21:
            if data[pos + 1] == 0xF9:
                transparent = data[pos + 6] if data[pos + 3] & 1 else None
            pos += 2
            while data[pos]:
                pos += data[pos] + 1
            pos += 1
            continue
        assert data[pos] == 0x2C
        x0, y0, w, h, _ = struct.unpack("<HHHHB", data[pos + 1:pos + 10])
        min_size, pos = data[pos + 10], pos + 11
        body = bytearray()
        while data[pos]:
            body += data[pos + 1:pos + 1 + data[pos]]
            pos += data[pos] + 1
        pos += 1
        indices = unlzw(body, min_size)
        assert len(indices) == w * h, (len(indices), w * h)
        for i, index in enumerate(indices):
            if index != transparent:
                canvas[(y0 + i // w) * width + x0 + i % w] = palette[index]
        frames.append(list(canvas))
    return width, height, frames


class Animation(unittest.TestCase):
    def test_a_nearly_black_frame_is_folded_into_the_one_before(self):
        lit, dark = [(200, 100, 50)] * 100, [(0, 0, 0)] * 95 + [(255, 255, 255)] * 5
        kept = animation.without_black_frames([(10, 10, lit, 0.5), (10, 10, dark, 1.0), (10, 10, lit, 0.3)])
        self.assertEqual([(f[2][0], f[3]) for f in kept], [((200, 100, 50), 1.5), ((200, 100, 50), 0.3)])

    def test_the_readmes_animation_has_no_black_frame(self):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "screenshots",
                            "playthrough.gif")
        _, _, frames = read_gif(path)
        black = [i for i, f in enumerate(frames) if animation.mostly_black(f)]
        self.assertEqual(black, [])

    def test_frames_come_back_from_the_gif(self):
        rng = random.Random(7)
        w, h = 97, 61   # odd sizes; enough pixels to fill the code table more than once
        colours = [(rng.randrange(0, 256, 8), rng.randrange(0, 256, 8), rng.randrange(0, 256, 8)) for _ in range(40)]
        first = [colours[rng.randrange(40)] for _ in range(w * h)]
        second = list(first)
        for i in range(200, 900):
            second[i] = colours[(i // 7) % 40]   # a changed band
        third = list(second)                     # nothing changed
        path = os.path.join(os.environ.get("TMPDIR", "/tmp"), "tarvelle-animation-test-%d.gif" % os.getpid())
        self.addCleanup(lambda: os.path.exists(path) and os.remove(path))
        animation.write_gif(path, [(w, h, f, 0.5) for f in (first, second, third)])
        gw, gh, frames = read_gif(path)
        self.assertEqual((gw, gh, len(frames)), (w, h, 3))
        for want, got in zip((first, second, third), frames):
            # 40 colours fit the palette: each comes back within its 5-bit step.
            for a, b in zip(want, got):
                self.assertTrue(all(abs(x - y) <= 8 for x, y in zip(a, b)), (a, b))


if __name__ == "__main__":
    unittest.main(verbosity=2)
