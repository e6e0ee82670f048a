/*
 * Sends the engine's trace to a file and writes the runner's own events into that same trace.
 * Opening a TraceFile installs its write method as the trace sink. Events emitted by the functions
 * at the bottom then come back here as finished lines, and a mutex guards the file between writing
 * and closing. The small helpers above turn numbers and type names into text for JSON.
 */
#include "program/automation/RunTrace.h"

#include "program/automation/NodePath.h"

#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Trace.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <initializer_list>
#include <memory>
#include <typeinfo>

namespace automation {
namespace {

// __cxa_demangle hands back malloc memory, hence std::free as the deleter. A name it cannot read
// is returned as it came.
std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

// JSON has no NaN or infinity, so those become null.
std::string number(double v) {
    if (!std::isfinite(v)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string array(std::initializer_list<double> values) {
    std::string out = "[";
    for (double v : values) {
        if (out.size() > 1) out += ',';
        out += number(v);
    }
    return out + "]";
}

}  // namespace

TraceFile::~TraceFile() { close(); }

bool TraceFile::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        engine::logLine("automation", "cannot write the trace %s (%s)", path.c_str(),
                        std::strerror(errno));
        return false;
    }
    // The sink holds this object's address, so it has to be removed before the object goes away;
    // close() does that.
    engine::trace::setSink([this](const std::string& line) { write(line); });
    return true;
}

void TraceFile::close() {
    if (!file_) return;
    // The sink goes first so that new lines stop coming, then the lock waits for a write already
    // under way.
    engine::trace::setSink(nullptr);
    std::lock_guard lock(mutex_);
    std::fclose(file_);
    file_ = nullptr;
}

void TraceFile::write(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    if (line.empty() || line.back() != '\n') std::fputc('\n', file_);
}

std::string sceneClassName(engine::Scene* scene) {
    if (!scene) return "";
    const auto& children = scene->getChildren();
    // A scene without children is named by its own type.
    const engine::Node& shown = children.empty() ? *scene : *children.front();
    return demangle(typeid(shown).name());
}

void traceScene(engine::Scene* scene) {
    if (!engine::trace::enabled()) return;
    engine::trace::Event("scene").text("name", sceneClassName(scene)).emit();
}

void traceNode(const std::string& path, engine::Node* node) {
    if (!engine::trace::enabled()) return;
    // The node must not be null; the script runner checks that before it calls.
    const engine::Vec2 p = node->getPosition(), a = node->getAnchorPoint();
    const engine::Size s = node->getContentSize();
    const engine::Rect box = worldBox(node);
    engine::trace::Event("node")
        .text("path", path)
        .flag("visible", node->isVisible())
        .raw("position", array({p.x, p.y}))
        .raw("anchor", array({a.x, a.y}))
        .raw("size", array({s.width, s.height}))
        .raw("scale", array({node->getScaleX(), node->getScaleY()}))
        .raw("rotation", number(node->getRotation()))
        .integer("opacity", node->getOpacity())
        .text("image", node->imageName())
        .raw("box", array({box.minX(), box.minY(), box.size.width, box.size.height}))
        .emit();
}

void traceQuit(int status) { engine::trace::Event("quit").integer("status", status).emit(); }

}  // namespace automation
