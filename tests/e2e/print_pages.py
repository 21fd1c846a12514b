"""Pages of a printed document against its drawings (used by print_pages.sh).

Reads the text of each printed page, one line per page, on standard input and
the HTML document named as argument. For each drawing (a div of class dessin),
in the document's order, the run of headings right before the drawing's
introduction (only a table and paragraphs between them and the drawing) must
stand on one page with the drawing's bottom text: the lowest labels of its
SVG file, the last two of them when they share a line (the x axis). Prints a
one-line summary; exits 1 with the faults when a heading and its drawing fall
on different pages or one of them is not found.
"""
import html as htmllib
import os
import re
import sys
import xml.etree.ElementTree as ET


def squeeze(text):
    return " ".join(text.split())


def bottom_text(svg_path):
    """The drawing's lowest labels, as the page text shows them."""
    texts = []
    for element in ET.parse(svg_path).iter():
        if element.tag.rsplit("}", 1)[-1] != "text":
            continue
        label = squeeze("".join(element.itertext()))
        if label and "transform" not in element.attrib:
            texts.append((float(element.get("y", "0")), float(element.get("x", "0")), label))
    if not texts:
        return None
    lowest = max(y for y, _, _ in texts)
    line = sorted((x, label) for y, x, label in texts if y == lowest)
    return " ".join(label for _, label in line[-2:])


def main():
    document = sys.argv[1]
    folder = os.path.dirname(document)
    source = open(document, encoding="windows-1252").read()
    # Headings and drawings in document order (the conditional comments repeat
    # each object for old browsers: the drawing's first object names it).
    events = []
    for m in re.finditer(r"<h([2-6])[^>]*>(.*?)</h\1>|<div class='dessin'>.*?<object data\s*=\s*'([^']+)'"
                         r"|<(?:center|p|br|table)\b", source, re.S | re.I):
        if m.group(1):
            events.append(("heading", squeeze(htmllib.unescape(re.sub("<[^>]+>", "", m.group(2))))))
        elif m.group(3):
            events.append(("drawing", m.group(3)))
        else:
            events.append(("other", None))
    drawings = []
    for i, (kind, value) in enumerate(events):
        if kind != "drawing":
            continue
        j = i - 1
        while j >= 0 and events[j][0] == "other":
            j -= 1
        run = []
        while j >= 0 and events[j][0] == "heading":
            run.insert(0, events[j][1])
            j -= 1
        drawings.append((value, run))

    pages = sys.stdin.read().split("\n")
    faults = []
    checked = 0
    page, offset = 0, 0

    def find(text, page, offset):
        """First page and end offset of TEXT (whole words) from (page, offset)."""
        pattern = re.compile(r"(?<!\S)" + re.escape(text) + r"(?!\S)")
        while page < len(pages):
            m = pattern.search(pages[page], offset)
            if m:
                return page, m.end()
            page, offset = page + 1, 0
        return None, None

    for svg, run in drawings:
        marker = bottom_text(os.path.join(folder, svg))
        if marker is None:
            continue
        heading_pages = []
        for heading in run:
            found, end = find(heading, page, offset)
            if found is None:
                faults.append(f"heading [{heading}] not found after page {page + 1}")
                break
            heading_pages.append((heading, found))
            page, offset = found, end
        drawing_page, end = find(marker, page, offset)
        if drawing_page is None:
            faults.append(f"drawing {svg} ([{marker}]) not found after page {page + 1}")
            break
        for heading, found in heading_pages:
            if found != drawing_page:
                faults.append(f"heading [{heading}] on page {found + 1}, its drawing {svg} on page {drawing_page + 1}")
        page, offset = drawing_page, end
        checked += 1

    if faults:
        print("; ".join(faults))
        sys.exit(1)
    if checked == 0:
        print("no drawing found")
        sys.exit(1)
    print(f"{checked} drawing(s), each on the page of its headings, {len(pages) - 1} page(s)")


main()
