"""Runs `morvo --headless` from outside and checks what a player or a script would see: the intro, the
game scene 2.5 s later, screenshots that are drawn pictures, and a trace of one JSON object a line."""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def png_pixels(path):
    """Decodes an 8-bit RGB/RGBA non-interlaced PNG (what SDL_image writes) into rows of pixel tuples."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8, "unexpected bit depth"
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        filt, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def check_drawn(path):
    width, height, rows = png_pixels(path)
    assert (width, height) == (540, 960), f"{path}: size {width}x{height}"
    colours = {px for row in rows[::8] for px in row[::8]}
    assert len(colours) > 50, f"{path}: only {len(colours)} colours, not a drawn scene"


def main(morvo):
    with tempfile.TemporaryDirectory() as tmp:
        trace = os.path.join(tmp, "trace.jsonl")
        intro, game = os.path.join(tmp, "intro.png"), os.path.join(tmp, "game.png")
        subprocess.run([morvo, "--headless", "--frames", "90", "--seed", "3", "--data-dir", os.path.join(tmp, "data"),
                        "--screenshot", f"30:{intro}", "--screenshot", f"88:{game}", "--trace", trace],
                       check=True, timeout=60)
        events = [json.loads(line) for line in open(trace)]
        assert all("frame" in e and "event" in e for e in events)
        scenes = [(e["frame"], e["scene"]) for e in events if e["event"] == "scene_loaded"]
        assert [s for _, s in scenes] == ["intro", "game"], scenes
        # 2.5 s at 30 frames a second after the intro's first frame, plus the frames of the load.
        assert 75 <= scenes[1][0] <= 80, scenes
        check_drawn(intro)
        check_drawn(game)
        # A bound of frames is a bound, and a script's quit ends earlier.
        script = os.path.join(tmp, "quit.txt")
        with open(script, "w") as f:
            f.write("5 quit\n")
        quick = os.path.join(tmp, "quick.jsonl")
        subprocess.run([morvo, "--headless", "--frames", "1000", "--script", script, "--trace", quick,
                        "--data-dir", os.path.join(tmp, "data")], check=True, timeout=60)
        assert all(json.loads(line)["frame"] <= 5 for line in open(quick))
        bad = subprocess.run([morvo, "--headless", "--frames", "x"], capture_output=True, timeout=60)
        assert bad.returncode == 2 and b"--frames" in bad.stderr
    print("headless run: ok")


if __name__ == "__main__":
    main(sys.argv[1])
