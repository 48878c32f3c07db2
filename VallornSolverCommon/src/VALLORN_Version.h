/*	Version and title of the solver programs (console and graphical). */
#ifndef VALLORN_VersionH
#define VALLORN_VersionH

#include <VALLORN_ProjectVersion.h>

namespace VALLORN {

/*! Version text of both solver programs: the package's version. */
const char * const SOLVER_VERSION = VALLORN_PROJECT_VERSION;

/*! Title: title line, credit and contact lines, blank line. */
const char * const SOLVER_BANNER =
	"VALLORN 6 Solver - Parallel Version\n"
	"Simulation of coupled heat, air, moisture, salt and pollutant transport\n"
	"in porous building constructions.\n"
	"Developed and maintained by the Vallorn development team.\n"
	"Questions and error reports: see the documentation that came with this program.\n"
	"\n";

} // namespace VALLORN

#endif // VALLORN_VersionH
