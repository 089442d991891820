#!/usr/bin/env python3
"""The menu entry and the AppStream metainfo speak every language the strip speaks: each text a
user reads there (the entry's GenericName, Comment and Keywords, each action's Name; the
metainfo's summary, paragraphs and list items) has a translation for each of them.
Usage: desktop.py DESKTOP_FILE METAINFO_FILE LANGUAGE..."""
import configparser
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_missing(path, languages):
    entry = configparser.RawConfigParser(interpolation=None, strict=True)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    wanted = [("Desktop Entry", key) for key in ("GenericName", "Comment", "Keywords")]
    wanted += [(group, "Name") for group in entry.sections() if group.startswith("Desktop Action ")]
    return [f"{group}: {key}[{lang}]" for group, key in wanted for lang in languages
            if not entry.get(group, f"{key}[{lang}]", fallback="").strip()]


def metainfo_missing(path, languages):
    missing = []
    component = ET.parse(path).getroot()
    # Translations follow their English element as its siblings, as itstool writes them.
    for parent in [component, *component.iter("description"), *component.iter("ul")]:
        english = None
        for element in parent:
            if element.tag not in ("summary", "p", "li"):
                continue
            if XML_LANG not in element.attrib:
                english = element
                english.set("_found", "")
            elif english is not None and element.tag == english.tag:
                english.set("_found", english.get("_found") + " " + element.get(XML_LANG))
        for element in parent:
            if "_found" in element.attrib:
                found = element.get("_found").split()
                missing += [f"<{element.tag}> “{element.text[:40]}…” in {lang}"
                            for lang in languages if lang not in found]
    return missing


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    missing = desktop_missing(desktop, languages) + metainfo_missing(metainfo, languages)
    for what in missing:
        print(f"FAIL: no translation of {what}", file=sys.stderr)
    if not missing:
        print(f"ok: the menu entry and the metainfo speak {' '.join(languages)}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
