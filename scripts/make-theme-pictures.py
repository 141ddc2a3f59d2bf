#!/usr/bin/python3
# Draws the pictures of the shipped skins in themes/ (each skin's folder: background.png and its title-button
# glyphs). Run once when a picture changes; the PNGs are kept in the repository.
import math
import os

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "themes")


def gradient(size, top, bottom):
    width, height = size
    picture = Image.new("RGB", size)
    draw = ImageDraw.Draw(picture)
    for y in range(height):
        t = y / (height - 1)
        draw.line([(0, y), (width, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return picture


def ember():
    picture = gradient((480, 300), (0x5A, 0x0E, 0x08), (0xE0, 0x6A, 0x1A))
    glow = Image.new("RGB", picture.size)
    draw = ImageDraw.Draw(glow)
    for r, colour in ((120, (0x90, 0x38, 0x10)), (80, (0xD0, 0x70, 0x20)), (46, (0xFF, 0xC0, 0x50))):
        draw.ellipse([360 - r, 200 - r, 360 + r, 200 + r], fill=colour)
    mask = Image.new("L", picture.size, 0)
    ImageDraw.Draw(mask).ellipse([240, 80, 480, 320], fill=150)
    picture = Image.composite(glow, picture, mask.filter(ImageFilter.GaussianBlur(30)))
    return picture


def glacier():
    picture = gradient((480, 300), (0x14, 0x2E, 0x4C), (0x4E, 0x8A, 0xC0))
    draw = ImageDraw.Draw(picture)
    for k, colour in enumerate(((0x3E, 0x6C, 0x9C), (0x32, 0x5E, 0x8E), (0x26, 0x4E, 0x7C))):
        x = 60 + k * 140
        peak = (x + 90, 120 + k * 30)
        draw.polygon([(x, 300), peak, (x + 200, 300)], fill=colour)
        draw.polygon([peak, (peak[0] - 24, peak[1] + 40), (peak[0] + 26, peak[1] + 36)],
                     fill=(0xE6, 0xF4, 0xFF))
    return picture


def meadow():
    picture = gradient((360, 240), (0x7C, 0xC0, 0xE8), (0xC8, 0xE8, 0xF0))
    draw = ImageDraw.Draw(picture)
    for base, amplitude, colour in ((150, 22, (0x6C, 0xB0, 0x4C)), (185, 16, (0x4A, 0x8C, 0x3A)),
                                    (215, 10, (0x2F, 0x5D, 0x34))):
        points = [(x, base - amplitude * math.sin(x / 50 + base)) for x in range(0, 361, 6)]
        draw.polygon(points + [(360, 240), (0, 240)], fill=colour)
    draw.ellipse([270, 24, 318, 72], fill=(0xFF, 0xF0, 0xA0))
    return picture


def glyph(size, colour, draw_glyph):
    picture = Image.new("RGBA", (size[0] * 4, size[1] * 4), (0, 0, 0, 0))
    draw_glyph(ImageDraw.Draw(picture), colour)
    return picture.resize(size, Image.LANCZOS)


def minimize(draw, colour):
    draw.rounded_rectangle([36, 44, 68, 54], radius=5, fill=colour)


def close(draw, colour):
    draw.line([(60, 14), (92, 58)], fill=colour, width=10)
    draw.line([(92, 14), (60, 58)], fill=colour, width=10)


SKINS = {
    "ember": (ember, (0xFF, 0xD2, 0x7A, 255)),
    "glacier": (glacier, (0xE6, 0xF4, 0xFF, 255)),
    "meadow": (meadow, (0xF4, 0xFF, 0xE0, 255)),
}

for name, (background, colour) in SKINS.items():
    folder = os.path.join(HERE, name)
    os.makedirs(folder, exist_ok=True)
    background().save(os.path.join(folder, "background.png"), optimize=True)
    glyph((26, 18), colour, minimize).save(os.path.join(folder, "minimize.png"), optimize=True)
    glyph((38, 18), colour, close).save(os.path.join(folder, "close.png"), optimize=True)
