#pragma once

namespace pgx {

// Makes report pages draw their background (Color, Frame, BackPicture) as
// a picture view; the views' class registration installs it.
void installPageBackgroundPainter();

}   // namespace pgx
