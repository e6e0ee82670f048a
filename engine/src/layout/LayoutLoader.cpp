// layout::load: a layout file's node tree. Every member is optional; one of the wrong shape is
// reported and skipped so that the rest of the tree still shows.
#include "JsonValues.h"
#include "LayoutFile.h"
#include "LayoutNodes.h"

#include <engine/Layout.h>

namespace engine::layout {

namespace {

// Builds the tree depth first: build makes one node and fills it from its JSON object, then
// addChildren calls build for each child object. The path handed down is used only in problem
// messages.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::string& file) : file_(file) {}

    Node* build(const json_t* object, const std::string& path, bool isRoot) {
        const std::string type = typeOf(object, path);
        // Read before the node exists because makeOfType loads the particles while making it; for
        // other types it stays empty.
        std::string particleFile;
        if (type == "particle") member(object, path, "file", "a text", readText, particleFile);
        Node* node = makeOfType(type, isRoot, file_, particleFile);

        std::string text;
        if (member(object, path, "name", "a text", readText, text)) node->setName(text);
        // The picture has to be set before applyGeometry, which asks for the texture to decide
        // whether the file's size counts.
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite && member(object, path, "image", "a text", readText, text)) sprite->setTexture(text);
        applyGeometry(object, path, node, sprite);
        applyLook(object, path, node);
        if (auto* bar = dynamic_cast<ProgressBar*>(node)) {
            float percent = 0;
            if (member(object, path, "percent", "a number", readNumber, percent)) bar->setPercent(percent);
        }
        addChildren(object, path, node);
        return node;
    }

private:
    std::string typeOf(const json_t* object, const std::string& path) {
        // The readers leave their target alone on failure, so "type": 5 is reported by member and
        // "node" stands. An unknown name must be replaced here, after the message has quoted it.
        std::string type = "node";
        if (member(object, path, "type", "a text", readText, type) && !isKnownType(type)) {
            problem(path, "unknown type \"" + type + "\", made a plain node");
            type = "node";
        }
        return type;
    }

    void applyGeometry(const json_t* object, const std::string& path, Node* node, Sprite* sprite) {
        Vec2 v;
        // The default goes in first so that a valid "anchor" in the file can replace it: the
        // centre for sprites, the origin corner for the rest.
        node->setAnchorPoint(sprite ? Vec2(0.5f, 0.5f) : Vec2(0, 0));
        if (member(object, path, "anchor", "[ax, ay]", readPair, v)) node->setAnchorPoint(v);
        // A sprite is as big as its picture; the file's size only stands in when that is missing.
        if (member(object, path, "size", "[w, h]", readPair, v) && !(sprite && sprite->getTexture()))
            node->setContentSize({v.x, v.y});
        if (member(object, path, "position", "[x, y]", readPair, v)) node->setPosition(v);
        // Two shapes are allowed, so this goes round member, which would report a pair as a bad
        // number. 2 scales both axes alike, [2, 1] only stretches x, and one message covers
        // whatever fits neither.
        if (const json_t* scale = json_object_get(object, "scale")) {
            float s = 1;
            if (readNumber(scale, s)) node->setScale(s);
            else if (readPair(scale, v)) node->setScale(v.x, v.y);
            else problem(path, "\"scale\" should be a number or [sx, sy]");
        }
        float rotation = 0;
        if (member(object, path, "rotation", "a number", readNumber, rotation)) node->setRotation(rotation);
        int z = 0;
        if (member(object, path, "z", "a whole number", readInteger, z)) node->setLocalZOrder(z);
    }

    void applyLook(const json_t* object, const std::string& path, Node* node) {
        bool visible = true;
        if (member(object, path, "visible", "true or false", readBool, visible)) node->setVisible(visible);
        // Numbers outside 0-255 are clamped by toByte without a report: 300 shows as 255, -5 as 0.
        float opacity = 255;
        if (member(object, path, "opacity", "a number", readNumber, opacity)) node->setOpacity(toByte(opacity));
        Color3B color;
        if (member(object, path, "color", "[r, g, b]", readColor, color)) node->setColor(color);
    }

    void addChildren(const json_t* object, const std::string& path, Node* node) {
        const json_t* children = json_object_get(object, "children");
        if (!children) return;
        if (!json_is_array(children)) {
            problem(path, "\"children\" should be a list of nodes");
            return;
        }
        // A bad entry is skipped but still counts, so the "#" index in a message matches the
        // entry's place in the file's list.
        for (std::size_t i = 0; i < json_array_size(children); ++i) {
            const json_t* entry = json_array_get(children, i);
            const std::string childPath = pathOfChild(path, entry, i);
            if (!json_is_object(entry)) {
                problem(childPath, "is not an object, skipped");
                continue;
            }
            // The child comes back complete with its own subtree, and its z order and name must be
            // set by then because addChild is given both. False keeps the file record on the top
            // node alone.
            Node* child = build(entry, childPath, false);
            node->addChild(child, child->getLocalZOrder(), child->getName());
        }
    }

    static std::string pathOfChild(const std::string& parent, const json_t* entry, std::size_t index) {
        std::string name;
        // Reads the name directly instead of through member; build reports a name of the wrong
        // shape, and a report here would double it. The third child of "menu" without a name
        // becomes "menu/#2".
        if (!json_is_object(entry) || !readText(json_object_get(entry, "name"), name) || name.empty())
            name = "#" + std::to_string(index);
        return parent.empty() ? name : parent + "/" + name;
    }

    // Reads one optional member. False means either absent, which is silent, or of the wrong
    // shape, which is reported; in both cases `out` keeps what the caller put there.
    template <class T, class Read>
    bool member(const json_t* object, const std::string& path, const char* key, const char* shape,
                Read read, T& out) {
        const json_t* value = json_object_get(object, key);
        if (!value) return false;
        if (read(value, out)) return true;
        problem(path, std::string("\"") + key + "\" should be " + shape);
        return false;
    }

    void problem(const std::string& path, const std::string& what) {
        reportProblem(file_, (path.empty() ? std::string("root") : "node \"" + path + "\"") + ": " + what);
    }

    // Only a reference, so the string must outlive the builder; load uses the builder within a
    // single expression.
    const std::string& file_;
};

}  // namespace

Node* load(const std::string& file) {
    // The tree stays owned by doc, and root is a borrowed pointer into it, so doc must live until
    // build has finished.
    JsonPtr doc = readLayoutFile(file);
    const json_t* root = doc ? json_object_get(doc.get(), "root") : nullptr;
    // Without a doc, readLayoutFile has already logged the reason; this message is for files that
    // parsed but hold no usable root. Either way the caller gets an empty plain root that still
    // remembers the file name.
    if (doc && !json_is_object(root)) reportProblem(file, "no \"root\" node object");
    if (!json_is_object(root)) return makeOfType("node", true, file, "");
    return TreeBuilder(file).build(root, "", true);
}

}  // namespace engine::layout
