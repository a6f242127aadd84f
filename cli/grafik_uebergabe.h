#pragma once

namespace tvd {

// The command line as the process got it, to hand over unchanged.
void grafikUebergabeVorbereiten(char **argv);

}  // namespace tvd
