#pragma once
// Typed reads of jansson values as layout files use them. Each answers false, leaving `out`
// alone, when the value has another shape, so the caller can report the member and skip it.
#include <engine/Geometry.h>

#include <jansson.h>

#include <cstdint>
#include <string>

namespace engine::layout {

/// A number a float holds (1e300 has another shape).
bool readNumber(const json_t* v, float& out);
/// Whole numbers only (3.0 is accepted, 2.5 is not).
bool readInteger(const json_t* v, int& out);
/// [x, y]
bool readPair(const json_t* v, Vec2& out);
/// [r, g, b], each 0-255 (clamped).
bool readColor(const json_t* v, Color3B& out);
bool readText(const json_t* v, std::string& out);
bool readBool(const json_t* v, bool& out);

/// A 0-255 channel or opacity from a number: rounded, clamped.
std::uint8_t toByte(float v);

}  // namespace engine::layout
