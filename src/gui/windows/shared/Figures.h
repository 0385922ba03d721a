#pragma once

#include "toolkit/anim/ClipAnim.h"

/// The armatures that bring windows and panels to life. None of them takes touches.
namespace rollgrave::gui {

/// Adds an armature to `holder`. It plays the labels in turn and repeats the last. As armatures move only on the
/// stage, one that is added in `fill` starts with the window's show.
toolkit::ClipAnim& addFigure(Container& holder, std::string_view armature, double scale = 1,
                             std::vector<std::string> labels = {"open", "idle"});
/// Replaces a part by an armature that repeats `label`.
toolkit::ClipAnim& replaceByFigure(toolkit::Clip& content, std::string_view path, std::string_view armature,
                                   double scale, std::string label);
/// Lights the lanterns "skull_0" and "skull_1" of a result window.
void addSkulls(toolkit::Clip& content, std::string_view armature);

} // namespace rollgrave::gui
