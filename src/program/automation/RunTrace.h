#pragma once
// The trace of a headless run: JSON lines with "t" (virtual seconds) and "ev". The engine and the
// game write most events; the runner adds "scene", "node" (a script's dump) and "quit".
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
class Node;
class Scene;
}

namespace automation {

/// The file the trace goes to while the object lives.
class TraceFile {
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    /// Starts tracing into `path` (replaced); false, with one log line, when it cannot be opened.
    bool open(const std::string& path);
    void close();

private:
    void write(const std::string& line);
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

/// The class name of what a scene shows: its layer's (first child's) type, e.g. "Splash".
std::string sceneClassName(engine::Scene* scene);

void traceScene(engine::Scene* scene);
/// A "node" event for a dump: `path` as the script wrote it.
void traceNode(const std::string& path, engine::Node* node);
void traceQuit(int status);

}  // namespace automation
