#pragma once
// The diagram of an ocean basin in the ocean volume window: the present and the new sea level, the
// margins with their sediments and the mid-ocean ridge, drawn from the three changes of volume.
#include "bitmap32.h"

namespace plako {

constexpr int LargeurSchema = 600;
constexpr int HauteurSchema = 154;

// Redraws `schema` (made 600 x 154, transparent white) for changes of the volume of sea water, of
// the ridges and of the sediments, in millions of km³.
void DessinerSchema(Bitmap32 &schema, double varVolEau, double varVolDorsales, double varVolSediments);

} // namespace plako
