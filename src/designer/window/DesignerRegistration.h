#pragma once

namespace pgx::designer {

// Makes the designer window the one reports open for design (the launcher
// and a report's DesignReport): modal, until the window is closed.
void registerDesigner();

}   // namespace pgx::designer
