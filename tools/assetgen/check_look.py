"""check.py's rules for her look (docs/look-assets.md): every look picture is there for the
standard part it stands in for, in every scene that shows the standard figures, centred where the
part's own picture is, at least its size and at its pixels per point; and each hand's look pieces
are in every such scene, hidden at rest, with pictures that fit them."""

# The scenes that show the standard figures and wear the look: layout -> (girl node, boy node).
SCENES = {"Eating.csb": ("PartTwoBg/Girl", "PartTwoBg/boy"), "Shopping.csb": ("Girl", None),
          "dance.csb": ("charcter", None), "selection.csb": ("girl", "boy")}
GIRL, BOY = "characters/girl/", "characters/boy/"
LOOK = "characters/look/"

# (whose, the standard pictures an item stands in for) of each wardrobe and make-up category.
WARDROBE = ((GIRL, ("crown",)), (GIRL, ("dress1", "dress2", "leftHand1", "leftuppercloth", "RightHand1")),
            (GIRL, ("HandBag",)), (BOY, ("BodyPart3", "leftArm1", "leftArm2", "RightArm1", "RightArm2")),
            (BOY, ("Leftleg1", "Leftleg2", "Rightleg1", "Rightleg2")), (BOY, ("Leftleg3", "Rightleg3")))
WARDROBE_ITEMS = 6
# A file is the part's own picture or one of its variants ("lip1Dummy_open" is on "lip1Dummy").
MAKEUP = (("lip1Dummy", "lip1Dummy_open", "lip1Dummy_o"), ("chickShade",), ("eyeShade", "eyeclose2"),
          ("len",), ("earing",))
MAKEUP_ITEMS = 12
SALON_ITEMS = 12
NAILS, RING_PLACES = 5, 3


def part_of(file):
    return file.partition("_")[0]


def hand_pieces():
    """(kind, its pieces on both hands, the look pictures they may show) of each kind of the
    hands' look pieces."""
    styles = ["plain"] + [str(s) for s in range(SALON_ITEMS)]
    colours = ["bare"] + [str(c) for c in range(SALON_ITEMS)]
    items = range(SALON_ITEMS)
    return [("nail", ["nail%s%d" % (side, k) for side in "LR" for k in range(NAILS)],
             [LOOK + "nails/%s/%s.png" % (s, c) for s in styles for c in colours if (s, c) != ("plain", "bare")]),
            ("ring", ["ring%s%d" % (side, k) for side in "LR" for k in range(RING_PLACES)],
             [LOOK + "rings/%d.png" % i for i in items]),
            ("bracelet", ["bracelet" + side for side in "LR"], [LOOK + "bracelet/%d.png" % i for i in items]),
            ("sticker", ["sticker" + side for side in "LR"], [LOOK + "sticker/%d.png" % i for i in items])]


def named(node, name):
    """The first node called `name` anywhere under `node` (the code finds them so), or None."""
    for child in node.get("children", []) if isinstance(node, dict) else []:
        if isinstance(child, dict):
            if child.get("name") == name:
                return child
            found = named(child, name)
            if found is not None:
                return found
    return None


def check_look(checker, load, find):
    """`load(name)` gives a layout's JSON or None, `find(node, path)` a node by its path."""
    for name, (girl_path, boy_path) in sorted(SCENES.items()):
        doc = load(name)
        if doc is None:
            checker.problem("look", "layout %s not found" % name)
            continue
        for who, path in ((GIRL, girl_path), (BOY, boy_path)):
            if path is None:
                continue
            character = find(doc.get("root", {}), path)
            if character is None:
                checker.problem(name, "has no %s, who wears the look" % path)
                continue
            _parts(checker, name, character, who)
            if who == GIRL:
                _hands(checker, name, character)


