#!/usr/bin/env python3
"""Writes the style descriptions of the library's bitmap looks and draws
their images, into resources/qelstyles/ (a resource set of its own, linked by
the theme tests and the theme benchmark, not by the console):

  <PREFIX>IDX_Qel_OFFICE2007_STYLE   STYLE_XML  the Office 2007 look's four
                                                styles BLUE_, BLACK_, AQUA_
                                                and SILVER_
  <PREFIX>IDX_Qel_OFFICE2010_STYLE   STYLE_XML  the Office 2010 look's three
                                                styles BLUE_, SILVER_ and
                                                BLACK_ (see PALETTES_2010)
  <ID_PREFIX><image id>              PNG        every image the readers name,
                                                32 bits with alpha, but ...
  <ID_PREFIX>RB_BTN_GRPMENU_<...>    BITMAP     ... the six parts of the ribbon's
                                                group split buttons: 32-bit
                                                bitmaps with alpha, as their names
                                                sort before RB_BTN_GRP_<...> in
                                                upper case and after it in lower
                                                case (see check_name_order); the
                                                look reads a bitmap where it finds
                                                no PNG

A description is ANSI text in the library's tag format, its sections in the
order the look reads them. Each style has an image-id prefix of its own
(Q7B_, Q7K_, Q7A_, Q7S_), so the four share one module. The colours of a
style come from its palette below (one per style, after its name); the
sections hold what the look reads so far:

  VERSION  NUMBER 2007, TYPE 2, ID_PREFIX
  GLOBALS  the bar, caption, highlight and dialog colours and the tooltip
  MAINWND  caption colours, caption and frame borders (frames: active,
           inactive), caption buttons: backgrounds (highlighted, pressed)
           and glyphs of the normal and small sets (rows: normal, hot,
           pressed, inactive)
  MENU     menu colours, item background (normal, disabled), check, radio
           and pin marks (normal, disabled), highlight, show-all and scroll
           buttons (normal, highlighted), glyph colours
  BARS     bar, toolbar, menu bar, status bar and caption bar colours;
           gripper and tear-off strips; toolbar buttons (checked, hot,
           pressed, checked hot), menu bar items (highlighted, dropped),
           popup menu border and resize bar with its grips, status bar
           backgrounds (active, inactive), pane border and size grip,
           scroll bars per direction and set: track (normal, pressed),
           arrow button (normal, hot, pressed, disabled), thumb and thumb
           grip (normal, hot, pressed)
  EDIT     edit border and selection colours
  COMBO    combo colours; the drop button's colours and image (normal,
           hot, pressed, disabled)
  TASK     tasks pane gradients, both kinds of group, the scroll button
           (normal, hot, pressed, disabled)
  TABS     tab texts; the 3-D and flat tabs (inactive, active, hot) with
           their colour sets and border colours; the round and square
           tab markers
  HEADER   header gradients, borders and texts per state
  RIBBON   every element of the ribbon: category background (normal,
           highlighted), tabs (normal, hot, pressed and hot, active,
           active and hot), buttons of every kind (normal, hot, pressed,
           checked, checked and hot), launcher, check and radio marks,
           slider thumbs and zoom buttons (normal, hot, pressed,
           disabled), the application button (normal, hot, pressed), one
           frame for backgrounds, borders, progress parts and key tips;
           the context colour sets' images in seven hues (red ... violet)
  PLANNER, GRID, OUTLOOK, POPUP, SLIDER, CALCULATOR
           their colours; the outlook page button (normal, hot, pressed,
           checked), splitter and bar; the six slider thumbs and the
           calculator button (normal, hot, pressed, disabled)

A nine-grid image is a frame of the element per state, stacked top to
bottom; the description gives its RECT (one frame) and CORNERS.

With --fixtures the script writes tests/qel/themes/fixtures/ instead: small
descriptions for the theme tests, each a STYLE_XML resource named
FIX_<NAME> (fixtures.rc lists them). Their images, when a fixture has any,
are PNGs of solid rows by this rule, which the tests restate as literals:

  row r (from 0, top to bottom) of the n-th image of FIXTURE_IMAGES (from 1)
  is opaque RGB(8 * (n % 32), 16 * (r + 1), 0x60 + 0x10 * (n / 32)); an
  image has at most 15 rows, except that an image of bands (a fourth value,
  the band's height) gives every row of band b the colour of row b: at most
  15 bands

and BROKEN_IMAGES are images the look must survive (a cut PNG, 1-bit
bitmaps).

Nothing is taken from another source. Run from the repository root:
    python3 tools/glyphs/make_styles.py [--fixtures]
With --check it writes nothing and fails when a file of either set is not
what the script makes (CI runs it).
"""
import os
import struct
import sys

from imagefiles import png_bytes

STYLE_DIR = os.path.join("resources", "qelstyles")
FIXTURE_DIR = os.path.join("tests", "qel", "themes", "fixtures")

# ---------------------------------------------------------------------------
# Palettes: a few named colours per style; every other colour is mixed from
# them.


