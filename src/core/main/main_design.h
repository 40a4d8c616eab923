#pragma once
// The design places of the main window's controls that the resize rule never moves, in twips
// within their containers (a frame's children sit in a borderless box inside the frame).

#include <span>

namespace core {

struct DesignPlace {
    const char* name;
    int left;
    int top;
    int width;  // 0: the label fits its text
    int height;
};

std::span<const DesignPlace> MainDesignPlaces();

}  // namespace core
