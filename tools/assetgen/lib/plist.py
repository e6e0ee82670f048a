"""Particle files: an XML property list holding one flat <dict> (docs/formats.md)."""
from xml.sax.saxutils import escape

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
          '<plist version="1.0">\n<dict>\n')
FOOTER = '</dict>\n</plist>\n'


def _value(v):
    if isinstance(v, bool):
        return "<true/>" if v else "<false/>"
    if isinstance(v, int):
        return "<integer>%d</integer>" % v
    if isinstance(v, float):
        text = ("%.4f" % v).rstrip("0").rstrip(".")
        return "<real>%s</real>" % (text if text not in ("", "-0") else "0")
    return "<string>%s</string>" % escape(str(v))


def document(entries):
    """entries: key -> bool, int, float or str, written in the given order."""
    body = "".join("\t<key>%s</key>\n\t%s\n" % (escape(k), _value(v)) for k, v in entries.items())
    return HEADER + body + FOOTER