def _parts(checker, scene, character, who):
    """Every look picture of the character's parts is there and stands in for the picture the
    scene gives the part."""
    pictures = {}      # standard picture -> look pictures
    for c, (whose, parts) in enumerate(WARDROBE):
        if whose == who:
            for i in range(WARDROBE_ITEMS):
                for part in parts:
                    pictures.setdefault(who + part + ".png", []).append(
                        LOOK + "wardrobe/%d/%d/%s.png" % (c, i, part))
    if who == GIRL:
        for c, files in enumerate(MAKEUP):
            for i in range(MAKEUP_ITEMS):
                for file in files:
                    pictures.setdefault(who + file + ".png", []).append(LOOK + "makeUp/%d/%d/%s.png" % (c, i, file))
    for standard, looks in sorted(pictures.items()):
        part = part_of(standard[len(who):-len(".png")])
        node = named(character, part)
        if node is None or node.get("type") != "sprite":
            checker.problem(scene, "has no sprite %s, whose picture the look replaces" % part)
            continue
        if node.get("image") != who + part + ".png":
            checker.problem(scene, "%s shows %s, not the standard picture the look replaces"
                            % (part, node.get("image")))
            continue
        for picture in looks:
            _stands_in(checker, scene, node, standard, picture)


def _hands(checker, scene, girl):
    """Each piece is a sprite hidden at rest; the pieces of a kind share one frame, which every
    look picture of the kind has."""
    for kind, pieces, looks in hand_pieces():
        frame = None
        for piece in pieces:
            node = named(girl, piece)
            if node is None or node.get("type") != "sprite" or not node.get("image"):
                checker.problem(scene, "has no sprite %s on her hand" % piece)
                continue
            if node.get("visible", True):
                checker.problem(scene, "%s is shown at rest; the look shows it" % piece)
            if frame is None:
                frame = node["image"]
            else:
                _fits(checker, scene, frame, node["image"])
        for picture in looks if frame else []:
            _fits(checker, scene, frame, picture)


def _stands_in(checker, where, node, part, picture):
    """`picture`, which the sprite `node` takes by name in place of `part` (keeping its position
    and anchor, taking the picture's size), is there at `part`'s pixels per point, at least its
    size, and centred where it is: the sprite's anchor moves the centre by no more than half a
    pixel, and the picture is larger by an even number of pixels, as much on each side."""
    if not _there_at_its_density(checker, where, part, picture):
        return
    a, b = checker.size_of(part), checker.size_of(picture)
    density = checker.density_of(part)
    if a is None or b is None or density is None:
        return
    grown = [(b[k] - a[k]) * density for k in (0, 1)]
    if min(grown) < -SAME_PIXELS:
        checker.problem(where, "%s is %gx%g points, smaller than the %gx%g of %s, which it stands in for"
                        % (picture, b[0], b[1], a[0], a[1], part))
        return
    if any(abs(g / 2 - round(g / 2)) > SAME_PIXELS for g in grown):
        checker.problem(where, "%s is %gx%g pixels larger than %s: not as much on each side"
                        % (picture, grown[0], grown[1], part))
    anchor = node.get("anchor", [0.5, 0.5])
    moved = max(abs((0.5 - anchor[k]) * grown[k]) for k in (0, 1))
    if moved > 0.5 + SAME_PIXELS:
        checker.problem(where, "%s's anchor (%g, %g) puts the centre of the larger %s %g pixels off its own"
                        % (node.get("name"), anchor[0], anchor[1], picture, moved))


SAME_PIXELS = 1e-3


def _there_at_its_density(checker, where, part, picture):
    """`picture` is there, with the pixels per point of `part`'s picture."""
    if checker.size_of(picture) is None:
        checker.problem(where, "look picture %s is missing" % picture)
        return False
    a, b = checker.density_of(part), checker.density_of(picture)
    if a is not None and b is not None and a != b:
        checker.problem(where, "%s has %g pixels a point but %s, whose node it goes on, %g"
                        % (picture, b, part, a))
        return False
    return True


def _fits(checker, where, part, picture):
    """`picture` is there, with the size and the pixels per point of `part`'s picture."""
    if _there_at_its_density(checker, where, part, picture):
        checker.same_frame(where, part, picture)
