#pragma once
// The drawing tools the drawing sheet and the section window share, by the Tag of their buttons.
// Each window adds its own tools on the free tags.

namespace plako {

enum OutilDessin : int {
    OutilCrayon = 0,
    OutilTrait = 1,
    OutilForme = 2,
    OutilTexte = 4,
    OutilPipette = 7,
};

} // namespace plako
