#!/usr/bin/env python3
"""Says what a screenshot shows, loosely, and fails when it is not what the smoke test expects.

Standard library only (the test machines have no image packages): a PNG reader for 8-bit
truecolour and truecolour-with-alpha pictures without interlacing, which is what the game writes.

  x11_smoke_png.py PNG [--region X0,Y0,X1,Y1]... [--min-colours N] [--max-dark-percent P]
                       [--min-white-percent P] [--max-white-percent P] [--pixel X,Y,R,G,B,TOLERANCE]...

Prints one line describing the picture (size; distinct colours, dark and white shares and the
mean colour of each region; the pixels asked about) and, for each failed expectation, a line
saying why; exit code 1 on a failure.
"""
import argparse
import struct
import sys
import zlib


def read_png(path, rows_wanted=None):
    """Width, height, channels and the rows (as bytes); only the first rows_wanted rows when given."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, header, idat = 8, None, []
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace != 0:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour_type}, interlace {interlace})")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height if rows_wanted is None else min(height, rows_wanted)):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, line, previous, channels)
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def unfilter(kind, line, previous, bpp):
    """Undoes one row's filter in place; one loop per filter type keeps a whole picture near a second."""
    n = len(line)
    if kind == 1:
        for i in range(bpp, n):
            line[i] = (line[i] + line[i - bpp]) & 0xFF
    elif kind == 2:
        line[:] = bytes((a + b) & 0xFF for a, b in zip(line, previous))
    elif kind == 3:
        for i in range(n):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + (left + previous[i]) // 2) & 0xFF
    elif kind == 4:
        for i in range(n):
            if i < bpp:
                line[i] = (line[i] + previous[i]) & 0xFF
                continue
            left, up, up_left = line[i - bpp], previous[i], previous[i - bpp]
            pa, pb, pc = abs(up - up_left), abs(left - up_left), abs(left + up - 2 * up_left)
            guess = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
            line[i] = (line[i] + guess) & 0xFF


def pixel(rows, channels, x, y):
    i = x * channels
    return tuple(rows[y][i:i + 3])


def summarise(rows, channels, x0, y0, x1, y1):
    """Distinct colours, dark and white shares (percent) and the mean colour of a box."""
    colours, dark, white, sums = set(), 0, 0, [0, 0, 0]
    for y in range(y0, y1):
        for x in range(x0, x1):
            c = pixel(rows, channels, x, y)
            colours.add(c)
            dark += max(c) < 24
            white += min(c) > 200
            for k in range(3):
                sums[k] += c[k]
    area = max(1, (x1 - x0) * (y1 - y0))
    return len(colours), 100.0 * dark / area, 100.0 * white / area, tuple(s // area for s in sums)


def numbers(text, count):
    values = [int(v) for v in text.split(",")]
    if len(values) != count:
        raise argparse.ArgumentTypeError(f"expected {count} comma-separated numbers, got {text!r}")
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("png")
    parser.add_argument("--region", type=lambda t: numbers(t, 4), action="append",
                        help="X0,Y0,X1,Y1 (X1, Y1 excluded); the limits below hold in each region given")
    parser.add_argument("--min-colours", type=int, default=0)
    parser.add_argument("--max-dark-percent", type=float, default=100.0)
    parser.add_argument("--min-white-percent", type=float, default=0.0)
    parser.add_argument("--max-white-percent", type=float, default=100.0)
    parser.add_argument("--pixel", type=lambda t: numbers(t, 6), action="append", default=[],
                        help="X,Y,R,G,B,TOLERANCE: that pixel is within TOLERANCE of R,G,B on each channel")
    args = parser.parse_args()

    # Without a region, a check of single pixels reads nothing else; with neither, the whole picture.
    regions = args.region or ([] if args.pixel else [[0, 0, 1 << 30, 1 << 30]])
    rows_wanted = max([r[3] for r in regions] + [p[1] + 1 for p in args.pixel])
    try:
        width, height, channels, rows = read_png(args.png, rows_wanted)
    except (OSError, ValueError, zlib.error) as e:
        print(f"{args.png}: unreadable ({e})")
        return 1

    described, failures = [f"{args.png}: {width}x{height}"], []
    for x0, y0, x1, y1 in regions:
        x0, x1 = max(0, x0), min(width, x1)
        y0, y1 = max(0, y0), min(len(rows), y1)
        where = f"region {x0},{y0}-{x1},{y1}"
        colours, dark, white, mean = summarise(rows, channels, x0, y0, x1, y1)
        described.append(f"{where}: {colours} colours, {dark:.0f}% dark, {white:.0f}% white, mean colour {mean}")
        if colours < args.min_colours:
            failures.append(f"{where}: only {colours} distinct colours (want at least {args.min_colours})")
        if dark > args.max_dark_percent:
            failures.append(f"{where}: {dark:.0f}% dark (want at most {args.max_dark_percent:g}%)")
        if not args.min_white_percent <= white <= args.max_white_percent:
            failures.append(f"{where}: {white:.1f}% white "
                            f"(want {args.min_white_percent:g}% to {args.max_white_percent:g}%)")
    for x, y, r, g, b, tolerance in args.pixel:
        if not (0 <= x < width and 0 <= y < len(rows)):
            failures.append(f"pixel {x},{y} lies outside the picture")
            continue
        seen = pixel(rows, channels, x, y)
        described.append(f"pixel {x},{y} {seen}")
        if any(abs(s - w) > tolerance for s, w in zip(seen, (r, g, b))):
            failures.append(f"pixel {x},{y} is {seen}, want ({r}, {g}, {b}) give or take {tolerance}")
    print("; ".join(described))
    for f in failures:
        print(f"  {f}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