def mix(a, b, pct):
    """pct percent of a, the rest b, per channel (the library's MixColors)."""
    return tuple((a[i] * pct + b[i] * (100 - pct)) // 100 for i in range(3))


WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

PALETTES = {
    "BLUE_": {"face": (191, 219, 255), "light": (227, 239, 255), "dark": (101, 147, 207),
              "text": (21, 66, 139), "caption": (191, 219, 255), "caption_text": (62, 106, 170),
              "hot_light": (255, 244, 204), "hot_dark": (255, 214, 154), "border": (101, 147, 207),
              "id_prefix": "Q7B_"},
    "BLACK_": {"face": (83, 83, 83), "light": (200, 200, 200), "dark": (48, 48, 48),
               "text": (255, 255, 255), "caption": (69, 69, 69), "caption_text": (210, 210, 210),
               "hot_light": (255, 244, 204), "hot_dark": (255, 214, 154), "border": (76, 83, 92),
               "id_prefix": "Q7K_"},
    "AQUA_": {"face": (199, 230, 224), "light": (232, 246, 243), "dark": (96, 160, 150),
              "text": (30, 82, 76), "caption": (199, 230, 224), "caption_text": (50, 110, 100),
              "hot_light": (255, 244, 204), "hot_dark": (255, 214, 154), "border": (96, 160, 150),
              "id_prefix": "Q7A_"},
    "SILVER_": {"face": (208, 212, 221), "light": (237, 238, 242), "dark": (137, 140, 149),
                "text": (76, 83, 92), "caption": (208, 212, 221), "caption_text": (83, 83, 83),
                "hot_light": (255, 244, 204), "hot_dark": (255, 214, 154), "border": (137, 140, 149),
                "id_prefix": "Q7S_"},
}

# ---------------------------------------------------------------------------
# The tag text


def colour(c):
    return "%d, %d, %d" % tuple(c[:3]) if len(c) == 3 else "%d, %d, %d, %d" % tuple(c)


def render(items, depth=0):
    """Lines of (name, value) items; a value is text or a list of items."""
    lines = []
    pad = "\t" * depth
    for name, value in items:
        if isinstance(value, list):
            lines.append("%s<%s>" % (pad, name))
            lines.extend(render(value, depth + 1))
            lines.append("%s</%s>" % (pad, name))
        else:
            lines.append("%s<%s>%s</%s>" % (pad, name, value, name))
    return lines


def description_text(sections):
    return "\r\n".join(render([("STYLE", sections)])) + "\r\n"


# ---------------------------------------------------------------------------
# Images: each drawn per frame from the palette, kept by resource name.


def shade(c, pct):
    """c lightened (pct > 0, towards white) or darkened (pct < 0, towards black)."""
    return mix(WHITE, c, pct) if pct >= 0 else mix(BLACK, c, -pct)


def rounded_frame(w, h, top, bottom, edge, radius=2):
    """One w x h frame: a vertical gradient from top to bottom inside a
    one-pixel edge, its corners cut round by radius (alpha 0 outside)."""
    rows = []
    for y in range(h):
        t = y / max(1, h - 1)
        fill = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        row = []
        for x in range(w):
            dx = max(radius - x, x - (w - 1 - radius), 0)
            dy = max(radius - y, y - (h - 1 - radius), 0)
            if dx and dy and dx * dx + dy * dy > radius * radius:
                row.append((0, 0, 0, 0))
            elif x in (0, w - 1) or y in (0, h - 1) or (dx and dy and dx * dx + dy * dy >= (radius - 1) ** 2):
                row.append(edge + (255,))
            else:
                row.append(fill + (255,))
        rows.append(row)
    return rows


def glyph_frame(w, h, shape, ink):
    """One w x h glyph frame: the shape's pixels in ink, the rest clear."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            u, v = (x + 0.5) / w, (y + 0.5) / h
            row.append(ink + (255,) if shape(u, v) else (0, 0, 0, 0))
        rows.append(row)
    return rows


def shape_close(u, v):
    return 0.2 <= u <= 0.8 and 0.2 <= v <= 0.8 and (abs(u - v) < 0.11 or abs(u + v - 1) < 0.11)


def shape_restore(u, v):
    back = 0.38 <= u <= 0.8 and 0.2 <= v <= 0.62 and (v < 0.3 or u > 0.7)
    front = 0.2 <= u <= 0.62 and 0.38 <= v <= 0.8 and (v < 0.48 or v > 0.7 or u < 0.3 or u > 0.52)
    return back or front


def shape_maximize(u, v):
    return 0.2 <= u <= 0.8 and 0.2 <= v <= 0.8 and (v < 0.34 or v > 0.7 or u < 0.3 or u > 0.7)


def shape_minimize(u, v):
    return 0.2 <= u <= 0.8 and 0.62 <= v <= 0.76


def shape_help(u, v):
    ring = 0.3 <= ((u - 0.5) ** 2 + (v - 0.35) ** 2) ** 0.5 / 0.5 <= 0.55 and v < 0.45
    return ring or (0.44 <= u <= 0.56 and (0.45 <= v <= 0.62 or 0.72 <= v <= 0.84))


def shape_check(u, v):
    return (abs(v - (0.55 + (u - 0.25))) < 0.1 and 0.25 <= u <= 0.45) or \
           (abs(v - (0.75 - (u - 0.45) * 1.2)) < 0.1 and 0.45 <= u <= 0.8)


def shape_radio(u, v):
    return (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.2 ** 2


def shape_pin(u, v):
    return (0.3 <= u <= 0.7 and 0.2 <= v <= 0.35) or (0.45 <= u <= 0.55 and 0.35 <= v <= 0.85) or \
           (0.25 <= u <= 0.75 and 0.5 <= v <= 0.58)


def shape_vline(u, v):
    return 0.4 <= u <= 0.6


class ImageSet:
    """The images of one style: resource name -> PNG rows."""

    def __init__(self, id_prefix):
        self.id_prefix = id_prefix
        self.images = {}

    def add(self, image_id, frames):
        rows = [r for frame in frames for r in frame]
        self.images[self.id_prefix + image_id] = rows

    def renderer(self, image_id, w, h, frames, corners):
        """A nine-grid image of len(frames) frames of w x h; its description."""
        self.add(image_id, frames)
        return [("RECT", "0, 0, %d, %d" % (w, h)), ("CORNERS", "%d, %d, %d, %d" % corners)]

    def strip(self, image_id, w, h, frames):
        """An image list of one image w x h, its frames stacked as rows."""
        self.add(image_id, frames)
        return [("SIZE", "%d, %d" % (w, h))]


# ---------------------------------------------------------------------------
# The authored styles


def version_section(p):
    return ("VERSION", [("NUMBER", "2007"), ("TYPE", "2"), ("ID_PREFIX", p["id_prefix"])])


def globals_section(p):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]
    return ("GLOBALS", [
        ("BarText", colour(text)),
        ("BarFace", colour(face)),
        ("ActiveCaption", colour(p["caption"])),
        ("CaptionText", colour(p["caption_text"])),
        ("InactiveCaption", colour(mix(p["caption"], WHITE, 70))),
        ("InactiveCaptionText", colour(mix(p["caption_text"], WHITE, 60))),
        ("BarShadow", colour(mix(face, dark, 50))),
        ("BarDkShadow", colour(dark)),
        ("BarLight", colour(light)),
        ("BarHilite", colour(WHITE)),
        ("FloatToolBarBorder", colour(mix(dark, BLACK, 80))),
        ("HighlightGradientDark", colour(p["hot_dark"])),
        ("HighlightGradientLight", colour(p["hot_light"])),
        ("HighlightDnGradientDark", colour(mix(p["hot_dark"], (230, 140, 60), 60))),
        ("HighlightDnGradientLight", colour(p["hot_dark"])),
        ("HighlightCheckedGradientDark", colour(mix(p["hot_dark"], (230, 140, 60), 80))),
        ("HighlightCheckedGradientLight", colour(p["hot_light"])),
        ("PressedButtonBorder", colour(mix(p["border"], BLACK, 70))),
        ("Highlight", colour(mix(face, dark, 30))),
        ("HighlightText", colour(WHITE)),
        ("MenuShadowColor", colour(mix(dark, BLACK, 60))),
        ("DlgBackColor", colour(light)),
        ("DlgButtonsAreaColor", colour(face)),
        ("TOOLTIP", [("COLOR_FILL", colour(WHITE)), ("COLOR_FILLGRADIENT", colour(light)),
                     ("COLOR_TEXT", colour(mix(text, BLACK, 70))), ("COLOR_BORDER", colour(dark)),
                     ("ROUNDED_CORNERS", "TRUE")]),
    ])


def frame_states(p, w, h, states, radius=2):
    """Frames of a nine-grid, one per state: "active"/"normal" in the face
    colours, "inactive"/"disabled" paler, "hot" and "pressed" in the
    highlight colours."""
    face, light, dark = p["face"], p["light"], p["dark"]
    looks = {
        "active": (light, face, dark), "normal": (light, face, dark),
        "inactive": (shade(light, 40), shade(face, 40), shade(dark, 40)),
        "disabled": (shade(light, 50), shade(face, 50), shade(dark, 50)),
        "hot": (p["hot_light"], p["hot_dark"], p["border"]),
        "pressed": (p["hot_dark"], shade(p["hot_dark"], -20), shade(p["border"], -30)),
        "checked": (shade(p["hot_dark"], 30), p["hot_dark"], p["border"]),
        "checkedhot": (p["hot_dark"], shade(p["hot_dark"], -10), shade(p["border"], -20)),
        "highlighted": (WHITE, light, dark),
    }
    return [rounded_frame(w, h, *looks[s], radius=radius) for s in states]


def glyph_states(p, w, h, shape):
    """Caption glyph rows: normal, hot, pressed, inactive."""
    text = p["caption_text"]
    return [glyph_frame(w, h, shape, c) for c in (text, shade(text, -30), shade(text, -50), shade(text, 50))]


def mainwnd_section(p, imgs):
    caption = p["caption"]
    buttons = []
    for set_name, suffix, size, icon in (("NORMAL", "", (26, 20), (12, 12)), ("SMALL", "_S", (18, 16), (9, 9))):
        glyphs = []
        for name, shape in (("CLOSE", shape_close), ("RESTORE", shape_restore), ("MAXIMIZE", shape_maximize),
                            ("MINIMIZE", shape_minimize), ("HELP", shape_help)):
            imgs.add("SYS_BTN_%s%s" % (name, suffix), glyph_states(p, icon[0], icon[1], shape))
        item = [("ConstSize", "%d, %d" % size), ("IconSize", "%d, %d" % icon)]
        buttons.append((set_name, item + [("RECT", "0, 0, 18, 18"), ("CORNERS", "3, 3, 3, 3")]))
    imgs.add("SYS_BTN_BACK", frame_states(p, 18, 18, ("hot", "pressed"), 3))
    imgs.add("SYS_BTN_CLOSE_BACK", [rounded_frame(18, 18, (240, 150, 130), (200, 60, 40), (140, 40, 30), 3),
                                    rounded_frame(18, 18, (200, 60, 40), (160, 40, 30), (110, 30, 20), 3)])
    border = lambda image_id: imgs.renderer(image_id, 12, 30, frame_states(p, 12, 30, ("active", "inactive"), 4),
                                            (4, 4, 4, 4))
    return ("MAINWND", [
        ("CAPTION", [
            ("ActiveStart", colour(shade(caption, 40))), ("ActiveFinish", colour(caption)),
            ("InactiveStart", colour(shade(caption, 60))), ("InactiveFinish", colour(shade(caption, 30))),
            ("ActiveText", colour(p["caption_text"])), ("InactiveText", colour(shade(p["caption_text"], 40))),
            ("ActiveTitleText", colour(shade(p["caption_text"], -30))),
            ("InactiveTitleText", colour(shade(p["caption_text"], 30))),
            ("TextCenter", "TRUE"),
            ("BORDER", border("MAINBRD_CAPTION")),
            ("APP_BORDER", border("MAINBRD_APPCAPTION")),
            ("BUTTONS", buttons),
        ]),
        ("BORDER", border("MAINBRD")),
        ("BORDER_MDICHILD", border("MDICHILDBRD")),
        ("BORDER_DIALOG", border("DIALOGBRD")),
        ("MainClientArea", colour(shade(p["dark"], 20))),
    ])


def menu_section(p, imgs):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]
    return ("MENU", [
        ("Light", colour(shade(light, 50))),
        ("Rarely", colour(light)),
        ("Border", colour(dark)),
        ("Separator1", colour(shade(face, -15))),
        ("Separator2", colour(WHITE)),
        ("GroupBackground", colour(face)),
        ("GroupText", colour(text)),
        ("ItemBorder", colour(p["border"])),
        ("BorderSize", "1"),
        ("ItemBack", imgs.renderer("MENU_ITEM_BACK", 20, 20, frame_states(p, 20, 20, ("normal", "disabled")),
                                   (2, 2, 2, 2))),
        ("ItemCheck", imgs.strip("MENU_ITEM_MARKER_C", 16, 16,
                                 [glyph_frame(16, 16, shape_check, c) for c in (text, shade(text, 60))])),
        ("ItemRadio", imgs.strip("MENU_ITEM_MARKER_R", 16, 16,
                                 [glyph_frame(16, 16, shape_radio, c) for c in (text, shade(text, 60))])),
        ("ItemPin", imgs.strip("MENU_ITEM_PIN", 16, 16,
                               [glyph_frame(16, 16, shape_pin, c) for c in (text, shade(text, 60))])),
        ("ItemShowAll", imgs.renderer("MENU_ITEM_SHOWALL", 16, 12, frame_states(p, 16, 12, ("normal", "hot")),
                                      (2, 2, 2, 2))),
        ("Highlighted", imgs.renderer("MENU_BTN", 20, 20, frame_states(p, 20, 20, ("hot",)), (3, 3, 3, 3))),
        ("HighlightedDisabled", imgs.renderer("MENU_BTN_DISABLED", 20, 20, frame_states(p, 20, 20, ("disabled",)),
                                              (3, 3, 3, 3))),
        ("ButtonBorder", imgs.renderer("MENU_BTN_V_SEPARATOR", 4, 20,
                                       [glyph_frame(4, 20, shape_vline, p["border"])], (0, 2, 0, 2))),
        ("ScrollBtn_T", imgs.renderer("MENU_BTN_SCROLL_T", 16, 10, frame_states(p, 16, 10, ("normal", "hot")),
                                      (2, 2, 2, 2))),
        ("ScrollBtn_B", imgs.renderer("MENU_BTN_SCROLL_B", 16, 10, frame_states(p, 16, 10, ("normal", "hot")),
                                      (2, 2, 2, 2))),
        ("TextNormal", colour(text)),
        ("TextHighlighted", colour(shade(text, -30))),
        ("TextDisabled", colour(shade(text, 60))),
        ("COLORS", [("Black", colour(text)), ("Black2", colour(shade(text, -40))),
                    ("Gray", colour(shade(text, 50))), ("LtGray", colour(shade(text, 75))),
                    ("White", colour(WHITE)), ("DkGray", colour(shade(text, 25)))]),
    ])


def shape_dots(u, v):
    return (int(u * 4) + int(v * 4)) % 2 == 0 and (u * 4) % 1 < 0.5 and (v * 4) % 1 < 0.5


def shape_grip(u, v):
    return (u + v) > 1.0 and ((u * 3) % 1 < 0.5) and ((v * 3) % 1 < 0.5)


def shape_arrow(u, v):
    return abs(u - 0.5) <= (v - 0.3) * 0.8 and v <= 0.7


def bars_section(p, imgs):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]

    def nine(image_id, w, h, states, corners=(2, 2, 2, 2)):
        return imgs.renderer(image_id, w, h, frame_states(p, w, h, states), corners)

    scroll = []
    for direction, letter in (("HORZ", "H"), ("VERT", "V")):
        keys = []
        for n in (1, 2):
            keys += [
                ("BACK_%d" % n, nine("SB_%s_BACK_%d" % (letter, n), 16, 16, ("normal", "pressed"), (1, 1, 1, 1))),
                ("ITEM_%d" % n, nine("SB_%s_ITEM_%d" % (letter, n), 16, 16, ("normal", "hot", "pressed", "disabled"))),
                ("THUMB_BACK_%d" % n, nine("SB_%s_THUMB_BACK_%d" % (letter, n), 16, 16, ("normal", "hot", "pressed"))),
                ("THUMB_ICON_%d" % n, imgs.renderer("SB_%s_THUMB_ICON_%d" % (letter, n), 8, 8,
                                                    [glyph_frame(8, 8, shape_dots, c)
                                                     for c in (dark, shade(dark, -20), shade(dark, -40))],
                                                    (0, 0, 0, 0))),
            ]
        scroll.append((direction, keys))
    return ("BARS", [
        ("DEFAULT", [("Bkgnd", colour(face)), ("GradientLight", colour(light)), ("GradientDark", colour(face))]),
        ("TOOLBAR", [
            ("GradientLight", colour(light)), ("GradientDark", colour(face)),
            ("GradientVertLight", colour(light)), ("GradientVertDark", colour(shade(face, -5))),
            ("CustomizeButtonGradientLight", colour(shade(dark, 40))),
            ("CustomizeButtonGradientDark", colour(dark)),
            ("GRIPPER", imgs.strip("GRIPPER", 4, 4, [glyph_frame(4, 4, shape_dots, dark)])),
            ("TEAR", imgs.strip("TEAR", 8, 4, [glyph_frame(8, 4, shape_dots, dark)])),
            ("BUTTON", nine("TB_BTN", 22, 22, ("pressed", "hot", "pressed", "hot"), (3, 3, 3, 3))),
            ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
            ("TextDisabled", colour(shade(text, 60))),
            ("BottomLineColor", colour(dark)),
        ]),
        ("MENUBAR", [
            ("GradientLight", colour(light)), ("GradientDark", colour(face)),
            ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
            ("TextDisabled", colour(shade(text, 60))),
            ("BUTTON", nine("MB_BTN", 22, 22, ("hot", "pressed"), (3, 3, 3, 3))),
        ]),
        ("POPUPBAR", [
            ("BORDER", nine("POPMENU_BRD", 12, 12, ("normal",), (3, 3, 3, 3))),
            ("RESIZEBAR", [
                ("BACK", nine("POPMENU_RSB", 12, 8, ("normal",), (1, 1, 1, 1))),
                ("ICON_HV", imgs.strip("POPMENU_RSB_ICON_HV", 8, 8, [glyph_frame(8, 8, shape_grip, dark)])),
                ("ICON_HVT", imgs.strip("POPMENU_RSB_ICON_HVT", 8, 8, [glyph_frame(8, 8, shape_grip, dark)])),
                ("ICON_V", imgs.strip("POPMENU_RSB_ICON_V", 8, 4, [glyph_frame(8, 4, shape_dots, dark)])),
            ]),
        ]),
        ("STATUSBAR", [
            ("BACK", nine("SB_BACK", 12, 22, ("active", "inactive"), (2, 2, 2, 2))),
            ("BACK_EXT", nine("SB_BACK_EXT", 12, 22, ("hot", "inactive"), (2, 2, 2, 2))),
            ("PANEBORDER", imgs.strip("SB_PANEBRD", 2, 18, [glyph_frame(2, 18, shape_vline, dark)])),
            ("SIZEBOX", imgs.strip("SB_SIZEBOX", 12, 12, [glyph_frame(12, 12, shape_grip, dark)])),
            ("TextNormal", colour(text)), ("TextDisabled", colour(shade(text, 60))),
            ("TextExtendedDisabled", colour(shade(text, 50))),
        ]),
        ("CAPTIONBAR", [
            ("GradientLight", colour(light)), ("GradientDark", colour(face)),
            ("TextNormal", colour(text)), ("TextMessage", colour(shade(text, -30))),
        ]),
        ("SCROLLBAR", scroll),
    ])


BUTTON_STATES = ("normal", "hot", "pressed", "checked", "checkedhot")
CONTROL_STATES = ("normal", "hot", "pressed", "disabled")

# The hues of the ribbon's context colours, red to violet, with their
# image-name letters.
CONTEXT_COLOURS = [("R", (230, 90, 80)), ("O", (240, 150, 60)), ("Y", (235, 210, 70)), ("G", (110, 190, 90)),
                   ("B", (90, 150, 230)), ("I", (100, 100, 200)), ("V", (170, 100, 200))]


def edit_section(p):
    return ("EDIT", [
        ("BorderNormal", colour(p["border"])), ("BorderHighlighted", colour(shade(p["border"], -20))),
        ("BorderDisabled", colour(shade(p["border"], 50))), ("Selection", colour(mix(p["face"], p["dark"], 40))),
    ])


def drop_button(p, imgs, image_id):
    face, light, dark = p["face"], p["light"], p["dark"]
    return [
        ("GradientStartNormal", colour(light)), ("GradientFinishNormal", colour(face)),
        ("BtnBorderNormal", colour(dark)),
        ("IMAGE", imgs.renderer(image_id, 14, 18, frame_states(p, 14, 18, CONTROL_STATES), (2, 2, 2, 2))),
        ("GradientStartHighlighted", colour(p["hot_light"])), ("GradientFinishHighlighted", colour(p["hot_dark"])),
        ("GradientStartDisabled", colour(shade(face, 50))), ("GradientFinishDisabled", colour(shade(face, 40))),
        ("GradientStartPressed", colour(p["hot_dark"])), ("GradientFinishPressed", colour(shade(p["hot_dark"], -20))),
        ("BtnBorderHighlighted", colour(p["border"])), ("BtnBorderDisabled", colour(shade(dark, 50))),
        ("BtnBorderPressed", colour(shade(p["border"], -30))),
    ]


def combo_section(p, imgs):
    return ("COMBO", [
        ("BorderNormal", colour(p["border"])), ("BorderHighlighted", colour(shade(p["border"], -20))),
        ("BorderDisabled", colour(shade(p["border"], 50))), ("BorderPressed", colour(shade(p["border"], -40))),
        ("Selection", colour(mix(p["face"], p["dark"], 40))),
        ("BUTTON", drop_button(p, imgs, "COMBOBOX_BTN")),
    ])


def task_section(p, imgs):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]

    def group(caption_dark, caption_light, area_dark, area_light):
        return [
            ("CAPTION", [("DarkNormal", colour(caption_dark)), ("LightNormal", colour(caption_light)),
                         ("DarkHighlighted", colour(shade(caption_dark, -10))),
                         ("LightHighlighted", colour(shade(caption_light, -10))),
                         ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30)))]),
            ("AREA", [("DarkNormal", colour(area_dark)), ("LightNormal", colour(area_light))]),
        ]
    return ("TASK", [
        ("GradientDark", colour(face)), ("GradientLight", colour(light)),
        ("GROUP", [
            ("NORMAL", group(face, light, light, WHITE)),
            ("SPECIAL", group(dark, shade(dark, 40), shade(light, 30), WHITE)),
            ("BORDER", colour(dark)),
        ]),
        ("SCROLL_BUTTON", imgs.renderer("TASKPANE_SCROLL_BTN", 16, 12, frame_states(p, 16, 12, CONTROL_STATES),
                                        (2, 2, 2, 2))),
    ])


def tab_colours(p, light_text):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]
    return [
        ("Face", colour(light)), ("Black", colour(shade(dark, -50))), ("Dark", colour(dark)),
        ("DarkShadow", colour(shade(dark, -30))), ("Light", colour(WHITE)), ("Highlight", colour(face)),
    ], [
        ("TextActive", colour(shade(text, -30))), ("TextInactive", colour(text if not light_text else WHITE)),
        ("TextHighlighted", colour(shade(text, -15))),
    ]


def shape_disc(u, v):
    return (u - 0.5) ** 2 + (v - 0.5) ** 2 <= 0.45 ** 2


def shape_square(u, v):
    return 0.1 <= u <= 0.9 and 0.1 <= v <= 0.9


def tabs_section(p, imgs):
    dark = p["dark"]
    colours3d, texts3d = tab_colours(p, False)
    coloursflat, textsflat = tab_colours(p, False)
    tab_states = ("normal", "active", "hot")
    return ("TABS", [
        ("TextColorActive", colour(shade(p["text"], -30))), ("TextColorInactive", colour(p["text"])),
        ("TextColorHighlighted", colour(shade(p["text"], -15))),
        ("3D", [("BUTTON", imgs.renderer("TAB_3D", 16, 20, frame_states(p, 16, 20, tab_states), (3, 3, 3, 3)))]
         + colours3d + texts3d),
        ("FLAT", [("BUTTON", imgs.renderer("TAB_FLAT", 16, 20, frame_states(p, 16, 20, tab_states), (2, 2, 2, 2)))]
         + coloursflat
         + [("BorderInnerNormal", colour(p["light"])), ("BorderInnerActive", colour(WHITE)),
            ("BorderOuterNormal", colour(dark)), ("BorderOuterActive", colour(shade(dark, -30)))]
         + textsflat),
        ("DOT", [
            ("ELLIPSE", imgs.renderer("TAB_DOT_E", 8, 8, [glyph_frame(8, 8, shape_disc, dark)], (0, 0, 0, 0))),
            ("RECTANGLE", imgs.renderer("TAB_DOT_R", 8, 8, [glyph_frame(8, 8, shape_square, dark)], (0, 0, 0, 0))),
        ]),
    ])


def header_section(p):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]
    items = []
    for state, start, finish, border in (("Normal", WHITE, light, dark),
                                          ("Highlighted", p["hot_light"], p["hot_dark"], p["border"]),
                                          ("Pressed", face, light, shade(dark, -20))):
        items += [(state + "Start", colour(start)), (state + "Finish", colour(finish)),
                  (state + "Border", colour(border)), ("Text" + state, colour(text))]
    return ("HEADER", items)


def context_image(imgs, image_id, w, h, hue, frames):
    """An image of a context colour set: frames of the hue, lighter below."""
    imgs.add(image_id, [rounded_frame(w, h, shade(hue, 60 - 20 * f), shade(hue, 20 - 20 * f), shade(hue, -30), 2)
                        for f in range(frames)])


def context_separator_image(imgs, image_id, w, h, hue):
    """The wash behind a context category's tabs: the hue, light and
    half-transparent, fading downwards between one-pixel edges of the hue."""
    edge = shade(hue, -30) + (255,)
    wash = shade(hue, 60)
    rows = [[edge if x in (0, w - 1) else wash + (int(120 - 80 * y / max(1, h - 1)),) for x in range(w)]
            for y in range(h)]
    imgs.add(image_id, [rows])


def ribbon_section(p, imgs):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]

    def nine(image_id, w, h, states, corners=(3, 3, 3, 3)):
        return imgs.renderer(image_id, w, h, frame_states(p, w, h, states), corners)

    def button(image_id, w=22, h=22):
        return nine(image_id, w, h, BUTTON_STATES)

    def glyphs(image_id, w, h, shape, frames):
        return imgs.renderer(image_id, w, h, [glyph_frame(w, h, shape, c) for c in frames], (0, 0, 0, 0))

    control_inks = (text, shade(text, -30), shade(text, -50), shade(text, 60))
    tab_states = ("normal", "hot", "pressed", "active", "highlighted")
    status = [
        ("PANE_BUTTON", button("RB_BTN_STATUS_PANE", 16, 22)),
        ("SLIDER", [(key, glyphs("RB_SLIDER_" + key, 10, 14, shape, control_inks))
                    for key, shape in (("THUMB", shape_square), ("THUMB_H", shape_square), ("THUMB_T", shape_arrow),
                                       ("THUMB_R", shape_square), ("THUMB_V", shape_square),
                                       ("THUMB_L", shape_arrow))]
         + [("PLUS", glyphs("RB_SLIDER_BTN_PLUS", 12, 12, shape_plus, control_inks)),
            ("MINUS", glyphs("RB_SLIDER_BTN_MINUS", 12, 12, shape_minimize, control_inks))]),
        ("PROGRESS", [
            ("BACK", nine("RB_PROGRESS_BACK", 12, 10, ("normal",), (2, 2, 2, 2))),
            ("NORMAL", nine("RB_PROGRESS_NORMAL", 12, 10, ("hot",), (1, 1, 1, 1))),
            ("NORMAL_EXT", nine("RB_PROGRESS_NORMAL_EXT", 4, 10, ("pressed",), (1, 1, 1, 1))),
            ("INFINITY", nine("RB_PROGRESS_INFINITY", 24, 10, ("checked",), (2, 2, 2, 2))),
            ("BACK_V", nine("RB_PROGRESS_BACK_V", 10, 12, ("normal",), (2, 2, 2, 2))),
            ("NORMAL_V", nine("RB_PROGRESS_NORMAL_V", 10, 12, ("hot",), (1, 1, 1, 1))),
            ("NORMAL_EXT_V", nine("RB_PROGRESS_NORMAL_EXT_V", 10, 4, ("pressed",), (1, 1, 1, 1))),
            ("INFINITY_V", nine("RB_PROGRESS_INFINITY_V", 10, 24, ("checked",), (2, 2, 2, 2))),
        ]),
    ]

    # The context colour sets: one geometry, seven images of each kind.
    for letter, hue in CONTEXT_COLOURS:
        prefix = "RB_CTX_%s_" % letter
        context_image(imgs, prefix + "CAT_BACK", 24, 40, hue, 1)
        context_image(imgs, prefix + "CAT_TAB", 16, 22, hue, 5)
        context_image(imgs, prefix + "CAT_CAPTION", 16, 16, hue, 1)
        context_image(imgs, prefix + "BTN_DEF", 16, 40, hue, 4)
    context_category = [
        ("BACK", [("RECT", "0, 0, 24, 40"), ("CORNERS", "4, 4, 4, 4")]),
        ("TAB", [("BUTTON", [("RECT", "0, 0, 16, 22"), ("CORNERS", "3, 3, 3, 3")]),
                 ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
                 ("TextActive", colour(shade(text, -50)))]),
        ("CAPTION", [("BACK", [("RECT", "0, 0, 16, 16"), ("CORNERS", "2, 2, 2, 2")]),
                     ("TextNormal", colour(WHITE))]),
        ("BUTTON_DEFAULT", [("RECT", "0, 0, 16, 40"), ("CORNERS", "3, 3, 3, 3")]),
    ]

    buttons = [
        ("BUTTON_GROUP_F", button("RB_BTN_GRP_F")), ("BUTTON_GROUP_M", button("RB_BTN_GRP_M")),
        ("BUTTON_GROUP_L", button("RB_BTN_GRP_L")), ("BUTTON_GROUP_S", button("RB_BTN_GRP_S")),
    ]
    for place in ("F", "M", "L"):
        for part in ("C", "M"):
            key = "BUTTON_GROUPMENU_%s_%s" % (place, part)
            buttons.append((key, button("RB_BTN_GRPMENU_%s_%s" % (place, part), 16 if part == "C" else 12)))
    buttons += [
        ("BUTTON_NORMAL_S", button("RB_BTN_NORMAL_S")), ("BUTTON_NORMAL_B", button("RB_BTN_NORMAL_B", 32, 48)),
        ("BUTTON_DEFAULT", nine("RB_BTN_DEF", 16, 40, ("normal", "hot", "pressed", "checked"))),
        ("BUTTON_DEFAULT_ICON", nine("RB_BTN_DEF_ICON", 20, 20, ("normal", "hot", "pressed", "checked"))),
        ("BUTTON_DEFAULT_IMAGE", imgs.strip("RB_BTN_DEF_IMAGE", 8, 8,
                                            [glyph_frame(8, 8, shape_arrow, c) for c in (text, shade(text, 60))])),
        ("BUTTON_DEFAULT_QAT", nine("RB_BTN_DEF_QAT", 16, 22, ("normal", "hot", "pressed", "checked"))),
        # Read only by a style without a quick-access image of its own.
        ("BUTTON_DEFAULT_QAT_ICON", nine("RB_BTN_DEF_QAT_ICON", 16, 16, ("normal",))),
        ("BUTTON_MENU_H_C", button("RB_BTN_MENU_H_C", 16)), ("BUTTON_MENU_H_M", button("RB_BTN_MENU_H_M", 12)),
        ("BUTTON_MENU_V_C", button("RB_BTN_MENU_V_C", 32, 32)),
        ("BUTTON_MENU_V_M", button("RB_BTN_MENU_V_M", 32, 16)),
        ("BUTTON_CHECK", glyphs("RB_BTN_CHECK", 13, 13, shape_check, control_inks)),
        ("BUTTON_RADIO", glyphs("RB_BTN_RADIO", 13, 13, shape_radio, control_inks)),
        ("BUTTON_PUSH", nine("RB_BTN_PUSH", 22, 22, CONTROL_STATES)),
        ("BUTTON_GROUP", nine("RB_BTN_GRP", 12, 12, ("normal",), (2, 2, 2, 2))),
        ("BUTTON_PNL_T", button("RB_BTN_PALETTE_T", 14, 20)), ("BUTTON_PNL_M", button("RB_BTN_PALETTE_M", 14, 20)),
        ("BUTTON_PNL_B", button("RB_BTN_PALETTE_B", 14, 20)),
        ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
        ("TextDisabled", colour(shade(text, 60))),
    ]
    return ("RIBBON", [
        ("CATEGORY", [
            ("BACK", nine("RB_CAT_BACK", 24, 40, ("normal", "highlighted"), (4, 4, 4, 4))),
            ("TAB", [("BUTTON", nine("RB_CAT_TAB", 16, 22, tab_states)),
                     ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
                     ("TextActive", colour(shade(text, -50))), ("TextDisabled", colour(shade(text, 60)))]),
            ("TAB_SEPARATOR", imgs.renderer("RB_CAT_TAB_SEP", 2, 16, [glyph_frame(2, 16, shape_vline, dark)],
                                            (0, 2, 0, 2))),
            ("BUTTON_PAGE_L", nine("RB_BTN_PAGE_L", 12, 20, ("normal", "hot", "pressed"))),
            ("BUTTON_PAGE_R", nine("RB_BTN_PAGE_R", 12, 20, ("normal", "hot", "pressed"))),
        ]),
        ("PANEL", [
            ("BACK", [("TOP", nine("RB_PNL_BACK_T", 24, 40, ("normal", "highlighted"), (4, 4, 4, 4))),
                      ("BOTTOM", nine("RB_PNL_BACK_B", 24, 16, ("active", "highlighted"), (4, 2, 4, 4)))]),
            ("CAPTION", [
                ("LAUNCH_BTN", nine("RB_BTN_LAUNCH", 14, 14, CONTROL_STATES, (2, 2, 2, 2))),
                ("LAUNCH_ICON", imgs.strip("RB_BTN_LAUNCH_ICON", 8, 8,
                                           [glyph_frame(8, 8, shape_grip, c) for c in control_inks])),
                ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
            ]),
            ("SEPARATOR", imgs.strip("RB_PNL_SEPARATOR", 2, 40, [glyph_frame(2, 40, shape_vline, dark)])),
            ("QAT", nine("RB_PNL_QAT", 16, 26, ("normal",))),
            ("BUTTONS", buttons),
            ("EDIT", [
                ("Normal", colour(light)), ("Highlighted", colour(WHITE)), ("Disabled", colour(face)),
                ("Pressed", colour(WHITE)), ("BorderNormal", colour(p["border"])),
                ("BorderHighlighted", colour(shade(p["border"], -20))),
                ("BorderDisabled", colour(shade(p["border"], 50))), ("BorderPressed", colour(shade(p["border"], -40))),
                ("Selection", colour(mix(face, dark, 40))),
                ("BUTTON", drop_button(p, imgs, "COMBOBOX_BTN")),
            ]),
            ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
        ]),
        ("CONTEXT", [
            ("CATEGORY", context_category),
            ("PANEL", [
                ("BACK", [("TOP", nine("RB_CTX_PNL_BACK_T", 24, 40, ("normal", "highlighted"), (4, 4, 4, 4))),
                          ("BOTTOM", nine("RB_CTX_PNL_BACK_B", 24, 16, ("active", "highlighted"), (4, 2, 4, 4)))]),
                ("CAPTION", [("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30)))]),
                ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
            ]),
            ("SEPARATOR", nine("RB_CTX_SEPARATOR", 8, 24, ("normal",), (2, 2, 2, 2))),
        ]),
        ("MAIN_BUTTON", nine("RB_BTN_MAIN", 36, 36, ("normal", "hot", "pressed"), (0, 0, 0, 0))),
        ("MAIN", [
            ("Bkgnd", colour(face)),
            ("BACK", nine("RB_PNL_MAIN", 24, 24, ("normal",), (4, 4, 4, 4))),
            ("BORDER", nine("RB_PNL_MAIN_BRD", 24, 24, ("active",), (4, 4, 4, 4))),
            ("BUTTON", button("RB_BTN_PNL_MAIN")),
        ]),
        ("CAPTION", [
            ("QA", nine("RB_CAPTION_QA", 24, 22, ("normal",), (6, 2, 6, 2))),
            ("QA_GLASS", nine("RB_CAPTION_QA_GLASS", 24, 22, ("inactive",), (6, 2, 6, 2))),
        ]),
        ("STATUS", status),
        ("BORDERS", [
            ("QAT", nine("RB_BRD_QAT", 12, 12, ("normal",), (3, 3, 3, 3))),
            ("FLOATY", nine("RB_BRD_FLOATY", 12, 12, ("normal",), (3, 3, 3, 3))),
            ("PANEL", nine("RB_BRD_PNL", 12, 12, ("normal",), (3, 3, 3, 3))),
        ]),
        ("KEYTIP", [
            ("BACK", nine("RB_KEYTIP_BACK", 12, 14, ("normal",), (2, 2, 2, 2))),
            ("TextNormal", colour(shade(text, -40))), ("TextDisabled", colour(shade(text, 60))),
        ]),
        ("HYPERLINK", [
            ("Inactive", colour((0, 102, 204))), ("Active", colour((0, 51, 153))),
            ("StatusbarInactive", colour(text)), ("StatusbarActive", colour(shade(text, -40))),
        ]),
    ])


def shape_plus(u, v):
    return (0.2 <= u <= 0.8 and 0.42 <= v <= 0.58) or (0.42 <= u <= 0.58 and 0.2 <= v <= 0.8)


def planner_section(p):
    return ("PLANNER", [
        ("WorkColor", colour(WHITE)), ("NcAreaColor", colour(p["face"])), ("NcLineColor", colour(p["dark"])),
        ("NcTextColor", colour(p["text"])),
        ("TODAY", [("Caption1Start", colour(p["hot_light"])), ("Caption1Finish", colour(p["hot_dark"])),
                   ("Caption2Start", colour(p["hot_dark"])), ("Caption2Finish", colour(shade(p["hot_dark"], -20))),
                   ("BorderColor", colour(shade(p["border"], -30)))]),
    ])


def grid_section(p):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]

    def group(fill, text_colour, gradient=None, border=None):
        items = [("COLOR_FILL", colour(fill)), ("COLOR_TEXT", colour(text_colour))]
        if gradient:
            items += [("COLOR_FILLGRADIENT", colour(gradient)), ("GRADIENT_ANGLE", "90")]
        if border:
            items += [("COLOR_BORDER", colour(border))]
        return items
    return ("GRID", [
        ("HEADER", [
            ("NormalStart", colour(WHITE)), ("NormalFinish", colour(light)), ("NormalBorder", colour(dark)),
            ("PressedStart", colour(face)), ("PressedFinish", colour(light)), ("PressedBorder", colour(shade(dark, -20))),
            ("ALL_AREA", [
                ("NormalBackStart", colour(light)), ("NormalBackFinish", colour(face)),
                ("PressedBackStart", colour(face)), ("PressedBackFinish", colour(dark)),
                ("NormalBorderHighlighted", colour(WHITE)), ("NormalBorderShadow", colour(dark)),
                ("PressedBorderHighlighted", colour(light)), ("PressedBorderShadow", colour(shade(dark, -20))),
                ("NormalSignStart", colour(dark)), ("NormalSignFinish", colour(shade(dark, -20))),
                ("PressedSignStart", colour(shade(dark, -20))), ("PressedSignFinish", colour(shade(dark, -40))),
            ]),
            ("Separator", colour(dark)),
        ]),
        ("ExpandBoxLight", colour(WHITE)), ("ExpandBoxDark", colour(dark)),
        ("LeftOffset", colour(face)), ("GroupLine", colour(dark)), ("GroupSubLine", colour(shade(dark, 40))),
        ("COLORS", [
            ("EVEN_COLORS", group(WHITE, text)),
            ("ODD_COLORS", group(light, text)),
            ("GROUP_COLORS", group(face, text, light)),
            ("GROUP_SEL_COLORS", group(p["hot_light"], text, p["hot_dark"])),
            ("SEL_COLORS", group(p["hot_dark"], text)),
            ("HEADER_COLORS", group(light, text, face, dark)),
            ("HEADER_SEL_COLORS", group(p["hot_light"], text, p["hot_dark"], p["border"])),
            ("OFFSET_COLORS", group(face, text, None, face)),
            ("COLOR_H_LINE", colour(light)), ("COLOR_V_LINE", colour(dark)),
        ]),
    ])


def outlook_section(p, imgs):
    text = p["text"]

    def nine(image_id, w, h, states, corners=(2, 2, 2, 2)):
        return imgs.renderer(image_id, w, h, frame_states(p, w, h, states), corners)
    return ("OUTLOOK", [
        ("CAPTION", [("TextNormal", colour(text))]),
        ("PAGEBUTTON", [("BACK", nine("OUTLOOK_BTN_PAGE", 20, 24, ("normal", "hot", "pressed", "checked"))),
                        ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
                        ("TextPressed", colour(shade(text, -50)))]),
        ("SPLITTER", [("BACK", nine("OUTLOOK_SPLITTER", 20, 6, ("normal",), (1, 1, 1, 1)))]),
        ("BAR", [("BACK", nine("OUTLOOK_BAR_BACK", 20, 20, ("normal",)))]),
    ])


def popup_section(p):
    return ("POPUP", [("GradientFillLight", colour(WHITE)), ("GradientFillDark", colour(p["light"]))])


def slider_section(p, imgs):
    inks = (p["dark"], shade(p["dark"], -30), shade(p["dark"], -50), shade(p["dark"], 60))
    items = []
    for key, w, h, shape in (("B", 11, 20, shape_arrow), ("H", 11, 20, shape_square), ("T", 11, 20, shape_arrow),
                             ("R", 20, 11, shape_arrow), ("V", 20, 11, shape_square), ("L", 20, 11, shape_arrow)):
        image_id = "SLIDER_THUMB_" + key
        items.append(("THUMB_" + key, imgs.renderer(image_id, w, h, [glyph_frame(w, h, shape, c) for c in inks],
                                                    (0, 0, 0, 0))))
    return ("SLIDER", items)


def calculator_section(p, imgs):
    text = p["text"]
    return ("CALCULATOR", [
        ("BUTTON", imgs.renderer("CALC_BTN", 20, 20, frame_states(p, 20, 20, CONTROL_STATES), (3, 3, 3, 3))),
        ("TextNumber", colour(text)), ("TextExtended", colour(shade(text, -30))), ("TextUser", colour((0, 0, 160))),
    ])


def style_sections(p, imgs):
    return [version_section(p), globals_section(p), mainwnd_section(p, imgs), menu_section(p, imgs),
            bars_section(p, imgs), edit_section(p), combo_section(p, imgs), task_section(p, imgs),
            tabs_section(p, imgs), header_section(p), ribbon_section(p, imgs), planner_section(p), grid_section(p),
            outlook_section(p, imgs), popup_section(p), slider_section(p, imgs), calculator_section(p, imgs)]


STYLE_ORDER = ["BLUE_", "BLACK_", "AQUA_", "SILVER_"]


# ---------------------------------------------------------------------------
# The Office 2010 look's styles: the 2007 sections with VERSION 2010 (no
# TYPE: the look takes 30), palettes of their own and the 2010 ribbon: the
# category tab frame, one full panel background (no TOP and BOTTOM), the
# minimize icon (normal, minimized), the group separator, per context colour
# a tab glow, a separator and a panel, and the backstage view: panel back,
# buttons (hot, pressed, disabled focused), view buttons (hot, pressed),
# view and list icons, separators and push buttons (seven frames, as the
# ribbon's push button table reads them). The application button's face is
# RGB(0, 0, 192), the colour a main-button colour replaces.

PALETTES_2010 = {
    "BLUE_": {"face": (207, 221, 238), "light": (233, 240, 249), "dark": (132, 158, 194),
              "text": (30, 57, 91), "caption": (223, 233, 245), "caption_text": (30, 57, 91),
              "hot_light": (255, 245, 204), "hot_dark": (253, 222, 140), "border": (132, 158, 194),
              "id_prefix": "Q10B_"},
    "SILVER_": {"face": (233, 236, 241), "light": (250, 250, 252), "dark": (160, 166, 176),
                "text": (59, 59, 59), "caption": (236, 238, 242), "caption_text": (59, 59, 59),
                "hot_light": (255, 245, 204), "hot_dark": (253, 222, 140), "border": (160, 166, 176),
                "id_prefix": "Q10S_"},
    "BLACK_": {"face": (103, 103, 103), "light": (180, 180, 180), "dark": (48, 48, 48),
               "text": (240, 240, 240), "caption": (86, 86, 86), "caption_text": (220, 220, 220),
               "hot_light": (255, 245, 204), "hot_dark": (253, 222, 140), "border": (70, 70, 70),
               "id_prefix": "Q10K_"},
}

STYLE_ORDER_2010 = ["BLUE_", "SILVER_", "BLACK_"]

MAIN_BUTTON_TINT_SOURCE = (0, 0, 192)


def items_of(items, name):
    """The value of the first item of that name in a list of items."""
    for key, value in items:
        if key == name:
            return value
    raise KeyError(name)


def main_button_frames(w, h, n):
    """Frames of the application button: a face in the tint source colour,
    its edge darker by frame."""
    frames = []
    for f in range(n):
        edge = shade(MAIN_BUTTON_TINT_SOURCE, -20 - 15 * f)
        frames.append([[edge + (255,) if x in (0, w - 1) or y in (0, h - 1) else MAIN_BUTTON_TINT_SOURCE + (255,)
                        for x in range(w)] for y in range(h)])
    return frames


def ribbon_section_2010(p, imgs):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]
    name, ribbon = ribbon_section(p, imgs)
    for image_id in ("RB_PNL_BACK_T", "RB_PNL_BACK_B"):
        del imgs.images[imgs.id_prefix + image_id]

    def nine(image_id, w, h, states, corners=(3, 3, 3, 3)):
        return imgs.renderer(image_id, w, h, frame_states(p, w, h, states), corners)

    category = items_of(ribbon, "CATEGORY")
    category.insert(3, ("TAB_FRAME", nine("RB_CAT_TAB_FRAME", 16, 6, ("normal",), (2, 2, 2, 2))))
    panel = items_of(ribbon, "PANEL")
    panel[0] = ("BACK", [("FULL", nine("RB_PNL_BACK", 24, 60, ("normal", "highlighted"), (4, 4, 4, 4)))])
    buttons = items_of(panel, "BUTTONS")
    at = [k for k, _ in buttons].index("BUTTON_PNL_B") + 1
    buttons[at:at] = [
        ("BUTTON_MINIMIZE_ICON", imgs.strip("RB_BTN_MINIMIZE_ICON", 9, 9,
                                            [glyph_frame(9, 9, shape, text) for shape in (shape_arrow, shape_plus)])),
        ("BUTTON_GROUP_SEPARATOR", imgs.renderer("RB_BTN_GRP_SEPARATOR", 1, 22, [glyph_frame(1, 22, shape_vline, dark)],
                                                 (0, 0, 0, 0))),
    ]
    context = items_of(items_of(ribbon, "CONTEXT"), "CATEGORY")
    items_of(context, "TAB").append(("GLOW", [("RECT", "0, 0, 24, 12"), ("CORNERS", "6, 0, 6, 0")]))
    context += [("SEPARATOR", [("RECT", "0, 0, 6, 16"), ("CORNERS", "1, 0, 1, 0")]),
                ("PANEL", [("RECT", "0, 0, 24, 60"), ("CORNERS", "4, 4, 4, 4")])]
    for letter, hue in CONTEXT_COLOURS:
        prefix = "RB_CTX_%s_" % letter
        context_image(imgs, prefix + "CAT_TAB_GLOW", 24, 12, shade(hue, 40), 1)
        context_separator_image(imgs, prefix + "CAT_SEPARATOR", 6, 16, hue)
        context_image(imgs, prefix + "CAT_PANEL", 24, 60, shade(hue, 70), 2)
    imgs.add("RB_BTN_MAIN", main_button_frames(36, 36, 4))
    items_of(ribbon, "MAIN_BUTTON")[:] = [("RECT", "0, 0, 36, 36"), ("CORNERS", "0, 0, 0, 0")]

    at = [k for k, _ in ribbon].index("MAIN") + 1
    ribbon.insert(at, ("BACKSTAGE", [
        ("PANEL_BACK", nine("RB_BS_PNL_BACK", 24, 24, ("highlighted",), (4, 4, 4, 4))),
        ("BUTTON_NORMAL", nine("RB_BS_BTN_NORMAL", 22, 22, ("hot", "pressed", "disabled"))),
        ("BUTTON_VIEW", nine("RB_BS_BTN_VIEW", 22, 22, ("hot", "pressed"))),
        ("BUTTON_VIEW_ICON", imgs.strip("RB_BS_BTN_VIEW_ICON", 8, 16, [glyph_frame(8, 16, shape_arrow, light)])),
        ("BUTTON_LIST_ICON", imgs.strip("RB_BS_BTN_LIST_ICON", 8, 16, [glyph_frame(8, 16, shape_arrow, dark)])),
        ("SEPARATOR_HORZ", imgs.strip("RB_BS_SEP_H", 4, 1, [[[dark + (255,), dark + (255,), light + (255,),
                                                              light + (255,)]]])),
        ("SEPARATOR_VERT", imgs.strip("RB_BS_SEP_V", 1, 4, [[[dark + (255,)], [dark + (255,)], [light + (255,)],
                                                             [light + (255,)]]])),
        ("BUTTON_PUSH", nine("RB_BS_BTN_PUSH", 22, 22, ("normal", "hot", "pressed", "checked", "checkedhot",
                                                       "normal", "disabled"))),
        ("TextNormal", colour(text)), ("TextHighlighted", colour(shade(text, -30))),
        ("TextActive", colour(shade(text, -50))), ("TextDisabled", colour(shade(text, 60))),
    ]))
    return (name, ribbon)


def style_sections_2010(p, imgs):
    sections = style_sections(p, imgs)
    sections[0] = ("VERSION", [("NUMBER", "2010"), ("ID_PREFIX", p["id_prefix"])])
    at = [k for k, _ in sections].index("RIBBON")
    # The ribbon again, in its 2010 form (its images drawn again alike).
    sections[at] = ribbon_section_2010(p, imgs)
    # The outlook bar's page button with a fifth frame: pressed and hot.
    at = [k for k, _ in sections].index("OUTLOOK")
    sections[at] = outlook_section_2010(p, imgs)
    return sections


def outlook_section_2010(p, imgs):
    name, items = outlook_section(p, imgs)
    frames = frame_states(p, 20, 24, ("normal", "hot", "pressed", "checked", "pressed"))
    back = imgs.renderer("OUTLOOK_BTN_PAGE", 20, 24, frames, (2, 2, 2, 2))
    items = [(k, [("BACK", back)] + [kv for kv in v if kv[0] != "BACK"]) if k == "PAGEBUTTON" else (k, v)
             for k, v in items]
    return (name, items)


# Images written as 32-bit bitmaps rather than PNGs (by image id).
BITMAP_IMAGES = ("RB_BTN_GRPMENU_",)


def argb_bmp_bytes(rows):
    """A bottom-up 32-bit BMP (BI_RGB) of rows of (r, g, b, a), alpha kept."""
    h, w = len(rows), len(rows[0])
    data = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            data += bytes((b, g, r, a))
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


# The files a run makes: path -> bytes (written, or compared with --check).
OUTPUT = {}


def write_file(path, data):
    OUTPUT[path] = data


def write_styles():
    rc = ["// The bitmap looks' style descriptions and images, written by",
          "// tools/glyphs/make_styles.py (run it again after changing it; do not edit).", ""]
    for prefix in STYLE_ORDER:
        name = prefix + "IDX_Qel_OFFICE2007_STYLE"
        file_name = name.lower() + ".xml"
        imgs = ImageSet(PALETTES[prefix]["id_prefix"])
        write_file(os.path.join(STYLE_DIR, file_name),
                   description_text(style_sections(PALETTES[prefix], imgs)).encode("ascii"))
        rc.append('%s STYLE_XML "%s"' % (name, file_name))
        for image in sorted(imgs.images):
            if image[len(imgs.id_prefix):].startswith(BITMAP_IMAGES):
                image_file = image.lower() + ".bmp"
                write_file(os.path.join(STYLE_DIR, image_file), argb_bmp_bytes(imgs.images[image]))
                rc.append('%s BITMAP "%s"' % (image, image_file))
            else:
                image_file = image.lower() + ".png"
                write_file(os.path.join(STYLE_DIR, image_file), png_bytes(imgs.images[image], 9))
                rc.append('%s PNG "%s"' % (image, image_file))
    for prefix in STYLE_ORDER_2010:
        name = prefix + "IDX_Qel_OFFICE2010_STYLE"
        file_name = name.lower() + ".xml"
        imgs = ImageSet(PALETTES_2010[prefix]["id_prefix"])
        write_file(os.path.join(STYLE_DIR, file_name),
                   description_text(style_sections_2010(PALETTES_2010[prefix], imgs)).encode("ascii"))
        rc.append('%s STYLE_XML "%s"' % (name, file_name))
        for image in sorted(imgs.images):
            if image[len(imgs.id_prefix):].startswith(BITMAP_IMAGES):
                image_file = image.lower() + ".bmp"
                write_file(os.path.join(STYLE_DIR, image_file), argb_bmp_bytes(imgs.images[image]))
                rc.append('%s BITMAP "%s"' % (image, image_file))
            else:
                image_file = image.lower() + ".png"
                write_file(os.path.join(STYLE_DIR, image_file), png_bytes(imgs.images[image], 9))
                rc.append('%s PNG "%s"' % (image, image_file))
    write_scenic_style(rc)
    write_carbon_style(rc)
    check_name_order(rc)
    write_file(os.path.join(STYLE_DIR, "qelstyles.rc"), ("\r\n".join(rc) + "\r\n").encode("ascii"))


# ---------------------------------------------------------------------------
# The Scenic skin (theme 12): one description, "SCENIC_IDX_Qel_STYLE"
# (VERSION NUMBER 2007 as the skin reads it, image prefix SCN_), made of the
# sections the skin reads: GLOBALS, MENU, BARS and the ribbon in its full
# form (the 2010 look's: one full panel back, the tab frame), in a cool grey
# palette of its own. Its fixtures, FIX_SCENIC_<NAME>, have images (prefix
# SN_) of solid rows by a rule of their own, which the tests restate:
#
#   row r (from 0) of the n-th image of SCENIC_FIXTURE_IMAGES (from 1) is
#   opaque RGB(200 + n, 16 * (r + 1), 40) for n up to 55 and
#   RGB(145 + n, 16 * (r + 1), 80) past it; an image of bands gives every
#   row of band b the colour of row b, and an image of column bands (named
#   in SCENIC_FIXTURE_COLUMNS) every column of band b the colour of row b
#
# except SN_RB_BTN_MAIN, whose face is RGB(0, 0, 192) (the colour a main
# button colour replaces) in every frame. FUZZA ... FUZZL are mutations of
# MAIN the skin must survive.

PALETTE_SCENIC = {"face": (220, 226, 234), "light": (245, 247, 250), "dark": (140, 152, 168),
                  "text": (40, 48, 60), "caption": (210, 218, 230), "caption_text": (30, 36, 46),
                  "hot_light": (232, 242, 252), "hot_dark": (190, 216, 242), "border": (120, 160, 200),
                  "id_prefix": "SCN_"}


def scenic_sections(p, imgs):
    sections = [("VERSION", [("NUMBER", "2007"), ("TYPE", "1"), ("ID_PREFIX", p["id_prefix"])]),
                globals_section(p), menu_section(p, imgs), bars_section(p, imgs), ribbon_section_2010(p, imgs)]
    return sections


def write_scenic_style(rc):
    name = "SCENIC_IDX_Qel_STYLE"
    file_name = name.lower() + ".xml"
    imgs = ImageSet(PALETTE_SCENIC["id_prefix"])
    write_file(os.path.join(STYLE_DIR, file_name),
               description_text(scenic_sections(PALETTE_SCENIC, imgs)).encode("ascii"))
    rc.append('%s STYLE_XML "%s"' % (name, file_name))
    for image in sorted(imgs.images):
        if image[len(imgs.id_prefix):].startswith(BITMAP_IMAGES):
            image_file = image.lower() + ".bmp"
            write_file(os.path.join(STYLE_DIR, image_file), argb_bmp_bytes(imgs.images[image]))
            rc.append('%s BITMAP "%s"' % (image, image_file))
        else:
            image_file = image.lower() + ".png"
            write_file(os.path.join(STYLE_DIR, image_file), png_bytes(imgs.images[image], 9))
            rc.append('%s PNG "%s"' % (image, image_file))


# (resource name, width, rows, band height)
SCENIC_FIXTURE_IMAGES = [
    ("SN_RB_KEYTIP_BACK", 4, 2, 2),       # 1: one 4 x 2 frame
    ("SN_RB_CAT_TAB", 4, 6, 2),           # 2: three 4 x 2 frames
    ("SN_RB_CAT_TAB_SEP", 1, 2, 2),       # 3: one 1 x 2 frame
    ("SN_RB_CAT_BACK", 4, 2, 2),          # 4: one 4 x 2 frame
    ("SN_RB_BTN_MENU_H_C", 4, 12, 2),     # 5: six 4 x 2 frames
    ("SN_RB_BTN_MENU_H_M", 4, 12, 2),     # 6
    ("SN_RB_BTN_MAIN", 4, 8, 2),          # 7: four 4 x 2 frames, all RGB(0, 0, 192)
    ("SN_MENU_ITEM_MARKER_C", 4, 8, 4),   # 8: one 4 x 4 image, two rows
    ("SN_RB_BTN_CHECK", 4, 24, 2),        # 9: twelve 4 x 2 frames
    ("SN_RB_BTN_RADIO", 4, 16, 2),        # 10: eight 4 x 2 frames
    ("SN_MENU_ITEM_BACK", 4, 4, 2),       # 11: two 4 x 2 frames
    ("SN_MENU_BTN", 4, 2, 2),             # 12: one 4 x 2 frame
    ("SN_MENU_BTN_DISABLED", 4, 2, 2),    # 13
    ("SN_RB_PNL_BACK", 4, 4, 2),          # 14: two 4 x 2 frames
    ("SN_RB_BTN_GRP_S", 4, 10, 2),        # 15: five 4 x 2 frames
    ("SN_RB_CAT_TAB_FRAME", 4, 2, 2),     # 16: one 4 x 2 frame
    ("SN_RB_BTN_PAGE_L", 4, 6, 2),        # 17: three 4 x 2 frames
    ("SN_RB_BTN_PAGE_R", 4, 6, 2),        # 18
    ("SN_RB_BTN_PALETTE_T", 4, 8, 2),     # 19: four 4 x 2 frames
    ("SN_RB_BTN_PALETTE_M", 4, 8, 2),     # 20
    ("SN_RB_BTN_PALETTE_B", 4, 8, 2),     # 21
    ("SN_RB_PNL_QAT", 4, 2, 2),           # 22: one 4 x 2 frame
    ("SN_RB_BTN_NORMAL_S", 4, 6, 2),      # 23: three 4 x 2 frames
    ("SN_COMBOBOX_BTN", 4, 8, 2),         # 24: four 4 x 2 frames
    ("SN_POPMENU_BRD", 12, 12, 12),       # 25: one 12 x 12 frame, sides 1
    ("SN_RB_BRD_QAT", 12, 12, 12),        # 26: sides 2
    ("SN_RB_BRD_FLOATY", 12, 12, 12),     # 27: sides 3
    ("SN_RB_BRD_PANEL", 12, 12, 12),      # 28: sides 4
    ("SN_RB_PNL_MAIN", 12, 12, 12),       # 29: sides 5
    ("SN_RB_CTX_R_CAT_CAPTION", 4, 2, 2),    # 30: one 4 x 2 frame
    ("SN_RB_CTX_R_CAT_SEPARATOR", 4, 2, 2),  # 31
    ("SN_RB_CTX_O_CAT_CAPTION", 4, 2, 2),    # 32
    ("SN_RB_CTX_SEPARATOR", 4, 4, 4),        # 33: one 4 x 4 frame, corners 1
    ("SN_RB_PNL_SEPARATOR", 2, 8, 2),        # 34: one 2 x 8 image of four bands
    ("SN_RB_CAPTION_QA", 4, 4, 2),           # 35: two 4 x 2 frames
    ("SN_RB_BTN_LAUNCH", 4, 8, 2),           # 36: four 4 x 2 frames
    ("SN_RB_BTN_LAUNCH_ICON", 12, 4, 4),     # 37: three 4 x 4 images side by side
    ("SN_RB_BTN_STATUS_PANE", 4, 4, 2),      # 38: two 4 x 2 frames
    ("SN_RB_SLIDER_BTN_PLUS", 4, 8, 2),      # 39: four 4 x 2 frames
    ("SN_RB_SLIDER_BTN_MINUS", 4, 8, 2),     # 40
    ("SN_RB_BTN_GRP_F", 4, 10, 2),           # 41: five 4 x 2 frames
    ("SN_RB_BTN_GRP_M", 4, 10, 2),           # 42
    ("SN_RB_BTN_GRP_L", 4, 10, 2),           # 43
    ("SN_RB_BTN_NORMAL_B", 4, 8, 2),         # 44: four 4 x 2 frames
    ("SN_RB_BTN_DEF", 4, 8, 2),              # 45: four 4 x 2 frames
    ("SN_RB_BTN_DEF_QAT", 4, 6, 2),          # 46: three 4 x 2 frames
    ("SN_RB_BTN_DEF_ICON", 4, 2, 2),         # 47: one 4 x 2 frame
    ("SN_RB_PNL_BACK_SEP", 2, 2, 2),         # 48: one 2 x 2 frame
    ("SN_RB_CTX_R_BTN_DEF", 4, 6, 2),        # 49: three 4 x 2 frames
    ("SN_RB_CTX_R_CAT_PANEL", 4, 4, 2),      # 50: two 4 x 2 frames
    ("SN_RB_BTN_GRPMENU_F_C", 4, 14, 2),     # 51: seven 4 x 2 frames
    ("SN_RB_BTN_GRPMENU_F_M", 4, 14, 2),     # 52
    ("SN_RB_BTN_GRPMENU_M_C", 4, 14, 2),     # 53
    ("SN_RB_BTN_GRPMENU_M_M", 4, 14, 2),     # 54
    ("SN_RB_BTN_GRPMENU_L_C", 4, 14, 2),     # 55
    ("SN_RB_BTN_GRPMENU_L_M", 4, 14, 2),     # 56
    ("SN_RB_BTN_MENU_V_C", 4, 12, 2),        # 57: six 4 x 2 frames
    ("SN_RB_BTN_MENU_V_M", 4, 12, 2),        # 58
    ("SN_RB_BTN_DEF_IMAGE", 8, 4, 4),        # 59: two 4 x 4 images side by side, by column bands
    ("SN_POPMENU_RSB", 4, 2, 2),             # 60: one 4 x 2 frame
    ("SN_POPMENU_RSB_ICON_HV", 4, 4, 4),     # 61: one 4 x 4 image
    ("SN_POPMENU_RSB_ICON_HVT", 4, 4, 4),    # 62
    ("SN_POPMENU_RSB_ICON_V", 4, 4, 4),      # 63
]
# Images coloured by column bands of this width instead of row bands.
SCENIC_FIXTURE_COLUMNS = {"SN_RB_BTN_DEF_IMAGE": 4}


def scenic_fixture_rows(n, width, rows, band, columns=0):
    if n == 7:
        return [[(0, 0, 192, 255)] * width for r in range(rows)]
    red, blue = (200 + n, 40) if n <= 55 else (145 + n, 80)
    if columns:
        return [[(red, 16 * (x // columns + 1), blue, 255) for x in range(width)] for r in range(rows)]
    return [[(red, 16 * (r // band + 1), blue, 255)] * width for r in range(rows)]


def scenic_renderer(frames_high=2, width=4):
    return [("RECT", "0, 0, %d, %d" % (width, frames_high)), ("CORNERS", "0, 0, 0, 0")]


SCENIC_MAIN = [
    ("VERSION", [("NUMBER", "2007"), ("TYPE", "1"), ("ID_PREFIX", "SN_")]),
    ("GLOBALS", [("BarText", colour((11, 12, 13))), ("BarFace", colour((21, 22, 23))),
                 ("Highlight", colour((31, 32, 33))), ("GrayedText", colour((41, 42, 43)))]),
    ("MENU", [("Light", colour((51, 52, 53))), ("Separator1", colour((61, 62, 63))),
              ("ItemBack", scenic_renderer()), ("ItemCheck", [("SIZE", "4, 4")]),
              ("Highlighted", scenic_renderer()), ("HighlightedDisabled", scenic_renderer()),
              ("TextNormal", colour((71, 72, 73))), ("TextHighlighted", colour((74, 75, 76))),
              ("TextDisabled", colour((77, 78, 79)))]),
    ("BARS", [("DEFAULT", [("GradientLight", colour((81, 82, 83))), ("GradientDark", colour((84, 85, 86)))])]),
    ("RIBBON", [
        ("CATEGORY", [("BACK", scenic_renderer()),
                      ("TAB", [("BUTTON", scenic_renderer()), ("TextNormal", colour((91, 92, 93))),
                               ("TextHighlighted", colour((94, 95, 96)))]),
                      ("TAB_SEPARATOR", scenic_renderer(2, 1))]),
        ("PANEL", [("BACK", [("FULL", scenic_renderer())]),
                   ("BUTTONS", [("BUTTON_GROUP_S", scenic_renderer()),
                                ("BUTTON_MENU_H_C", scenic_renderer()), ("BUTTON_MENU_H_M", scenic_renderer()),
                                ("BUTTON_CHECK", scenic_renderer()), ("BUTTON_RADIO", scenic_renderer())])]),
        ("MAIN_BUTTON", scenic_renderer()),
        ("KEYTIP", [("BACK", scenic_renderer())]),
    ]),
]


def scenic_border(side):
    return [("RECT", "0, 0, 12, 12"), ("CORNERS", "%d, %d, %d, %d" % ((side,) * 4)),
            ("SIDES", "%d, %d, %d, %d" % ((side,) * 4))]


# The rows of the ribbon's tab row, galleries, recent files, the quick
# access toolbar, context captions, popup borders, controls, the panel
# separator, the caption's quick access band, the launch button and its
# icons, the status bar's pane button, the zoom buttons (images 16 to 40),
# the group buttons, the big button and the collapsed panel button with its
# quick access and icon frames, the panel back's separator, the red context
# colour's collapsed panel button and panel (41 to 50; the single group
# button and the panel back are MAIN's, 15 and 14), the parts of group split
# buttons (bitmaps, as in the style), the split button with its menu part
# below and the drop-down arrow strip (51 to 59; the split button with its
# menu part at the right is MAIN's, 5 and 6), the popup menus' resize bar
# and its three grips (60 to 63).
SCENIC_ROWS = [
    ("VERSION", [("NUMBER", "2007"), ("TYPE", "1"), ("ID_PREFIX", "SN_")]),
    ("GLOBALS", [("BarText", colour((11, 12, 13))), ("BarFace", colour((21, 22, 23))),
                 ("BarLight", colour((24, 25, 26)))]),
    ("MENU", [("Light", colour((51, 52, 53))), ("Separator1", colour((61, 62, 63))),
              ("ItemBack", scenic_renderer()), ("Highlighted", scenic_renderer()),
              ("HighlightedDisabled", scenic_renderer())]),
    ("BARS", [("DEFAULT", [("GradientLight", colour((81, 82, 83))), ("GradientDark", colour((84, 85, 86)))]),
              ("POPUPBAR", [("BORDER", scenic_border(1)),
                            ("RESIZEBAR", [("BACK", scenic_renderer()), ("ICON_HV", [("SIZE", "4, 4")]),
                                           ("ICON_HVT", [("SIZE", "4, 4")]), ("ICON_V", [("SIZE", "4, 4")])])])]),
    ("RIBBON", [
        ("CATEGORY", [("TAB", [("TextNormal", colour((91, 92, 93))), ("TextHighlighted", colour((94, 95, 96))),
                               ("TextDisabled", colour((97, 98, 99)))]),
                      ("TAB_FRAME", scenic_renderer()),
                      ("BUTTON_PAGE_L", scenic_renderer()), ("BUTTON_PAGE_R", scenic_renderer())]),
        ("PANEL", [("BACK", [("FULL", scenic_renderer()), ("SEPARATOR", scenic_renderer(2, 2))]),
                   ("CAPTION", [("LAUNCH_BTN", scenic_renderer()), ("LAUNCH_ICON", [("SIZE", "4, 4")])]),
                   ("SEPARATOR", [("SIZE", "2, 8")]), ("QAT", scenic_renderer()),
                   ("BUTTONS", [("BUTTON_GROUP_F", scenic_renderer()), ("BUTTON_GROUP_M", scenic_renderer()),
                                ("BUTTON_GROUP_L", scenic_renderer()), ("BUTTON_GROUP_S", scenic_renderer()),
                                ("BUTTON_GROUPMENU_F_C", scenic_renderer()), ("BUTTON_GROUPMENU_F_M", scenic_renderer()),
                                ("BUTTON_GROUPMENU_M_C", scenic_renderer()), ("BUTTON_GROUPMENU_M_M", scenic_renderer()),
                                ("BUTTON_GROUPMENU_L_C", scenic_renderer()), ("BUTTON_GROUPMENU_L_M", scenic_renderer()),
                                ("BUTTON_NORMAL_S", scenic_renderer()), ("BUTTON_NORMAL_B", scenic_renderer()),
                                ("BUTTON_DEFAULT", scenic_renderer()), ("BUTTON_DEFAULT_ICON", scenic_renderer()),
                                ("BUTTON_DEFAULT_IMAGE", [("SIZE", "4, 4")]),
                                ("BUTTON_DEFAULT_QAT", scenic_renderer()),
                                ("BUTTON_MENU_H_C", scenic_renderer()), ("BUTTON_MENU_H_M", scenic_renderer()),
                                ("BUTTON_MENU_V_C", scenic_renderer()), ("BUTTON_MENU_V_M", scenic_renderer()),
                                ("BUTTON_PNL_T", scenic_renderer()), ("BUTTON_PNL_M", scenic_renderer()),
                                ("BUTTON_PNL_B", scenic_renderer()),
                                ("TextNormal", colour((101, 102, 103))),
                                ("TextDisabled", colour((104, 105, 106)))]),
                   ("EDIT", [("Normal", colour((111, 112, 113))), ("Highlighted", colour((211, 212, 213))),
                             ("BorderNormal", colour((121, 122, 123))),
                             ("BUTTON", [("IMAGE", scenic_renderer())])])]),
        # Red (1) has a caption, a separator, a collapsed panel button (of
        # three frames) and a panel of its own, orange (2) a caption only.
        # (A category's "BACK" comes first, as in the looks' descriptions;
        # these colours have no image for it.)
        ("CONTEXT", [("CATEGORY", [("BACK", scenic_renderer()), ("CAPTION", [("BACK", scenic_renderer())]),
                                   ("BUTTON_DEFAULT", scenic_renderer()), ("SEPARATOR", scenic_renderer()),
                                   ("PANEL", scenic_renderer())]),
                     ("SEPARATOR", [("RECT", "0, 0, 4, 4"), ("CORNERS", "1, 1, 1, 1"),
                                    ("SIDES", "1, 1, 1, 1")])]),
        ("MAIN", [("BACK", scenic_border(5))]),
        ("CAPTION", [("QA", scenic_renderer())]),
        ("STATUS", [("PANE_BUTTON", scenic_renderer()),
                    ("SLIDER", [("PLUS", scenic_renderer()), ("MINUS", scenic_renderer())])]),
        ("BORDERS", [("QAT", scenic_border(2)), ("FLOATY", scenic_border(3)), ("PANEL", scenic_border(4))]),
    ]),
]


def scenic_mutations(text):
    """Twelve descriptions cut, doubled or garbled from the main fixture."""
    at = len(text) // 2
    return {
        "FUZZA": text[:at],
        "FUZZB": text[:40],
        "FUZZC": text.replace("</", "<"),
        "FUZZD": text.replace("RECT>0, 0, 4, 2", "RECT>0, 0, 40000, -2"),
        "FUZZE": text.replace("SN_", "NO_"),
        "FUZZF": text.replace(">", ">>"),
        "FUZZG": text.replace("BarText>11, 12, 13", "BarText>x, y"),
        "FUZZH": text.replace("<RIBBON>", "<RIBBON><RIBBON>"),
        "FUZZI": text.replace("CORNERS>0, 0, 0, 0", "CORNERS>9, 9, 9, 9"),
        "FUZZJ": text.replace("SIZE>4, 4", "SIZE>0, 0"),
        "FUZZK": "<STYLE><VERSION><NUMBER>2007</NUMBER></VERSION>" + text[at:],
        "FUZZL": text.replace("NUMBER>2007", "NUMBER>20070000000000000000"),
    }


def write_scenic_fixtures(rc):
    main_text = description_text(SCENIC_MAIN)
    fixtures = {
        "MAIN": main_text,
        "ROWS": description_text(SCENIC_ROWS),
        # A description of another version: nothing is read.
        "TEN": description_text([("VERSION", [("NUMBER", "2010"), ("ID_PREFIX", "SN_")]),
                                 ("GLOBALS", [("BarText", colour((11, 12, 13)))])]),
        # A prefix with blanks around it, and one image under it.
        "PREFIX": description_text([("VERSION", [("NUMBER", "2007"), ("ID_PREFIX", " SN_ ")]),
                                    ("RIBBON", [("KEYTIP", [("BACK", scenic_renderer())])])]),
        # Bar colours of its own, shadows included.
        "SHADOW": description_text([("VERSION", [("NUMBER", "2007")]),
                                    ("GLOBALS", [("BarFace", colour((150, 160, 170))),
                                                 ("BarShadow", colour((90, 60, 30))),
                                                 ("BarDkShadow", colour((40, 20, 10)))])]),
    }
    fixtures.update(scenic_mutations(main_text))
    for name in sorted(fixtures):
        file_name = "fix_scenic_%s.xml" % name.lower()
        write_file(os.path.join(FIXTURE_DIR, file_name), fixtures[name].encode("ascii"))
        rc.append('FIX_SCENIC_%s STYLE_XML "fixtures/%s"' % (name, file_name))
    for n, (image, width, rows, band) in enumerate(SCENIC_FIXTURE_IMAGES, 1):
        pixels = scenic_fixture_rows(n, width, rows, band, SCENIC_FIXTURE_COLUMNS.get(image, 0))
        # The group split parts as the style writes them (see BITMAP_IMAGES).
        if image[len("SN_"):].startswith(BITMAP_IMAGES):
            file_name = "%s.bmp" % image.lower()
            write_file(os.path.join(FIXTURE_DIR, file_name), argb_bmp_bytes(pixels))
            rc.append('%s BITMAP "fixtures/%s"' % (image, file_name))
            continue
        file_name = "%s.png" % image.lower()
        write_file(os.path.join(FIXTURE_DIR, file_name), png_bytes(pixels, 9))
        rc.append('%s PNG "fixtures/%s"' % (image, file_name))


# The Carbon skin (CARBON_IDX_Qel_STYLE, prefix QC_): read over the 2007 black
# style, so it gives only what it changes. Its images are 32 bits with alpha,
# as the skin's colourization rewrites 24- and 32-bit pictures only. Layouts:
# caption border (active, inactive), side borders one frame, the top/bottom
# strip (top piece, bottom piece), caption button backgrounds one frame and
# their hot layers (highlighted, pressed), MINI_SYS_BTN six frames (normal,
# hot, pressed, then the same for close).

CARBON = {"face": (58, 60, 64), "light": (92, 96, 104), "dark": (30, 31, 34), "text": (226, 228, 232),
          "caption": (40, 42, 46), "caption_text": (236, 238, 242), "hot_light": (110, 150, 200),
          "hot_dark": (60, 100, 160), "border": (20, 22, 26), "id_prefix": "QC_"}


def carbon_sections(p, imgs):
    face, light, dark, text = p["face"], p["light"], p["dark"], p["text"]
    hot_l, hot_d = p["hot_light"], p["hot_dark"]
    caption = p["caption"]
    frames = lambda n: frame_states(p, 12, 30, n, 4)
    border = lambda image_id, states: imgs.renderer(image_id, 12, 30, frames(states), (4, 4, 4, 4))
    strip = lambda image_id, w, h, looks, c: imgs.renderer(
        image_id, w, h, [rounded_frame(w, h, a, b, e, 0) for a, b, e in looks], c)
    side = ((face, dark, p["border"]),)
    tb = ((light, face, p["border"]), (face, dark, p["border"]))
    for name, shape in (("CLOSE", shape_close), ("RESTORE", shape_restore), ("MAXIMIZE", shape_maximize),
                        ("MINIMIZE", shape_minimize), ("HELP", shape_help)):
        imgs.add("SYS_BTN_" + name, [glyph_frame(12, 12, shape, p["caption_text"])])
    back = [rounded_frame(26, 20, caption, dark, p["border"], 3)]
    imgs.add("SYS_BTN_BACK", back)
    imgs.add("SYS_BTN_BACK_C", [rounded_frame(30, 20, (150, 50, 40), (110, 30, 24), p["border"], 3)])
    imgs.add("SYS_BTN_BACK_H", frame_states(p, 26, 20, ("hot", "pressed"), 3))
    imgs.add("SYS_BTN_BACK_C_H", [rounded_frame(30, 20, (230, 90, 70), (190, 50, 40), p["border"], 3),
                                  rounded_frame(30, 20, (170, 40, 30), (130, 30, 20), p["border"], 3)])
    geometry = lambda w: [("IconSize", "12, 12"), ("RECT", "0, 0, %d, 20" % w), ("CORNERS", "3, 3, 3, 3")]
    mini = [rounded_frame(14, 14, a, b, e, 2) for a, b, e in (
        (face, dark, face), (hot_l, hot_d, p["border"]), (hot_d, dark, p["border"]),
        (face, dark, face), ((230, 90, 70), (190, 50, 40), p["border"]), ((170, 40, 30), (130, 30, 20), p["border"]))]
    imgs.add("MINI_SYS_BTN", mini)
    bar = lambda image_id, n: imgs.renderer(image_id, 12, 12, frame_states(p, 12, 12, n, 2), (3, 3, 3, 3))
    return [
        ("VERSION", [("NUMBER", "2007"), ("TYPE", "2"), ("ID_PREFIX", p["id_prefix"])]),
        ("GLOBALS", [
            ("BarText", colour(text)), ("BarFace", colour(face)), ("ActiveCaption", colour(caption)),
            ("CaptionText", colour(p["caption_text"])), ("InactiveCaption", colour(shade(caption, 10))),
            ("InactiveCaptionText", colour(mix(p["caption_text"], face, 60))),
            ("BarShadow", colour(mix(face, dark, 50))), ("BarDkShadow", colour(dark)), ("BarLight", colour(light)),
            ("FloatToolBarBorder", colour(p["border"])),
            ("HighlightGradientDark", colour(hot_d)), ("HighlightGradientLight", colour(hot_l)),
            ("PressedButtonBorder", colour(shade(hot_d, -30))),
            ("Highlight", colour(hot_d)), ("HighlightText", colour(WHITE)),
            ("LinkText", colour((120, 170, 230))), ("LinkHotText", colour((170, 210, 255))),
            ("ActionText", colour((140, 190, 240))), ("MenuShadowColor", colour(BLACK)),
            ("DlgBackColor", colour(face)), ("DlgButtonsAreaColor", colour(mix(face, dark, 50))),
            ("TOOLTIP", [("COLOR_FILL", colour(light)), ("COLOR_FILLGRADIENT", colour(face)),
                         ("COLOR_TEXT", colour(text)), ("COLOR_BORDER", colour(dark))]),
        ]),
        ("MAINWND", [
            ("CAPTION", [
                ("ActiveText", colour(p["caption_text"])), ("InactiveText", colour(shade(caption, 50))),
                ("ActiveTitleText", colour(WHITE)), ("InactiveTitleText", colour(shade(caption, 40))),
                ("TextCenter", "TRUE"),
                ("BORDER", border("MAINBRD_CAPTION", ("active", "inactive"))),
                ("BUTTONS", [("NORMAL", geometry(26)), ("CLOSE", geometry(30))]),
            ]),
            ("BORDER", border("MAINBRD", ("active",))),
            ("BORDER_L", strip("MAINBRD_L", 4, 12, side, (0, 1, 0, 1))),
            ("BORDER_R", strip("MAINBRD_R", 4, 12, side, (0, 1, 0, 1))),
            ("BORDER_TB", strip("MAINBRD_TB", 12, 2, tb, (1, 0, 1, 0))),
            ("BORDER_MDICHILD", border("MDICHILDBRD", ("active",))),
            ("MainClientArea", colour(dark)),
        ]),
        ("MINIWND", [
            ("CAPTION", [("BORDER", border("MINIBRD_CAPTION", ("active",))),
                         ("BUTTONS", [("RECT", "0, 0, 14, 14"), ("CORNERS", "2, 2, 2, 2")])]),
            ("BORDER", border("MINIBRD", ("active",))),
            ("BORDER_TB", strip("MINIBRD_TB", 12, 2, tb, (1, 0, 1, 0))),
        ]),
        ("MENU", [
            ("Light", colour(face)), ("GutterLight", colour(light)), ("GutterDark", colour(face)),
            ("Rarely", colour(mix(face, dark, 70))), ("Border", colour(p["border"])),
            ("Separator1", colour(dark)), ("Separator2", colour(light)),
            ("GroupBackground", colour(dark)), ("GroupText", colour(text)), ("ItemBorder", colour(hot_l)),
            ("ItemBack", bar("MENU_ITEM_BACK", ("normal", "disabled"))),
            ("ItemCheck", imgs.strip("MENU_ITEM_MARKER_C", 16, 16,
                                     [glyph_frame(16, 16, shape_check, text),
                                      glyph_frame(16, 16, shape_check, mix(text, face, 50))])),
            ("ItemRadio", imgs.strip("MENU_ITEM_MARKER_R", 16, 16,
                                     [glyph_frame(16, 16, shape_radio, text),
                                      glyph_frame(16, 16, shape_radio, mix(text, face, 50))])),
            ("TextNormal", colour(text)), ("TextHighlighted", colour(WHITE)),
            ("TextDisabled", colour(mix(text, face, 45))),
            ("COLORS", [("Black", colour(text)), ("Gray", colour(mix(text, face, 50))),
                        ("White", colour(WHITE)), ("DkGray", colour(mix(text, face, 30)))]),
        ]),
        ("BARS", [
            ("DEFAULT", [("Bkgnd", colour(face)), ("GradientLight", colour(light)),
                         ("GradientDark", colour(face))]),
            ("TOOLBAR", [
                ("GradientLight", colour(light)), ("GradientDark", colour(face)),
                ("GRIPPER", imgs.strip("GRIPPER", 4, 4, [glyph_frame(4, 4, shape_radio, light)])),
                ("TEAR", imgs.strip("TEAR", 8, 4, [glyph_frame(8, 4, shape_minimize, light)])),
                ("BUTTON", bar("TB_BTN", ("checked", "hot", "pressed", "checkedhot", "disabled"))),
                ("TextNormal", colour(text)), ("TextHighlighted", colour(WHITE)),
                ("TextDisabled", colour(mix(text, face, 45))), ("BottomLineColor", colour(dark)),
                ("SeparatorDark", colour(dark)), ("SeparatorLight", colour(light)),
            ]),
            ("MENUBAR", [("BUTTON", bar("MB_BTN", ("hot", "pressed")))]),
            ("POPUPBAR", [("BORDER", bar("POPMENU_BRD", ("normal",)))]),
            ("STATUSBAR", [("BACK", bar("SB_BACK", ("normal",))), ("BACK_EXT", bar("SB_BACK_EXT", ("normal",))),
                           ("TextNormal", colour(text))]),
            ("CAPTIONBAR", [("TextNormal", colour(text))]),
        ]),
        ("TABS", [("TextColorActive", colour(WHITE)), ("TextColorInactive", colour(mix(text, face, 60))),
                  ("3D", [("Face", colour(face)), ("Black", colour(p["border"])), ("Dark", colour(dark)),
                          ("DarkShadow", colour(BLACK)), ("Light", colour(light)), ("Highlight", colour(light)),
                          ("TextActive", colour(WHITE)), ("TextInactive", colour(mix(text, face, 60)))]),
                  ("FLAT", [("Face", colour(face)), ("Black", colour(p["border"])), ("Dark", colour(dark)),
                            ("DarkShadow", colour(BLACK)), ("Light", colour(light)), ("Highlight", colour(light)),
                            ("TextActive", colour(WHITE)), ("TextInactive", colour(mix(text, face, 60)))])]),
        ("RIBBON", [("PANEL", [("BUTTONS", [
            ("BUTTON_GROUP", bar("RB_BTN_GRP", ("normal",))),
            ("BUTTON_PUSH", bar("RB_BTN_PUSH", ("normal", "hot", "pressed", "checked", "checkedhot", "normal",
                                                "disabled"))),
        ])])]),
        ("POPUP", [("GradientFillLight", colour(light)), ("GradientFillDark", colour(face))]),
    ]


# Image ids that sort apart in upper and lower case beside their neighbours
# ("MINIBRD" against "MINI_SYS_BTN"): written as 32-bit bitmaps with alpha.
CARBON_BITMAP_IMAGES = ("MINI_SYS_BTN",)


def write_carbon_style(rc):
    """The Carbon skin's description and images, listed in rc."""
    name = "CARBON_IDX_Qel_STYLE"
    file_name = name.lower() + ".xml"
    imgs = ImageSet(CARBON["id_prefix"])
    write_file(os.path.join(STYLE_DIR, file_name), description_text(carbon_sections(CARBON, imgs)).encode("ascii"))
    rc.append('%s STYLE_XML "%s"' % (name, file_name))
    for image in sorted(imgs.images):
        if image[len(imgs.id_prefix):] in CARBON_BITMAP_IMAGES:
            image_file = image.lower() + ".bmp"
            write_file(os.path.join(STYLE_DIR, image_file), argb_bmp_bytes(imgs.images[image]))
            rc.append('%s BITMAP "%s"' % (image, image_file))
            continue
        image_file = image.lower() + ".png"
        write_file(os.path.join(STYLE_DIR, image_file), png_bytes(imgs.images[image], 9))
        rc.append('%s PNG "%s"' % (image, image_file))


# ---------------------------------------------------------------------------
# Test fixtures

# The images the fixtures use, in the order of the colour rule (from 1):
# (resource name, width, rows).
FIXTURE_IMAGES = [
    ("FX_MAINBRD_CAPTION", 8, 12),      # 1: two 8 x 6 frames
    ("FX_SYS_BTN_CLOSE", 4, 8),         # 2: four 4 x 2 glyph rows
    ("FX_SYS_BTN_CLOSE_S", 4, 8),       # 3
    ("FX_SYS_BTN_BACK", 8, 12),         # 4: two 8 x 6 frames
    ("FX_SYS_BTN_CLOSE_BACK", 8, 12),   # 5
    ("FX_MENU_ITEM_MARKER_C", 4, 8),    # 6: two 4 x 4 rows
    ("X_MENU_ITEM_MARKER_C", 4, 8),     # 7: the same under the prefix X_
    ("X_GRIPPER", 4, 4),                # 8: one 4 x 4 image
    ("X_SB_V_BACK_1", 4, 4),            # 9
    ("X_SB_H_BACK_1", 4, 4),            # 10: not asked for (no HORZ)
    ("FX_TAB_3D", 8, 12),               # 11: two 8 x 6 frames
    ("FX_TAB_DOT_E", 4, 4),             # 12
    ("FX_TAB_DOT_R", 4, 4),             # 13
    ("FX_RB_PROGRESS_BACK", 8, 4),      # 14: one 8 x 4 frame, four rows
    ("FX_RB_CTX_G_CAT_TAB", 4, 8),      # 15: the green context colour's tab only
    ("FX_COMBOBOX_BTN", 4, 8),          # 16: two 4 x 4 frames
    ("FX_RB_BTN_DEF_QAT_ICON", 4, 4),   # 17
    ("FR_MAINBRD_APPCAPTION", 8, 12),   # 18: six 8 x 2 frames
    ("FR_MAINBRD", 8, 12),              # 19: two 8 x 6 frames
    ("FR_SB_BACK", 8, 4),               # 20: two 8 x 2 frames
    ("FR_MDICHILDBRD", 8, 12),          # 21: two 8 x 6 frames
    ("FT_TB_BTN", 8, 10),               # 22: five 8 x 2 frames
    # The ribbon (prefix RX_): one band per frame.
    ("RX_RB_BTN_NORMAL_S", 4, 88, 22),  # 23: four 4 x 22 frames
    ("RX_RB_BTN_NORMAL_B", 4, 8, 2),    # 24: four 4 x 2 frames
    ("RX_RB_BTN_GRP_F", 4, 10, 2),      # 25: five 4 x 2 frames
    ("RX_RB_BTN_GRP_M", 4, 10, 2),      # 26
    ("RX_RB_BTN_GRP_L", 4, 10, 2),      # 27
    ("RX_RB_BTN_GRP_S", 4, 10, 2),      # 28
    ("RX_RB_BTN_MENU_H_C", 4, 12, 2),   # 29: six 4 x 2 frames
    ("RX_RB_BTN_MENU_H_M", 4, 12, 2),   # 30
    ("RX_RB_BTN_MENU_V_C", 4, 12, 2),   # 31
    ("RX_RB_BTN_MENU_V_M", 4, 12, 2),   # 32
    ("RX_RB_CAT_TAB", 4, 10, 2),        # 33: five 4 x 2 frames
    ("RX_RB_CAT_TAB_SEP", 1, 2, 2),     # 34: one 1 x 2 frame
    ("RX_RB_CTX_O_CAT_TAB", 4, 10, 2),  # 35: the orange context colour's tab
    ("RX_RB_CTX_R_CAT_TAB", 4, 10, 2),  # 36: the red one's
    ("RX_RB_KEYTIP_BACK", 4, 2, 2),     # 37: one frame
    ("RX_RB_BTN_STATUS_PANE", 4, 4, 2), # 38: two 4 x 2 frames
    ("RX_RB_SLIDER_THUMB", 4, 8, 2),    # 39: four 4 x 2 frames
    ("RX_RB_SLIDER_THUMB_H", 4, 8, 2),  # 40
    ("RX_RB_SLIDER_THUMB_V", 4, 8, 2),  # 41
    ("RX_RB_SLIDER_BTN_PLUS", 4, 8, 2), # 42
    ("RX_RB_SLIDER_BTN_MINUS", 4, 8, 2),  # 43
    ("RX_RB_PROGRESS_BACK", 4, 4, 4),   # 44: one 4 x 4 frame
    ("RX_RB_PROGRESS_NORMAL", 4, 2, 2),  # 45: one 4 x 2 frame
    ("RX_RB_PROGRESS_NORMAL_EXT", 3, 2, 2),  # 46: one 3 x 2 frame
    ("RX_RB_PROGRESS_INFINITY", 4, 16, 2),   # 47: eight 4 x 2 frames
    ("RX_POPMENU_BRD", 4, 4, 4),        # 48: one 4 x 4 frame
    ("RX_RB_BTN_CHECK", 4, 24, 2),      # 49: twelve 4 x 2 frames
    ("RX_RB_BTN_RADIO", 4, 16, 2),      # 50: eight 4 x 2 frames
    ("RX_RB_CAT_BACK", 4, 2, 2),        # 51: one 4 x 2 frame
    ("RX_RB_PNL_BACK_T", 4, 4, 2),      # 52: two 4 x 2 frames
    ("RX_RB_BTN_LAUNCH", 4, 8, 2),      # 53: four 4 x 2 frames
    ("RX_RB_CTX_R_CAT_BACK", 4, 2, 2),  # 54: the red context colour's background
    # The controls, grid, planner and colour sets (prefix CX_).
    ("CX_CALC_BTN", 4, 12, 2),          # 55: six 4 x 2 frames
    ("CX_RB_BTN_PUSH", 4, 14, 2),       # 56: seven 4 x 2 frames
    ("CX_MENU_ITEM_PIN", 4, 4, 4),      # 57: one 4 x 4 image
    ("CX_TAB_FLAT", 8, 12),             # 58: six 8 x 2 frames, a colour a row
    # The ribbon's caption and menus (prefix RM_).
    ("RM_RB_BTN_PNL_MAIN", 4, 4, 2),    # 59: two 4 x 2 frames
    ("RM_RB_PNL_MAIN_BRD", 4, 2, 2),    # 60: one 4 x 2 frame, a right side of 3
    ("RM_RB_BTN_PALETTE_T", 4, 8, 2),   # 61: four 4 x 2 frames
    ("RM_RB_BTN_PALETTE_M", 4, 8, 2),   # 62
    ("RM_RB_BTN_PALETTE_B", 4, 8, 2),   # 63
    ("RM_RB_BRD_QAT", 4, 2, 2),         # 64: one 4 x 2 frame
    ("RM_MENU_ITEM_MARKER_C", 4, 4, 4), # 65: one 4 x 4 image
    ("RM_MENU_ITEM_MARKER_R", 4, 4, 4), # 66
    ("RM_RB_CAPTION_QA", 4, 4, 2),      # 67: two 4 x 2 frames, a right side of 3
    ("RM_MAINBRD_CAPTION", 4, 4, 2),    # 68: two 4 x 2 frames
    # The popup menus' smaller parts (prefix MP_).
    ("MP_MENU_BTN_SCROLL_T", 4, 4, 2),  # 69: two 4 x 2 frames
    ("MP_MENU_BTN_SCROLL_B", 4, 4, 2),  # 70
    ("MP_MENU_ITEM_SHOWALL", 4, 4, 2),  # 71
    ("MP_TEAR", 4, 4, 4),               # 72: one 4 x 4 image
    ("MP_MENU_BTN", 4, 2, 2),           # 73: one 4 x 2 frame
    ("MP_POPMENU_RSB", 4, 2, 2),        # 74
    ("MP_POPMENU_RSB_ICON_HV", 2, 2, 2),   # 75: one 2 x 2 image
    ("MP_POPMENU_RSB_ICON_HVT", 2, 2, 2),  # 76
    ("MP_POPMENU_RSB_ICON_V", 2, 2, 2),    # 77
    ("MP_RB_BTN_NORMAL_S", 4, 4, 2),    # 78: two 4 x 2 frames
    ("MP_SYS_BTN_CLOSE", 4, 8),         # 79: four 4 x 2 glyph rows
    # Bar backgrounds (prefix BF_).
    ("BF_SB_BACK", 4, 4, 2),            # 80: two 4 x 2 frames
    # Captions, the outlook bar and the tasks pane (prefix CP_).
    ("CP_OUTLOOK_BTN_PAGE", 4, 8, 2),   # 81: four 4 x 2 frames
    ("CP_TASKPANE_SCROLL_BTN", 4, 4, 2),  # 82: two 4 x 2 frames
    # The grid's and planner's rows and the menus' split lines (prefix GP_).
    ("GP_MENU_BTN_V_SEPARATOR", 4, 2, 2),  # 83: one 4 x 2 frame
    # The 3-D tabs' fills and the tab windows' frames (prefix TR_).
    ("TR_TAB_3D", 4, 10, 2),            # 84: five 4 x 2 frames
    ("TR_TB_BTN", 4, 6, 2),             # 85: three 4 x 2 frames
    # The 2010 look (prefix TN_).
    ("TN_RB_BS_SEP_H", 4, 1),           # 86: one 4 x 1 tile, its right half bluer
    ("TN_RB_BS_BTN_PUSH", 4, 14, 2),    # 87: seven 4 x 2 frames
    ("TN_RB_BTN_GRP_S", 4, 10, 2),      # 88: five 4 x 2 frames
    ("TN_RB_BS_BTN_NORMAL", 4, 6, 2),   # 89: three 4 x 2 frames
    # The status bar's main and extended images and pane border (prefix SX_).
    ("SX_SB_BACK", 4, 4, 2),            # 90: two 4 x 2 frames
    ("SX_SB_BACK_EXT", 4, 8, 4),        # 91: two 4 x 4 frames, corners of 1
    ("SX_SB_PANEBRD", 4, 2, 2),         # 92: one 4 x 2 frame
    # The 2010 look's ribbon and outlook bar (prefix TN_).
    ("TN_RB_PNL_BACK", 4, 4, 2),        # 93: two 4 x 2 frames
    ("TN_RB_CAT_TAB", 4, 6, 2),         # 94: three 4 x 2 frames
    ("TN_RB_CTX_R_CAT_TAB_GLOW", 4, 4, 4),  # 95: one 4 x 4 frame
    ("TN_RB_BTN_MENU_H_C", 4, 12, 2),   # 96: six 4 x 2 frames
    ("TN_RB_BTN_MENU_H_M", 4, 12, 2),   # 97: six 4 x 2 frames
    ("TN_OUTLOOK_BTN_PAGE", 4, 10, 2),  # 98: five 4 x 2 frames
    ("TN_RB_CTX_R_CAT_PANEL", 4, 4, 2),  # 99: two 4 x 2 frames
    ("TN_RB_BS_BTN_LIST_ICON", 4, 4, 4),  # 100: one 4 x 4 image
    ("TN_MAINBRD_CAPTION", 4, 4, 2),    # 101: two 4 x 2 frames
    ("TN_RB_CAPTION_QA", 4, 4, 2),      # 102: two 4 x 2 frames
    # The quick access toolbar's fill below the ribbon (prefix RM_, beside
    # the ribbon menus' images).
    ("RM_RB_PNL_QAT", 4, 4, 2),         # 103: two 4 x 2 frames
    # The application button's face (prefix RX_, beside the ribbon buttons').
    ("RX_RB_BTN_MAIN", 4, 6, 2),        # 104: three 4 x 2 frames
]


# Images whose right half is bluer by 8, so that a mirrored copy shows.
FIXTURE_HALVES = {"CX_TAB_FLAT", "TN_RB_BS_SEP_H"}


def fixture_rows(n, width, rows, band=1):
    return [[(8 * (n % 32), 16 * (r // band + 1), 0x60 + 0x10 * (n // 32), 255)] * width for r in range(rows)]


def fixture_version(extra=None, number="2007"):
    items = [("NUMBER", number)]
    items += extra or []
    return ("VERSION", items)


def fixture_renderer(w, h, corner=0):
    """A renderer of one band-per-frame fixture image: frame w x h."""
    return [("RECT", "0, 0, %d, %d" % (w, h)), ("CORNERS", "%d, %d, %d, %d" % ((corner,) * 4))]


FIXTURES = {
    # The type: 1 is read as 10, 15 stays, none leaves 20.
    "TYPE1": [fixture_version([("TYPE", "1")])],
    "TYPE15": [fixture_version([("TYPE", "15")])],
    "NOTYPE": [fixture_version()],
    # A description of another version is refused as a whole.
    "N2006": [fixture_version([("TYPE", "1")], number="2006"),
              ("GLOBALS", [("BarFace", colour((1, 2, 3)))])],
    # No VERSION: read all the same.
    "NOVERSION": [("GLOBALS", [("BarFace", colour((10, 20, 30)))])],
    # The image-id prefix is trimmed.
    "PREFIX": [fixture_version([("ID_PREFIX", " X_ ")])],
    # Only Highlight: the selection colours stay; only ActiveCaption: the
    # inactive caption takes it.
    "HILITEONLY": [fixture_version(), ("GLOBALS", [("Highlight", colour((200, 0, 0))),
                                                   ("ActiveCaption", colour((0, 90, 0)))])],
    # The prefix names the images: X_MENU_ITEM_MARKER_C.
    "PREFIXMENU": [fixture_version([("ID_PREFIX", " X_ ")]),
                   ("MENU", [("ItemCheck", [("SIZE", "4, 4")])])],
    # A caption without an application border and a small button set
    # without glyphs.
    "MAINWND": [fixture_version([("ID_PREFIX", "FX_")]), ("MAINWND", [
        ("CAPTION", [
            ("ActiveStart", colour((1, 1, 1))), ("ActiveFinish", colour((2, 2, 2))),
            ("ActiveTitleText", colour((3, 3, 3))), ("TextCenter", "true"),
            ("BORDER", [("RECT", "0, 0, 8, 6"), ("CORNERS", "2, 2, 2, 2")]),
            ("BUTTONS", [
                ("NORMAL", [("ConstSize", "30, 22"), ("IconSize", "4, 2"), ("RECT", "0, 0, 8, 6"),
                            ("CORNERS", "1, 1, 1, 1")]),
                ("SMALL", [("ConstSize", "20, 16"), ("RECT", "0, 0, 8, 6"), ("CORNERS", "1, 1, 1, 1")]),
            ]),
        ]),
        ("MainClientArea", colour((4, 4, 4))),
    ])],
    # The frame painting: an application caption of six images without
    # corners, a frame and an MDI child border, the status bar background,
    # and four caption text colours.
    "FRAME": [fixture_version([("ID_PREFIX", "FR_")]), ("MAINWND", [
        ("CAPTION", [
            ("ActiveStart", colour((1, 1, 1))), ("ActiveFinish", colour((2, 2, 2))),
            ("InactiveStart", colour((3, 3, 3))), ("InactiveFinish", colour((4, 4, 4))),
            ("ActiveText", colour((250, 10, 20))), ("ActiveTitleText", colour((20, 10, 250))),
            ("InactiveText", colour((128, 0, 0))), ("InactiveTitleText", colour((0, 0, 128))),
            ("APP_BORDER", [("RECT", "0, 0, 8, 2"), ("CORNERS", "0, 0, 0, 0")]),
        ]),
        ("BORDER", [("RECT", "0, 0, 8, 6"), ("CORNERS", "2, 2, 2, 2")]),
        ("BORDER_MDICHILD", [("RECT", "0, 0, 8, 6"), ("CORNERS", "2, 2, 2, 2")]),
    ]), ("BARS", [("STATUSBAR", [("BACK", [("RECT", "0, 0, 8, 2"), ("CORNERS", "0, 0, 0, 0")])])])],
    # The fills: the combo drop button's gradients (no disabled border), the
    # highlight gradients, the toolbar button and the planner work colour.
    "FILLS": [fixture_version([("ID_PREFIX", "FT_")]),
              ("GLOBALS", [("HighlightGradientDark", colour((10, 0, 0))), ("HighlightGradientLight", colour((20, 0, 0))),
                           ("HighlightDnGradientDark", colour((30, 0, 0))), ("HighlightDnGradientLight", colour((40, 0, 0))),
                           ("HighlightCheckedGradientDark", colour((50, 0, 0))),
                           ("HighlightCheckedGradientLight", colour((60, 0, 0)))]),
              ("BARS", [("TOOLBAR", [("BUTTON", [("RECT", "0, 0, 8, 2"), ("CORNERS", "0, 0, 0, 0")])])]),
              ("COMBO", [("BUTTON", [("GradientStartNormal", colour((0, 100, 0))),
                                     ("GradientFinishNormal", colour((0, 200, 0))),
                                     ("BtnBorderNormal", colour((0, 0, 90))),
                                     ("GradientStartDisabled", colour((100, 100, 0))),
                                     ("GradientFinishDisabled", colour((200, 200, 0)))])]),
              ("PLANNER", [("WorkColor", colour((0, 0, 255)))])],
    # A main window section without a caption.
    "NOCAPTION": [fixture_version(), ("MAINWND", [("MainClientArea", colour((5, 5, 5)))])],
    # A menu whose glyph colours give only Black, and no Rarely colour.
    "MENUBLACK": [fixture_version([("ID_PREFIX", "FX_")]), ("MENU", [
        ("GroupText", colour((7, 7, 7))), ("BorderSize", "3"),
        ("ItemCheck", [("SIZE", "4, 4")]),
        ("TextNormal", colour((1, 2, 3))),
        ("COLORS", [("Black", colour((200, 0, 0)))]),
    ])],
    # The toolbar gripper under the prefix X_; a toolbar without vertical
    # gradients and without a bottom line; scroll bars of one direction.
    "BARS": [fixture_version([("ID_PREFIX", " X_ ")]), ("BARS", [
        ("DEFAULT", [("GradientLight", colour((1, 1, 1)))]),
        ("TOOLBAR", [("GradientLight", colour((2, 2, 2))), ("GradientDark", colour((3, 3, 3))),
                     ("GRIPPER", [("SIZE", "4, 4")])]),
        ("SCROLLBAR", [("VERT", [("BACK_1", [("RECT", "0, 0, 4, 4")])])]),
    ])],
    # Images that cannot be read as they should: a cut PNG, 1-bit bitmaps.
    "BROKEN": [fixture_version([("ID_PREFIX", "BRK_")]),
               ("MENU", [("ItemBack", [("RECT", "0, 0, 8, 4"), ("CORNERS", "1, 1, 1, 1")]),
                         ("ItemCheck", [("SIZE", "4, 4")])]),
               ("BARS", [("TOOLBAR", [("BUTTON", [("RECT", "0, 0, 8, 4"), ("CORNERS", "2, 2, 2, 2")])])])],
    # The ribbon: buttons, groups and split buttons, category and context
    # tabs with their separator, key tips, the status bar's pane, slider and
    # progress bar; frames one band each (FIXTURE_IMAGES 23 on).
    "RIBBON": [fixture_version([("ID_PREFIX", "RX_"), ("TYPE", "2")]),
               ("BARS", [("TOOLBAR", [("TextHighlighted", colour((15, 0, 0)))]),
                         ("STATUSBAR", [("TextNormal", colour((16, 0, 0))), ("TextDisabled", colour((17, 0, 0)))])]),
               ("RIBBON", [
        ("CATEGORY", [
            ("TAB", [("BUTTON", fixture_renderer(4, 2)), ("TextNormal", colour((1, 0, 0))),
                     ("TextHighlighted", colour((2, 0, 0))), ("TextActive", colour((3, 0, 0)))]),
            ("TAB_SEPARATOR", fixture_renderer(1, 2)),
            ("BACK", fixture_renderer(4, 2)),
        ]),
        ("PANEL", [("BACK", [("TOP", fixture_renderer(4, 2))]),
                   ("CAPTION", [("LAUNCH_BTN", fixture_renderer(4, 2)),
                                ("TextNormal", colour((11, 0, 0))), ("TextHighlighted", colour((12, 0, 0)))]),
                   ("TextNormal", colour((13, 0, 0))), ("TextHighlighted", colour((14, 0, 0))),
                   ("BUTTONS", [
            ("BUTTON_GROUP_F", fixture_renderer(4, 2)), ("BUTTON_GROUP_M", fixture_renderer(4, 2)),
            ("BUTTON_GROUP_L", fixture_renderer(4, 2)), ("BUTTON_GROUP_S", fixture_renderer(4, 2)),
            ("BUTTON_NORMAL_S", fixture_renderer(4, 22)), ("BUTTON_NORMAL_B", fixture_renderer(4, 2)),
            ("BUTTON_MENU_H_C", fixture_renderer(4, 2)), ("BUTTON_MENU_H_M", fixture_renderer(4, 2)),
            ("BUTTON_MENU_V_C", fixture_renderer(4, 2)), ("BUTTON_MENU_V_M", fixture_renderer(4, 2)),
            ("TextNormal", colour((4, 0, 0))), ("TextHighlighted", colour((5, 0, 0))),
            ("TextDisabled", colour((6, 0, 0))),
        ])]),
        ("CONTEXT", [("CATEGORY", [("BACK", fixture_renderer(4, 2)),
                                   ("TAB", [("BUTTON", fixture_renderer(4, 2)),
                                            ("TextNormal", colour((7, 0, 0))),
                                            ("TextHighlighted", colour((8, 0, 0))),
                                            ("TextActive", colour((9, 0, 0)))])])]),
        ("STATUS", [
            ("PANE_BUTTON", fixture_renderer(4, 2)),
            ("SLIDER", [("THUMB", fixture_renderer(4, 2)), ("THUMB_H", fixture_renderer(4, 2)),
                        ("THUMB_V", fixture_renderer(4, 2)), ("PLUS", fixture_renderer(4, 2)),
                        ("MINUS", fixture_renderer(4, 2))]),
            ("PROGRESS", [("BACK", fixture_renderer(4, 4, 1)), ("NORMAL", fixture_renderer(4, 2)),
                          ("NORMAL_EXT", fixture_renderer(3, 2)), ("INFINITY", fixture_renderer(4, 2))]),
        ]),
        ("KEYTIP", [("BACK", fixture_renderer(4, 2)), ("TextNormal", colour((10, 20, 30))),
                    ("TextDisabled", colour((40, 50, 60)))]),
    ])],
    # Menus: the popup menu border (corners of 1) and the themed check box
    # and radio button (FIXTURE_IMAGES 48 on).
    "MENUS": [fixture_version([("ID_PREFIX", "RX_")]),
              ("BARS", [("POPUPBAR", [("BORDER", fixture_renderer(4, 4, 1))])]),
              ("RIBBON", [("PANEL", [("BUTTONS", [("BUTTON_CHECK", fixture_renderer(4, 2)),
                                                  ("BUTTON_RADIO", fixture_renderer(4, 2))])])])],
    # The ribbon's caption and menus: the application menu's button, border,
    # colours and separators, the gallery's side buttons, the popup bars'
    # border, the menu marks, the caption's band and border
    # (FIXTURE_IMAGES 59 on); a 2010-type style.
    "RIBBONMENU": [fixture_version([("ID_PREFIX", "RM_"), ("TYPE", "2")]),
                   ("MAINWND", [("CAPTION", [("BORDER", fixture_renderer(4, 2)),
                                             ("ActiveTitleText", colour((61, 0, 0))),
                                             ("InactiveTitleText", colour((62, 0, 0)))])]),
                   ("MENU", [("Light", colour((70, 0, 0))), ("Separator1", colour((71, 0, 0))),
                             ("Separator2", colour((72, 0, 0))), ("TextNormal", colour((73, 0, 0))),
                             ("TextHighlighted", colour((74, 0, 0))), ("TextDisabled", colour((75, 0, 0))),
                             ("ItemCheck", [("SIZE", "4, 4")]), ("ItemRadio", [("SIZE", "4, 4")])]),
                   # The root's own EDIT, so that the ribbon's stays the ribbon's.
                   ("EDIT", [("BorderNormal", colour((79, 0, 0)))]),
                   ("RIBBON", [
                       ("PANEL", [("BUTTONS", [("BUTTON_PNL_T", fixture_renderer(4, 2)),
                                               ("BUTTON_PNL_M", fixture_renderer(4, 2)),
                                               ("BUTTON_PNL_B", fixture_renderer(4, 2))]),
                                  ("EDIT", [("Normal", colour((76, 0, 0))), ("BorderNormal", colour((77, 0, 0)))])]),
                       ("MAIN", [("Bkgnd", colour((78, 0, 0))),
                                 ("BORDER", fixture_renderer(4, 2) + [("SIDES", "0, 0, 3, 0")]),
                                 ("BUTTON", fixture_renderer(4, 2))]),
                       ("CAPTION", [("QA", fixture_renderer(4, 2) + [("SIDES", "0, 0, 3, 0")])]),
                       ("BORDERS", [("QAT", fixture_renderer(4, 2))]),
                   ])],
    # The popup menus' smaller parts: scroll buttons, show-all item, tear-off
    # glyph, highlight, resize bar with its icons, the menu system buttons'
    # background and close glyphs, the bars' and rarely used items' colours
    # (FIXTURE_IMAGES 69 on).
    "MENUPARTS": [fixture_version([("ID_PREFIX", "MP_")]),
                  ("MAINWND", [("CAPTION", [("BUTTONS", [("NORMAL", [("IconSize", "4, 2")])])])]),
                  ("MENU", [("Rarely", colour((81, 0, 0))),
                            ("ItemShowAll", fixture_renderer(4, 2)), ("Highlighted", fixture_renderer(4, 2)),
                            ("ScrollBtn_T", fixture_renderer(4, 2)), ("ScrollBtn_B", fixture_renderer(4, 2))]),
                  ("BARS", [("DEFAULT", [("Bkgnd", colour((80, 0, 0)))]),
                            ("TOOLBAR", [("TEAR", [("SIZE", "4, 4")])]),
                            ("POPUPBAR", [("RESIZEBAR", [("BACK", fixture_renderer(4, 2)),
                                                         ("ICON_HV", [("SIZE", "2, 2")]),
                                                         ("ICON_HVT", [("SIZE", "2, 2")]),
                                                         ("ICON_V", [("SIZE", "2, 2")])])])]),
                  ("RIBBON", [("PANEL", [("BUTTONS", [("BUTTON_NORMAL_S", fixture_renderer(4, 2))])])])],
    # Bar backgrounds: the menu bar's gradients (blue across, red upright),
    # the bars' and menus' colours, the status bar image (FIXTURE_IMAGES 80).
    "BARFILLS": [fixture_version([("ID_PREFIX", "BF_")]),
                 ("MENU", [("Light", colour((95, 0, 0))), ("Separator1", colour((96, 0, 0))),
                           ("Separator2", colour((97, 0, 0)))]),
                 ("BARS", [("DEFAULT", [("Bkgnd", colour((94, 0, 0)))]),
                           ("TOOLBAR", [("BottomLineColor", colour((0, 60, 0)))]),
                           ("MENUBAR", [("GradientLight", colour((0, 0, 100))), ("GradientDark", colour((0, 0, 200))),
                                        ("GradientVertLight", colour((200, 0, 0))),
                                        ("GradientVertDark", colour((100, 0, 0)))]),
                           ("STATUSBAR", [("BACK", fixture_renderer(4, 2))])])],
    # Captions: caption bar texts, menu and menu bar texts, the bottom line,
    # the outlook bar's caption and page button, the tasks pane's scroll
    # button (FIXTURE_IMAGES 81 on).
    "CAPTIONS": [fixture_version([("ID_PREFIX", "CP_")]),
                 ("MENU", [("TextNormal", colour((118, 0, 0)))]),
                 ("BARS", [("TOOLBAR", [("BottomLineColor", colour((113, 0, 0)))]),
                           ("MENUBAR", [("TextNormal", colour((119, 0, 0)))]),
                           ("CAPTIONBAR", [("TextNormal", colour((110, 0, 0))), ("TextMessage", colour((111, 0, 0)))])]),
                 ("TASK", [("SCROLL_BUTTON", fixture_renderer(4, 2))]),
                 ("OUTLOOK", [("CAPTION", [("TextNormal", colour((114, 0, 0)))]),
                              ("PAGEBUTTON", [("BACK", fixture_renderer(4, 2)), ("TextNormal", colour((115, 0, 0))),
                                              ("TextHighlighted", colour((116, 0, 0))),
                                              ("TextPressed", colour((117, 0, 0)))])])],
    # Controls, grid, planner, popup window, calculator and the colours the
    # colour sets take, each a colour of its own.
    "CONTROLS": [fixture_version([("ID_PREFIX", "CX_")]),
                 ("GLOBALS", [("HighlightGradientDark", colour((21, 0, 0))),
                              ("HighlightGradientLight", colour((22, 0, 0)))]),
                 ("MAINWND", [("MainClientArea", colour((23, 0, 0)))]),
                 ("MENU", [("ItemPin", [("SIZE", "4, 4")]), ("GroupBackground", colour((24, 0, 0)))]),
                 ("BARS", [("TOOLBAR", [("TextDisabled", colour((25, 0, 0))),
                                        ("BottomLineColor", colour((26, 0, 0)))]),
                           ("CAPTIONBAR", [("GradientDark", colour((27, 0, 0))),
                                           ("TextNormal", colour((100, 0, 0)))])]),
                 # The root's own EDIT, so that the ribbon's stays the ribbon's.
                 ("EDIT", [("BorderNormal", colour((28, 0, 0)))]),
                 ("COMBO", [("BUTTON", [("GradientStartNormal", colour((29, 0, 0))),
                                        ("GradientFinishNormal", colour((30, 0, 0)))])]),
                 ("TABS", [("FLAT", [("BUTTON", fixture_renderer(8, 2))])]),
                 ("HEADER", [("NormalStart", colour((31, 0, 0))), ("NormalFinish", colour((32, 0, 0))),
                             ("NormalBorder", colour((33, 0, 0))), ("HighlightedStart", colour((34, 0, 0))),
                             ("HighlightedFinish", colour((35, 0, 0))),
                             ("HighlightedBorder", colour((36, 0, 0)))]),
                 ("RIBBON", [("PANEL", [("BUTTONS", [("BUTTON_PUSH", fixture_renderer(4, 2)),
                                                     ("TextNormal", colour((37, 0, 0))),
                                                     ("TextHighlighted", colour((38, 0, 0))),
                                                     ("TextDisabled", colour((39, 0, 0)))]),
                                        ("EDIT", [("Normal", colour((40, 0, 0))),
                                                  ("Highlighted", colour((41, 0, 0))),
                                                  ("BorderNormal", colour((42, 0, 0)))]),
                                        ("TextNormal", colour((43, 0, 0)))])]),
                 ("PLANNER", [("WorkColor", colour((255, 0, 0))), ("NcAreaColor", colour((44, 0, 0))),
                              ("NcLineColor", colour((45, 0, 0))), ("NcTextColor", colour((46, 0, 0)))]),
                 ("GRID", [("HEADER", [("NormalStart", colour((47, 0, 0))), ("NormalFinish", colour((48, 0, 0))),
                                       ("NormalBorder", colour((49, 0, 0))), ("Separator", colour((50, 0, 0)))]),
                           ("LeftOffset", colour((51, 0, 0)))]),
                 ("OUTLOOK", [("PAGEBUTTON", [("TextHighlighted", colour((52, 0, 0)))])]),
                 ("POPUP", [("GradientFillLight", colour((53, 0, 0))), ("GradientFillDark", colour((54, 0, 0)))]),
                 ("CALCULATOR", [("BUTTON", fixture_renderer(4, 2)), ("TextNumber", colour((55, 0, 0))),
                                 ("TextExtended", colour((56, 0, 0))), ("TextUser", colour((57, 0, 0)))])],
    # The grid's row headers, select-all area and colour set, the planner's
    # captions, cells and headers over a pure blue work colour, the menus'
    # split lines (FIXTURE_IMAGES 83), each colour of its own.
    "GRIDPLANNER": [fixture_version([("ID_PREFIX", "GP_")]),
                    ("MENU", [("ItemBorder", colour((130, 0, 0))), ("ButtonBorder", fixture_renderer(4, 2))]),
                    # The root's own HEADER, so that the grid's stays the grid's.
                    ("HEADER", [("NormalStart", colour((138, 0, 0)))]),
                    ("PLANNER", [("WorkColor", colour((0, 0, 255))), ("NcAreaColor", colour((131, 0, 0))),
                                 ("NcTextColor", colour((132, 0, 0))),
                                 ("TODAY", [("Caption1Start", colour((133, 0, 0))),
                                            ("Caption1Finish", colour((134, 0, 0))),
                                            ("Caption2Start", colour((135, 0, 0))),
                                            ("Caption2Finish", colour((136, 0, 0))),
                                            ("BorderColor", colour((137, 0, 0)))])]),
                    ("GRID", [("HEADER", [("NormalStart", colour((140, 0, 0))), ("NormalFinish", colour((141, 0, 0))),
                                          ("NormalBorder", colour((142, 0, 0))), ("PressedStart", colour((143, 0, 0))),
                                          ("PressedFinish", colour((144, 0, 0))),
                                          ("PressedBorder", colour((145, 0, 0))), ("Separator", colour((146, 0, 0))),
                                          ("ALL_AREA", [("NormalBorderHighlighted", colour((150, 0, 0))),
                                                        ("NormalBorderShadow", colour((151, 0, 0))),
                                                        ("PressedBorderHighlighted", colour((152, 0, 0))),
                                                        ("PressedBorderShadow", colour((153, 0, 0))),
                                                        ("NormalSignStart", colour((154, 0, 0))),
                                                        ("NormalSignFinish", colour((154, 0, 0))),
                                                        ("PressedSignStart", colour((155, 0, 0))),
                                                        ("PressedSignFinish", colour((155, 0, 0)))])]),
                              ("COLORS", [("EVEN_COLORS", [("COLOR_FILL", colour((160, 0, 0)))]),
                                          ("OFFSET_COLORS", [("COLOR_BORDER", colour((161, 0, 0)))]),
                                          ("COLOR_H_LINE", colour((162, 0, 0)))])])],
    # The 3-D tabs' fill image (FIXTURE_IMAGES 84) and frame colours, the
    # flat tabs' "Black" (no flat image), the floating border and the task
    # groups' caption, area and border, with colours of their own.
    "TABROWS": [fixture_version([("ID_PREFIX", "TR_")]),
                ("TABS", [("TextColorActive", colour((180, 0, 0))), ("TextColorInactive", colour((181, 0, 0))),
                          ("3D", [("BUTTON", fixture_renderer(4, 2)), ("Dark", colour((170, 0, 0))),
                                  ("Light", colour((172, 0, 0)))]),
                          ("FLAT", [("Black", colour((171, 0, 0))), ("TextActive", colour((200, 200, 200))),
                                    ("TextInactive", colour((100, 200, 200)))])]),
                ("MENU", [("ItemBorder", colour((183, 0, 0)))]),
                ("BARS", [("TOOLBAR", [("BUTTON", fixture_renderer(4, 2))])]),
                ("GLOBALS", [("FloatToolBarBorder", colour((175, 0, 0)))]),
                ("TASK", [("GROUP", [("NORMAL", [("CAPTION", [("DarkNormal", colour((0, 0, 200))),
                                                              ("LightNormal", colour((200, 0, 0))),
                                                              ("TextNormal", colour((0, 150, 0)))]),
                                                 ("AREA", [("LightNormal", colour((176, 0, 0)))])]),
                                     ("BORDER", colour((0, 0, 177)))])])],
    # The 2010 look: a description of its own version with the backstage
    # images, the single group button and the toolbar's and menu's colours;
    # the category tab, the full panel background, the red context's glow
    # and panel, the split button's parts, the outlook page button, the
    # backstage list icon, the caption band and the quick access toolbar's
    # band (FIXTURE_IMAGES 93 on).
    "TEN": [fixture_version([("ID_PREFIX", "TN_")], number="2010"),
            ("MENU", [("Separator2", colour((190, 0, 0)))]),
            ("BARS", [("TOOLBAR", [("TextNormal", colour((191, 0, 0))), ("TextHighlighted", colour((192, 0, 0))),
                                   ("TextDisabled", colour((193, 0, 0))), ("GradientLight", colour((206, 0, 0))),
                                   ("GradientDark", colour((207, 0, 0)))]),
                      ("MENUBAR", [("TextHighlighted", colour((197, 0, 0)))])]),
            ("GRID", [("COLORS", [("SEL_COLORS", [("COLOR_FILL", colour((162, 0, 0))),
                                                  ("COLOR_BORDER", colour((163, 0, 0)))])])]),
            ("MAINWND", [("CAPTION", [("BORDER", fixture_renderer(4, 2))])]),
            ("OUTLOOK", [("PAGEBUTTON", [("BACK", fixture_renderer(4, 2))])]),
            ("PLANNER", [("NcAreaColor", colour((203, 0, 0))), ("NcTextColor", colour((204, 0, 0))),
                         ("TODAY", [("BorderColor", colour((205, 0, 0)))])]),
            ("RIBBON", [("CAPTION", [("QA", fixture_renderer(4, 2))]),
                        ("CATEGORY", [("TAB", [("BUTTON", fixture_renderer(4, 2)),
                                               ("TextNormal", colour((199, 0, 0))),
                                               ("TextHighlighted", colour((200, 0, 0))),
                                               ("TextActive", colour((201, 0, 0)))])]),
                        ("PANEL", [("BACK", [("FULL", fixture_renderer(4, 2))]),
                                   ("CAPTION", [("TextNormal", colour((198, 0, 0)))]),
                                   ("BUTTONS", [("BUTTON_GROUP_S", fixture_renderer(4, 2)),
                                                ("BUTTON_MENU_H_C", fixture_renderer(4, 2)),
                                                ("BUTTON_MENU_H_M", fixture_renderer(4, 2))])]),
                        ("CONTEXT", [("CATEGORY", [("TAB", [("GLOW", fixture_renderer(4, 4))]),
                                                   ("PANEL", fixture_renderer(4, 2)),
                                                   ("SEPARATOR", fixture_renderer(4, 2))])]),
                        ("BACKSTAGE", [("BUTTON_NORMAL", fixture_renderer(4, 2)),
                                       ("BUTTON_LIST_ICON", [("SIZE", "4, 4")]),
                                       ("SEPARATOR_HORZ", [("SIZE", "4, 1")]),
                                       ("BUTTON_PUSH", fixture_renderer(4, 2)),
                                       ("TextNormal", colour((194, 0, 0))), ("TextActive", colour((195, 0, 0))),
                                       ("TextDisabled", colour((196, 0, 0)))])])],
    # The same with a separator tile 0 pixels wide.
    "TENZERO": [fixture_version([("ID_PREFIX", "TN_")], number="2010"),
                ("MENU", [("Separator2", colour((190, 0, 0)))]),
                ("RIBBON", [("BACKSTAGE", [("SEPARATOR_HORZ", [("SIZE", "0, 1")])])])],
    # A 2010 description of type 2.
    "TENTYPE2": [fixture_version([("TYPE", "2")], number="2010")],
    # The status bar's main and extended images (FIXTURE_IMAGES 90 on), the
    # extended one with corners of 1, and the ribbon status bar's pane border.
    "STATUSSTRIP": [fixture_version([("ID_PREFIX", "SX_")]),
                    ("BARS", [("STATUSBAR", [("BACK", fixture_renderer(4, 2)),
                                             ("BACK_EXT", fixture_renderer(4, 4, 1)),
                                             ("PANEBORDER", [("SIZE", "4, 2")]),
                                             ("SIZEBOX", [("SIZE", "4, 2")])])])],
    # The ribbon caption's band (FIXTURE_IMAGES 67) and the quick access
    # toolbar's fill below the ribbon (103); a 2010-type style without a
    # caption background.
    "QATFILL": [fixture_version([("ID_PREFIX", "RM_"), ("TYPE", "2")]),
                ("RIBBON", [("PANEL", [("QAT", fixture_renderer(4, 2))]),
                            ("CAPTION", [("QA", fixture_renderer(4, 2) + [("SIDES", "0, 0, 3, 0")])])])],
    # The application button's face (FIXTURE_IMAGES 104) and the single group
    # button of the scenic look (28).
    "APPBUTTON": [fixture_version([("ID_PREFIX", "RX_")]),
                  ("RIBBON", [("PANEL", [("BUTTONS", [("BUTTON_GROUP_S", fixture_renderer(4, 2))])]),
                              ("MAIN_BUTTON", fixture_renderer(4, 2))])],
    # Every GLOBALS key, with colours of their own.
    "GLOBALS": [fixture_version(), ("GLOBALS", [
        ("BarText", colour((1, 0, 0))), ("BarFace", colour((2, 0, 0))),
        ("ActiveCaption", colour((3, 0, 0))), ("CaptionText", colour((4, 0, 0))),
        ("InactiveCaption", colour((5, 0, 0))), ("InactiveCaptionText", colour((6, 0, 0))),
        ("BarShadow", colour((7, 0, 0))), ("BarDkShadow", colour((8, 0, 0))),
        ("BarLight", colour((9, 0, 0))), ("BarHilite", colour((10, 0, 0))),
        ("FloatToolBarBorder", colour((11, 0, 0))),
        ("HighlightGradientDark", colour((12, 0, 0))), ("HighlightGradientLight", colour((13, 0, 0))),
        ("PressedButtonBorder", colour((14, 0, 0))),
        ("Highlight", colour((15, 0, 0))), ("HighlightText", colour((16, 0, 0))),
        ("TOOLTIP", [("COLOR_TEXT", colour((255, 0, 0)))]),
    ])],
}


# The Carbon skin's fixture (FIX_CARBON, prefix CB_), read over the black
# style: images of one band per frame (numbers 105 on), colours of its own.
CARBON_FIXTURE_IMAGES = [
    ("CB_MAINBRD_CAPTION", 4, 4, 2),    # 105: two 4 x 2 frames: active, inactive
    ("CB_MAINBRD_L", 4, 2, 2),          # 106: one frame
    ("CB_MAINBRD_R", 4, 2, 2),          # 107
    ("CB_MAINBRD_TB", 4, 4, 2),         # 108: two frames: top, bottom
    ("CB_MAINBRD", 4, 2, 2),            # 109
    ("CB_MDICHILDBRD", 4, 2, 2),        # 110
    ("CB_SYS_BTN_BACK", 8, 6, 6),       # 111: one 8 x 6 frame
    ("CB_SYS_BTN_BACK_C", 10, 6, 6),    # 112: one 10 x 6 frame
    ("CB_SYS_BTN_BACK_H", 8, 12, 6),    # 113: two 8 x 6 frames: highlighted, pressed
    ("CB_SYS_BTN_BACK_C_H", 10, 12, 6),  # 114: two 10 x 6 frames
    ("CB_SYS_BTN_CLOSE", 4, 4, 4),      # 115: one 4 x 4 glyph
    ("CB_SYS_BTN_MINIMIZE", 4, 4, 4),   # 116
    ("CB_MINIBRD_CAPTION", 4, 2, 2),    # 117
    ("CB_MINIBRD_TB", 4, 4, 2),         # 118: two frames
    ("CB_MINIBRD", 4, 2, 2),            # 119
    ("CB_MINI_SYS_BTN", 4, 12, 2),      # 120: six 4 x 2 frames
    ("CB_POPMENU_BRD", 4, 4, 4),        # 121: one 4 x 4 frame
    ("CB_SB_BACK", 4, 2, 2),            # 122
    ("CB_TB_BTN", 4, 10, 2),            # 123: five 4 x 2 frames
]
FIXTURE_IMAGES += CARBON_FIXTURE_IMAGES
# Fixture images written as 32-bit bitmaps (see CARBON_BITMAP_IMAGES).
FIXTURE_BITMAPS = {"CB_MINI_SYS_BTN"}

FIXTURES["CARBON"] = [
    fixture_version([("ID_PREFIX", "CB_")]),
    ("GLOBALS", [
        ("BarText", colour((230, 230, 230))), ("BarFace", colour((60, 60, 60))),
        ("ActiveCaption", colour((40, 40, 40))), ("InactiveCaption", colour((50, 50, 50))),
        ("BarShadow", colour((30, 30, 30))), ("BarDkShadow", colour((20, 20, 20))),
        ("BarLight", colour((90, 90, 90))), ("FloatToolBarBorder", colour((10, 10, 10))),
        ("HighlightGradientDark", colour((200, 0, 0))), ("HighlightGradientLight", colour((0, 200, 0))),
        ("PressedButtonBorder", colour((0, 0, 200))),
        ("LinkHotText", colour((0, 200, 255))),
        ("TOOLTIP", [("COLOR_FILL", colour((100, 0, 0))), ("COLOR_FILLGRADIENT", colour((0, 100, 0))),
                     ("COLOR_BORDER", colour((0, 0, 100)))]),
    ]),
    ("MAINWND", [
        ("CAPTION", [
            ("ActiveTitleText", colour((255, 0, 0))), ("InactiveTitleText", colour((0, 0, 255))),
            ("BORDER", fixture_renderer(4, 2)),
            ("BUTTONS", [("NORMAL", [("IconSize", "4, 4")] + fixture_renderer(8, 6)),
                         ("CLOSE", [("IconSize", "4, 4")] + fixture_renderer(10, 6))]),
        ]),
        ("BORDER", fixture_renderer(4, 2)), ("BORDER_L", fixture_renderer(4, 2)),
        ("BORDER_R", fixture_renderer(4, 2)), ("BORDER_TB", fixture_renderer(4, 2)),
        ("BORDER_MDICHILD", fixture_renderer(4, 2)), ("MainClientArea", colour((70, 70, 70))),
    ]),
    ("MINIWND", [("CAPTION", [("BORDER", fixture_renderer(4, 2)), ("BUTTONS", fixture_renderer(4, 2))]),
                 ("BORDER", fixture_renderer(4, 2)), ("BORDER_TB", fixture_renderer(4, 2))]),
    ("MENU", [("Light", colour((80, 80, 80))), ("GutterLight", colour((0, 0, 120))),
              ("GutterDark", colour((0, 0, 120))), ("Separator1", colour((1, 2, 3))),
              ("Separator2", colour((4, 5, 6))), ("ItemBorder", colour((7, 8, 9)))]),
    ("BARS", [
        ("DEFAULT", [("Bkgnd", colour((33, 33, 33))), ("GradientLight", colour((44, 44, 44))),
                     ("GradientDark", colour((55, 55, 55)))]),
        ("TOOLBAR", [("BUTTON", fixture_renderer(4, 2)), ("TextNormal", colour((200, 200, 200))),
                     ("TextHighlighted", colour((255, 255, 0))), ("TextDisabled", colour((128, 128, 128)))]),
        ("POPUPBAR", [("BORDER", fixture_renderer(4, 4, 1))]),
        ("STATUSBAR", [("BACK", fixture_renderer(4, 2)), ("BACK_EXT", fixture_renderer(4, 4, 1))]),
    ]),
    ("TABS", [("3D", [("TextInactive", colour((123, 45, 67)))])]),
]

# The context caption's band in the 2007 look (FIX_CTXBAND, prefix RC_): the
# red set's caption image (124, one 4 x 2 frame) and the context separator
# (125, one 4 x 4 frame with corners of 1), appended after the Carbon images.
FIXTURE_IMAGES += [
    ("RC_RB_CTX_R_CAT_CAPTION", 4, 2, 2),  # 124
    ("RC_RB_CTX_SEPARATOR", 4, 4, 4),      # 125
]
# The 2010 look's red context separator (FIX_TEN, 126: one 4 x 2 frame).
FIXTURE_IMAGES += [("TN_RB_CTX_R_CAT_SEPARATOR", 4, 2, 2)]  # 126
FIXTURES["CTXBAND"] = [
    fixture_version([("ID_PREFIX", "RC_")]),
    # A top-level "CATEGORY" first: the reader takes the first one it finds.
    ("RIBBON", [("CATEGORY", [("TAB", [("TextNormal", colour((1, 0, 0)))])]),
                # The category's own "BACK" (no image) before the caption's,
                # which the reader would take for it otherwise.
                ("CONTEXT", [("CATEGORY", [("BACK", fixture_renderer(4, 2)),
                                           ("CAPTION", [("BACK", fixture_renderer(4, 2)),
                                                        ("TextNormal", colour((21, 22, 23)))])]),
                             ("SEPARATOR", fixture_renderer(4, 4, 1))])]),
]

# The 2010 look's application button, tabs frame and minimize icon (FIX_TENPARTS,
# prefix TN_): the button's four frames (127), the tab frame (128, one 4 x 2
# frame) and the minimize icon's two 4 x 4 images side by side, the second
# bluer (129); with the caption band (101, corners of 1 for its frame), the
# full panel background (93), the toolbar's and menu bar's colours the grid
# reads and the two lines under a panel whose elements stretch.
FIXTURE_IMAGES += [
    ("TN_RB_BTN_MAIN", 4, 8, 2),              # 127: four 4 x 2 frames
    ("TN_RB_CAT_TAB_FRAME", 4, 2, 2),         # 128: one 4 x 2 frame
    ("TN_RB_BTN_MINIMIZE_ICON", 8, 4, 4),     # 129: two 4 x 4 images, the second bluer
]
FIXTURE_HALVES.add("TN_RB_BTN_MINIMIZE_ICON")
FIXTURES["TENPARTS"] = [
    fixture_version([("ID_PREFIX", "TN_")], number="2010"),
    ("GLOBALS", [("DlgButtonsAreaColor", colour((213, 0, 0)))]),
    # A root "EDIT" ahead of "RIBBON", as in the looks' own styles: the tag
    # reader takes the first element of a name anywhere in the text, so
    # without it the root edit section would take the ribbon panel's "EDIT".
    ("EDIT", [("Selection", colour((1, 1, 1)))]),
    ("MENU", [("Separator2", colour((210, 0, 0)))]),
    ("BARS", [("TOOLBAR", [("GradientDark", colour((207, 0, 0))), ("BottomLineColor", colour((209, 0, 0))),
                           ("GradientLight", colour((211, 0, 0))), ("TextHighlighted", colour((212, 0, 0)))]),
              ("MENUBAR", [("TextNormal", colour((208, 0, 0)))])]),
    ("MAINWND", [("CAPTION", [("BORDER", fixture_renderer(4, 2, 1))])]),
    ("RIBBON", [("CATEGORY", [("TAB_FRAME", fixture_renderer(4, 2))]),
                ("PANEL", [("BACK", [("FULL", fixture_renderer(4, 2))]),
                           ("EDIT", [("BUTTON", [("GradientStartHighlighted", colour((214, 0, 0)))])]),
                           ("BUTTONS", [("BUTTON_MINIMIZE_ICON", [("SIZE", "4, 4")])])]),
                ("MAIN_BUTTON", fixture_renderer(4, 2))]),
]

# The Carbon skin's frame borders of two frames each (FIX_CARBONFRAME, prefix
# CF_): the side and bottom borders show their first frame in both states.
FIXTURE_IMAGES += [
    ("CF_MAINBRD_L", 4, 4, 2),  # 130: two 4 x 2 frames
    ("CF_MAINBRD_R", 4, 4, 2),  # 131
    ("CF_MAINBRD", 4, 4, 2),    # 132
]
# The Carbon fixture's status bar extension (133: one 4 x 4 frame, corners
# of 1).
FIXTURE_IMAGES += [("CB_SB_BACK_EXT", 4, 4, 4)]  # 133
FIXTURES["CARBONFRAME"] = [
    fixture_version([("ID_PREFIX", "CF_")]),
    ("MAINWND", [("BORDER", fixture_renderer(4, 2)), ("BORDER_L", fixture_renderer(4, 2)),
                 ("BORDER_R", fixture_renderer(4, 2))]),
]


def mono_bmp_bytes(rows):
    """A bottom-up 1-bit BMP of rows of 0 and 1 (black and white)."""
    h, w = len(rows), len(rows[0])
    stride = ((w + 31) // 32) * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, bit in enumerate(row):
            if bit:
                line[x // 8] |= 0x80 >> (x % 8)
        data += line
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 1, 0, len(data), 2835, 2835, 2, 0)
    return header + info + palette + bytes(data)


# Images that other resource names load too: the status bar's size box is
# drawn from the pane border's frame.
FIXTURE_ALIASES = {"SX_SB_PANEBRD": ["SX_SB_SIZEBOX"]}

# The 2007 look's control images (FIX_CONTROLPARTS, prefix KX_), loaded from
# images above so that their numbers (and colours) are those images': the
# combo drop button and the scroll bars' images from four-by-two frames of
# 56, 25 to 28, 33 and 35; the ribbon's small button from 4 (three 8 x 4
# frames of single rows, corners of 1), its group box frame from 125 (one
# 4 x 4 frame, corners of 1); the six slider thumbs from 29 to 32, 96 and 97,
# the last with sides of 1.
CONTROL_PART_ALIASES = [
    ("CX_RB_BTN_PUSH", "KX_COMBOBOX_BTN"),
    ("FX_SYS_BTN_BACK", "KX_RB_BTN_NORMAL_S"),
    ("RC_RB_CTX_SEPARATOR", "KX_RB_BTN_GRP"),
    ("RX_RB_BTN_MENU_H_C", "KX_SLIDER_THUMB_B"),
    ("RX_RB_BTN_MENU_H_M", "KX_SLIDER_THUMB_H"),
    ("RX_RB_BTN_MENU_V_C", "KX_SLIDER_THUMB_T"),
    ("RX_RB_BTN_MENU_V_M", "KX_SLIDER_THUMB_R"),
    ("TN_RB_BTN_MENU_H_C", "KX_SLIDER_THUMB_V"),
    ("TN_RB_BTN_MENU_H_M", "KX_SLIDER_THUMB_L"),
    ("RX_RB_BTN_GRP_F", "KX_SB_H_BACK_1"),
    ("RX_RB_BTN_GRP_M", "KX_SB_H_BACK_2"),
    ("RX_RB_BTN_GRP_L", "KX_SB_H_ITEM_2"),
    ("RX_RB_BTN_GRP_S", "KX_SB_H_THUMB_BACK_2"),
    ("RX_RB_CAT_TAB", "KX_SB_H_THUMB_ICON_2"),
    ("RX_RB_CTX_O_CAT_TAB", "KX_SB_V_BACK_2"),
]
for _image, _alias in CONTROL_PART_ALIASES:
    FIXTURE_ALIASES.setdefault(_image, []).append(_alias)
# The 2007 look's bar and menu images (FIX_BARPARTS, prefix BX_), loaded from
# images above in the same way: the menu check and radio marks from 6 and 7
# (two 4 x 4 rows of single-row colours each: normal, then disabled), the
# highlighted and disabled highlighted menu items from 37 and 45, the menu
# item back from 38 (two 4 x 2 frames), the menu bar's button from 42 (four
# frames), the toolbar's button from 84 (five frames).
BAR_PART_ALIASES = [
    ("FX_MENU_ITEM_MARKER_C", "BX_MENU_ITEM_MARKER_C"),
    ("X_MENU_ITEM_MARKER_C", "BX_MENU_ITEM_MARKER_R"),
    ("RX_RB_KEYTIP_BACK", "BX_MENU_BTN"),
    ("RX_RB_PROGRESS_NORMAL", "BX_MENU_BTN_DISABLED"),
    ("RX_RB_BTN_STATUS_PANE", "BX_MENU_ITEM_BACK"),
    ("RX_RB_SLIDER_BTN_PLUS", "BX_MB_BTN"),
    ("TR_TAB_3D", "BX_TB_BTN"),
]
for _image, _alias in BAR_PART_ALIASES:
    FIXTURE_ALIASES.setdefault(_image, []).append(_alias)
FIXTURES["BARPARTS"] = [
    fixture_version([("ID_PREFIX", "BX_")]),
    ("MENU", [("TextNormal", colour((151, 0, 0))), ("TextHighlighted", colour((152, 0, 0))),
              ("TextDisabled", colour((153, 0, 0))), ("GroupBackground", colour((154, 0, 0))),
              ("GroupText", colour((155, 0, 0))), ("Separator1", colour((156, 0, 0))),
              ("Separator2", colour((157, 0, 0))),
              ("ItemBack", fixture_renderer(4, 2)), ("ItemCheck", [("SIZE", "4, 4")]),
              ("ItemRadio", [("SIZE", "4, 4")]), ("Highlighted", fixture_renderer(4, 2)),
              ("HighlightedDisabled", fixture_renderer(4, 2))]),
    ("BARS", [("TOOLBAR", [("TextNormal", colour((161, 0, 0))), ("TextHighlighted", colour((162, 0, 0))),
                           ("TextDisabled", colour((163, 0, 0))), ("BUTTON", fixture_renderer(4, 2))]),
              ("MENUBAR", [("TextNormal", colour((164, 0, 0))), ("TextHighlighted", colour((165, 0, 0))),
                           ("TextDisabled", colour((166, 0, 0))), ("BUTTON", fixture_renderer(4, 2))])]),
]
# The 2007 look's ribbon buttons of collapsed panels and split buttons in
# groups (FIX_RIBBONPARTS, prefix RP_), loaded from images above: the
# collapsed panel's button from 127 and the green context set's from 61
# (four 4 x 2 frames each), its drop-down part from 24 and its quick access
# toolbar button from 62 (four frames each), the group split parts from 56 and 87 (seven frames) and 49 (twelve frames).
RIBBON_PART_ALIASES = [
    ("TN_RB_BTN_MAIN", "RP_RB_BTN_DEF"),
    ("RM_RB_BTN_PALETTE_T", "RP_RB_CTX_G_BTN_DEF"),
    ("CX_RB_BTN_PUSH", "RP_RB_BTN_GRPMENU_F_C"),
    ("RX_RB_BTN_CHECK", "RP_RB_BTN_GRPMENU_F_M"),
    ("TN_RB_BS_BTN_PUSH", "RP_RB_BTN_GRPMENU_L_M"),
    ("RX_RB_BTN_NORMAL_B", "RP_RB_BTN_DEF_ICON"),
    ("RM_RB_BTN_PALETTE_M", "RP_RB_BTN_DEF_QAT"),
]
for _image, _alias in RIBBON_PART_ALIASES:
    FIXTURE_ALIASES.setdefault(_image, []).append(_alias)
FIXTURES["RIBBONPARTS"] = [
    fixture_version([("ID_PREFIX", "RP_")]),
    ("BARS", [("TOOLBAR", [("TextHighlighted", colour((191, 0, 0)))])]),
    # A top-level "CATEGORY" ahead of "CONTEXT", which holds one of that name.
    ("RIBBON", [("CATEGORY", [("TAB", [("TextNormal", colour((192, 0, 0)))])]),
                ("PANEL", [("BUTTONS", [("BUTTON_GROUPMENU_F_C", fixture_renderer(4, 2)),
                                        ("BUTTON_GROUPMENU_F_M", fixture_renderer(4, 2)),
                                        ("BUTTON_GROUPMENU_L_M", fixture_renderer(4, 2)),
                                        ("BUTTON_DEFAULT", fixture_renderer(4, 2)),
                                        ("BUTTON_DEFAULT_ICON", fixture_renderer(4, 2)),
                                        ("BUTTON_DEFAULT_QAT", fixture_renderer(4, 2))])]),
                ("CONTEXT", [("CATEGORY", [("BUTTON_DEFAULT", fixture_renderer(4, 2))])])]),
]
FIXTURES["CONTROLPARTS"] = [
    fixture_version([("ID_PREFIX", "KX_")]),
    ("BARS", [("TOOLBAR", [("TextHighlighted", colour((141, 0, 0))), ("TextDisabled", colour((142, 0, 0)))]),
              ("SCROLLBAR", [("HORZ", [("BACK_1", fixture_renderer(4, 2)), ("BACK_2", fixture_renderer(4, 2)),
                                       ("ITEM_2", fixture_renderer(4, 2)), ("THUMB_BACK_2", fixture_renderer(4, 2)),
                                       ("THUMB_ICON_2", fixture_renderer(4, 2))]),
                             ("VERT", [("BACK_2", fixture_renderer(4, 2))])])]),
    # The root's own EDIT, so that the ribbon's stays the ribbon's.
    ("EDIT", [("BorderNormal", colour((143, 0, 0)))]),
    ("COMBO", [("BUTTON", [("BtnBorderPressed", colour((144, 0, 0))), ("IMAGE", fixture_renderer(4, 2))])]),
    ("RIBBON", [("PANEL", [("BUTTONS", [("BUTTON_NORMAL_S", fixture_renderer(8, 4, 1)),
                                        ("BUTTON_GROUP", fixture_renderer(4, 4, 1))]),
                           ("EDIT", [("BUTTON", [("GradientStartHighlighted", colour((145, 0, 0))),
                                                 ("GradientFinishHighlighted", colour((146, 0, 0))),
                                                 ("GradientStartDisabled", colour((147, 0, 0))),
                                                 ("BtnBorderDisabled", colour((148, 0, 0)))])])])]),
    ("SLIDER", [("THUMB_B", fixture_renderer(4, 2)), ("THUMB_H", fixture_renderer(4, 2)),
                ("THUMB_T", fixture_renderer(4, 2)), ("THUMB_R", fixture_renderer(4, 2)),
                ("THUMB_V", fixture_renderer(4, 2)), ("THUMB_L", fixture_renderer(4, 2) + [("SIDES", "1, 1, 1, 1")])]),
]


# Broken images of the fixture BROKEN (prefix BRK_): a PNG cut after 40 bytes
# and 1-bit bitmaps.
BROKEN_IMAGES = [
    ("BRK_MENU_ITEM_BACK", "PNG", png_bytes(fixture_rows(1, 8, 8), 9)[:40]),
    ("BRK_MENU_ITEM_MARKER_C", "BITMAP", mono_bmp_bytes([[(x + y) % 2 for x in range(8)] for y in range(8)])),
    ("BRK_TB_BTN", "BITMAP", mono_bmp_bytes([[x % 2 for x in range(8)] for y in range(16)])),
]


def write_fixtures():
    rc = ["// The theme tests' small style descriptions and images, written by",
          "// tools/glyphs/make_styles.py --fixtures (run it again after changing it).", ""]
    for name in sorted(FIXTURES):
        file_name = "fix_%s.xml" % name.lower()
        write_file(os.path.join(FIXTURE_DIR, file_name), description_text(FIXTURES[name]).encode("ascii"))
        rc.append('FIX_%s STYLE_XML "fixtures/%s"' % (name, file_name))
    for n, (image, width, rows, *band) in enumerate(FIXTURE_IMAGES, 1):
        file_name = "%s.png" % image.lower()
        pixels = fixture_rows(n, width, rows, *band)
        if image in FIXTURE_HALVES:
            pixels = [[(r, g, b + 8 if x >= width // 2 else b, a) for x, (r, g, b, a) in enumerate(row)]
                      for row in pixels]
        if image in FIXTURE_BITMAPS:
            file_name = "%s.bmp" % image.lower()
            write_file(os.path.join(FIXTURE_DIR, file_name), argb_bmp_bytes(pixels))
            rc.append('%s BITMAP "fixtures/%s"' % (image, file_name))
            continue
        write_file(os.path.join(FIXTURE_DIR, file_name), png_bytes(pixels, 9))
        rc.append('%s PNG "fixtures/%s"' % (image, file_name))
        rc.extend('%s PNG "fixtures/%s"' % (alias, file_name) for alias in FIXTURE_ALIASES.get(image, []))
    for image, kind, data in BROKEN_IMAGES:
        file_name = "%s.%s" % (image.lower(), "png" if kind == "PNG" else "bmp")
        write_file(os.path.join(FIXTURE_DIR, file_name), data)
        rc.append('%s %s "fixtures/%s"' % (image, kind, file_name))
    write_scenic_fixtures(rc)
    # Tests link both sets into one program.
    check_name_order(rc + [l for l in OUTPUT.get(os.path.join(STYLE_DIR, "qelstyles.rc"), b"").decode().split("\r\n")])
    write_file(os.path.join(FIXTURE_DIR, "fixtures.rc"), ("\r\n".join(rc) + "\r\n").encode("ascii"))


def check_name_order(rc_lines):
    """Resource names of one type must sort alike in upper and lower case:
    the linker, merging the resources of a program's objects, sorts the
    names in lower case, and the loader finds a name by a binary search in
    upper case, so a name that sorts apart in the two (FX_A beside FXB_A: an
    underscore against a letter) is missed at run time. Such images go under
    another type (BITMAP_IMAGES)."""
    by_type = {}
    for line in rc_lines:
        parts = line.split()
        if len(parts) >= 3 and not line.startswith("//"):
            by_type.setdefault(parts[1], []).append(parts[0])
    for kind, names in by_type.items():
        by_upper, by_lower = sorted(names, key=str.upper), sorted(names, key=str.lower)
        if by_upper != by_lower:
            first = next(i for i, (a, b) in enumerate(zip(by_upper, by_lower)) if a != b)
            raise SystemExit("make_styles: %s names sort differently in upper and lower case (%s, %s)"
                             % (kind, by_upper[first], by_lower[first]))


def check():
    """Both sets made again must equal the files in the tree, no file more."""
    bad = []
    for folder in (STYLE_DIR, FIXTURE_DIR):
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if os.path.join(folder, name) not in OUTPUT:
                bad.append("not written by the script: " + os.path.join(folder, name))
    for path, data in sorted(OUTPUT.items()):
        try:
            with open(path, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            bad.append("differs from the script's output: " + path)
    for line in bad:
        print("make_styles: " + line)
    return not bad


if __name__ == "__main__":
    args = sys.argv[1:]
    if "--check" in args:
        write_styles()
        write_fixtures()
        sys.exit(0 if check() else 1)
    if "--fixtures" in args:
        write_fixtures()
    else:
        write_styles()
    for path, data in OUTPUT.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
