#pragma once
// The readout's line for measuring: when the picture is taken, how old its
// light is, and what a line dragged on it measures, in the user's language.

#include <QString>
#include <optional>

#include "flow/Bildmessung.h"
#include "kernel/Sprache.h"

// The picture's time and its light's travel times; empty where none is known.
QString Zeittext(const lk::Bildzeit& zeit, lk::Sprache sprache);

// The angles and distances along a measured line, or how to draw one.
QString Streckentext(const std::optional<lk::Streckenmessung>& messung, lk::Sprache sprache);
