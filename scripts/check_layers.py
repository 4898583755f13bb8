#!/usr/bin/python3
"""Fails when an #include points the wrong way. CMake cannot see that: all folders share one root."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

BASE = ["codecs", "platform"]
KIT = BASE + ["common", "design", "thumbnail"]

# What each folder may include besides its own files. The longest matching name counts.
MAY_INCLUDE = {
    "codecs": [],
    "platform": ["codecs"],
    "design": BASE,
    "thumbnail": BASE,
    "common": BASE,
    "stitchdisc": BASE,
    "setupsupport": BASE,
    "quickview": KIT,
    "settings": KIT,
    "updateprobe": KIT,
    "install": KIT + ["stitchdisc/com"],
    "viewer/main.cpp": KIT + ["viewer/startup"],
    "viewer/model": KIT,
    "viewer/startup": KIT + ["viewer"],
    "viewer/window": KIT + ["viewer", "stitchdisc/com"],
}
# The viewer's features meet only in these.
VIEWER_SHARED = ["viewer/art", "viewer/model", "viewer/shared", "viewer/picture"]
for feature in (ROOT / "viewer").glob("*/"):
    MAY_INCLUDE.setdefault(f"viewer/{feature.name}", KIT + VIEWER_SHARED)

WITHOUT_QT = ["codecs", "stitchdisc", "setupsupport", "common/pricing"]


def is_in(path, folders):
    return any(Path(path).is_relative_to(folder) for folder in folders)


def faults():
    for source in sorted(ROOT.glob("*/**/*.[ch]*")):
        name = source.relative_to(ROOT)
        homes = [folder for folder in MAY_INCLUDE if is_in(name, [folder])]
        if not homes or source.suffix not in (".cpp", ".h"):
            continue
        home = max(homes, key=len)
        text = source.read_text(encoding="utf-8")
        for header in re.findall(r'^#include "(.+)"', text, re.MULTILINE):
            if not is_in(header, [home] + MAY_INCLUDE[home]):
                yield f"{name}: {home} may not include {header}"
        if is_in(name, WITHOUT_QT) and re.search(r"^#include <Q", text, re.MULTILINE):
            yield f"{name}: must do without Qt"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)
